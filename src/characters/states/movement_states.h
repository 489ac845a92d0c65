#pragma once

#include "characters/states/anim_state.h"

namespace fb {

/// Stands, and draws or sheathes the weapon.
class AnimStateIdle : public AnimState {
 public:
  using AnimState::AnimState;

  bool HandleNewAction(AgentAction& action) override;
  void Update() override;

 private:
  void Initialize(AgentAction* action) override;

  float TimeToFinishWeaponAction = 0;
  /// Stays pending while another state runs.
  PoolRef<AgentAction> WeaponAction;
};

/// What going to a point, moving freely and stepping around a target have in common.
template <class Kind>
class WalkingState : public ActionState<Kind> {
 public:
  using ActionState<Kind>::ActionState;

  void OnDeactivate() override;
  bool HandleNewAction(AgentAction& action) override;

 protected:
  /// Plays the clip that fits the pace and the weapon.
  virtual void RefreshClip() { PlayMoveAnim(MotionBySpeed()); }
  void PlayMoveAnim(E_MotionType motion);
  E_MotionType MotionBySpeed() const;
  void FollowSpeedWithClip();
  /// Speeds up towards MaxSpeed and takes this frame's step.
  bool Walk(const Vec3& direction);

  float MaxSpeed = 0;
  std::string_view AnimName;
};

class AnimStateGoTo : public WalkingState<AgentActionGoTo> {
 public:
  using WalkingState::WalkingState;

  void OnActivate(AgentAction* action) override;
  void OnDeactivate() override;
  void Update() override;

 private:
  void Start() override;
  const Agent* TrackedTarget() const;
  Vec3 FlatDirectionTo(const Vec3& point) const;
  float SqrDistanceLeft() const;
};

/// The player's free movement along the blackboard's desired direction.
class AnimStateMove : public WalkingState<AgentActionMove> {
 public:
  using WalkingState::WalkingState;

  void OnActivate(AgentAction* action) override;
  bool HandleNewAction(AgentAction& action) override;
  void Update() override;

 private:
  void Start() override;
};

/// An enemy's advance, retreat or side step, facing its target.
class AnimStateCombatMove : public WalkingState<AgentActioCombatMove> {
 public:
  using WalkingState::WalkingState;

  bool HandleNewAction(AgentAction& action) override;
  void Update() override;

 private:
  void Start() override;
  void RefreshClip() override;
  Vec3 StepDirection() const;

  float MovedDistance = 0;
};

/// An enemy's turn on the spot. It lasts whole loops of its clip.
class AnimStateRotate : public ActionState<AgentActionRotate> {
 public:
  using ActionState::ActionState;

  void OnActivate(AgentAction* action) override;
  bool HandleNewAction(AgentAction& action) override { return Replace(action); }
  void Update() override;

 private:
  void Start() override;
  Vec3 WantedDirection() const;
};

/// The player's roll. It hands control back about half way through its slide, and slides no further.
class AnimStateRoll : public ActionState<AgentActionRoll> {
 public:
  using ActionState::ActionState;

  bool HandleNewAction(AgentAction& action) override { return Replace(action); }
  void Update() override;

 private:
  void Start() override;
};

}  // namespace fb
