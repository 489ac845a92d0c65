#pragma once

#include "characters/interactive/character_move_target_lever.h"

namespace fb {

/// A lever that takes the character out of the player's hands: walking into its volume shows the lever panel,
/// whose button walks the character to it, and control returns when what it works has finished moving.
class ScriptedLever : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenStarted() override { Lock(); }
  void WhenDisabled() override;
  void EveryFrame() override;
  void WhenTriggerEntered(Collider& other) override;

  virtual void Lock();
  virtual void UnlockLock();
  virtual void StartActiveLever() { m_startCheck = true; }
  void ButtonLevelEvent();
  void DoneLever();

  Ref<Collider> m_box;
  Ref<Collider> m_BoxtriggerCameraShow;
  Ref<Collider> m_BoxtriggerCameraNext;
  Ref<SceneObject> m_tarGetMove;
  bool m_startCheck = false;
  TypeLever m_TypeLever;
  bool m_LeverUnlock = false;

 protected:
  explicit ScriptedLever(TypeLever type) : m_TypeLever(type) {}

  virtual void HandTo(CharacterMoveTargetLever& walk) = 0;
  virtual bool IsWorkDone() const = 0;

 private:
  Sequence OfferLever();

  bool inUse_ = false;
};

}  // namespace fb
