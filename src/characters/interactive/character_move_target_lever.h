#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fb {

class Agent;
class Animator;
class LeverButton;
class LeverOpenDoor;
class Particles;

/// What the player's scripted walk ends in.
enum class TypeLever { None, OpenDoor, Dissolve, LastLevel, Teleport };

/// Walks the player's character to scripted targets while it is switched on, past planner and controller.
class CharacterMoveTargetLever : public Component {
 public:
  /// That of the class in play.
  static CharacterMoveTargetLever& OfPlayer();

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenEnabled() override;
  void EveryFrame() override;

  /// Works the lever that the walk led to; once for each walk, whatever becomes of the lever clip.
  void EventLever();
  void LastLevel();
  void TeleportDone();
  /// Ends the walk and whatever would follow it, as when the player has died on the way.
  void Abort();

  std::string m_clipWalkUnEquip;
  std::string m_clipWalkEquip;
  std::string m_clipIdleUnEquip;
  std::string m_clipIdleEquip;
  std::string m_clipLever;
  Ref<SceneObject> m_target;
  Ref<SceneObject> m_target2;
  /// Units a second.
  float m_speedmove = 0;
  Ref<Animator> m_aim;
  bool m_startMove = false;
  Ref<LeverButton> m_currentLever;
  Ref<LeverOpenDoor> m_LeverDoor;
  TypeLever m_TypeLever = TypeLever::None;
  Ref<Agent> m_thisAgen;
  Ref<SceneObject> m_PosTeleport;
  Ref<Animator> m_aimMask;

 private:
  bool IsAt(const SceneObject& target, float reach) const;
  bool HasPassedBothTargets();
  void ArriveAtLever();
  void ArriveAtTeleport();
  void CrossFadeByWeapon(const std::string& sheathed, const std::string& drawn);
  Sequence PullLever();
  Sequence GiveControlBack();

  bool leverPending_ = false;
};

class CharacterEffecTeleport : public Component {
 public:
  void Describe(Description& d) override;
  void ShowEffectTeleport();

  Ref<Particles> m_effectTeleport;
};

/// The button of the lever panel.
class UILeverBt : public Component {
 public:
  void Describe(Description& d) override;
  void StartLever();
};

}  // namespace fb
