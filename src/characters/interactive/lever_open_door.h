/*
 * Declares a door that knows when it has finished opening, and the lever that opens it.
 */
#pragma once

#include "characters/interactive/scripted_lever.h"

namespace fb {

class AudioSource;

class StateDoorAnimation : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;

  void OpenDoor();
  // Called by name from the open clip's event; nothing here sets the flag back.
  void DoneOpen() { m_OpenDOne = true; }

  bool m_OpenDOne = false;
  Ref<Animator> m_aim;
  std::string m_clipOpen;
  Ref<AudioSource> m_Audio;
};

class LeverOpenDoor : public ScriptedLever {
 public:
  /// The state that the door is in: only a closed one is opened.
  enum class E_TypeLeverDoor { Close, OPEN };

  LeverOpenDoor() : ScriptedLever(TypeLever::OpenDoor) {}

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;

  void StartActiveLever() override;

  Ref<StateDoorAnimation> m_AimDoor;
  E_TypeLeverDoor m_typelever = E_TypeLeverDoor::Close;

 private:
  // The walk looks at m_LeverDoor only when its type is TypeLever::OpenDoor.
  void HandTo(CharacterMoveTargetLever& walk) override { walk.m_LeverDoor = this; }
  // Tests the type first: a door marked OPEN never reports work done.
  bool IsWorkDone() const override { return m_typelever == E_TypeLeverDoor::Close && m_AimDoor->m_OpenDOne; }
};

}  // namespace fb
