#pragma once

#include <string_view>

#include "ai/agent_action.h"
#include "platform/math/math.h"

namespace fb {

class Agent;
class AnimSet;
class Animator;
class BlackBoard;
class SceneObject;

/// Carries out one kind of action: plays its clips, and turns and moves the character. Clips never move it.
class AnimState {
 public:
  AnimState(Animator& animEngine, Agent& owner);
  virtual ~AnimState() = default;

  /// Only idle is ever activated without an action.
  virtual void OnActivate(AgentAction* action);
  virtual void OnDeactivate() {}
  virtual void Release() { SetFinished(true); }
  /// True when it has taken the action, so that the machine stays.
  virtual bool HandleNewAction(AgentAction& /*action*/) { return false; }
  virtual void Update() {}
  bool IsFinished() const { return m_Finished; }
  void SetFinished(bool finished) { m_Finished = finished; }

  /// Moves by this frame's displacement. False at a wall, and at an edge, where the move is undone.
  bool Move(const Vec3& velocity);
  /// A push, which slides along walls and may leave the ground as long as there is some below.
  bool MoveEx(const Vec3& velocity);
  static bool IsGroundThere(const Vec3& pos);

 protected:
  using Curve = Vec3 (*)(const Vec3&, const Vec3&, float);
  using Blend = Quat (*)(const Quat&, const Quat&, float);

  virtual void Initialize(AgentAction* /*action*/) {}

  /// Restarts the clip and gives its length. One that was already playing is played once more at its end.
  float CrossFade(std::string_view anim, float fadeInTime);
  /// Cross-fades, and lets the phase end after this share of the clip.
  float PlayPhase(std::string_view anim, float fadeInTime, float share);
  void PlayIdle();
  bool IsPhaseOver() const;
  void StandStill(E_MotionType motion);
  AnimSet& Set() const;
  /// A unit vector; the character's forward when the other is within 0.1 units.
  Vec3 DirectionTo(const Agent& other) const;
  Vec3 DirectionTo(const Vec3& point) const;

  // Turns that take a set time

  void BeginTurn(const Vec3& direction, float degreesASecond);
  void StepTurn();
  /// Keeps turning slowly towards the target, if there is one.
  void Track(const Agent* target);

  // Turns that advance by a share of the way a second

  void BeginSmoothTurn(const Vec3& direction);
  void StepSmoothTurn(float rate, Blend blend);
  /// The degrees that are left of either kind of turn.
  float TurnLeft() const;
  void ApplyRotation(Quat rotation);

  // Slides to a point; an obstacle or an edge ends them

  void BeginSlide(const Vec3& destination, float seconds);
  void StepSlide(Curve curve);
  /// Advances the slide's clock and gives the share of it that has passed.
  float AdvanceSlide();

  Animator& AnimEngine;
  Agent& Owner;
  BlackBoard& Board;
  SceneObject& Transform;

  Quat StartRotation = kNoRotation, FinalRotation = kNoRotation;
  float CurrentRotationTime = 0, RotationTime = 0, RotationProgress = 0;
  bool RotationOk = false;
  Vec3 StartPosition{}, FinalPosition{};
  float CurrentMoveTime = 0, MoveTime = 0;
  bool PositionOK = false;
  /// On the level's clock, as all moments of a state are.
  float EndOfStateTime = 0;

 private:
  bool m_Finished = true;
  bool sameAim = false;
  float fadeInTime_ = 0;
};

/// Reports success, unless the action has ended already, and forgets it.
template <class Kind>
void Complete(PoolRef<Kind>& action) {
  if (action && action->IsActive()) action->SetSuccess();
  action = nullptr;
}

/// Null for an action of another kind.
template <class Kind>
Kind* As(AgentAction& action) {
  return dynamic_cast<Kind*>(&action);
}

/// A state that holds one action of its kind while it runs, and completes it when it is left.
template <class Kind>
class ActionState : public AnimState {
 public:
  using AnimState::AnimState;

  void OnDeactivate() override { Complete(Action); }

 protected:
  virtual void Start() = 0;

  /// Lets a newer action of its kind take the running one's place.
  bool Replace(AgentAction& action) {
    if (!As<Kind>(action)) return false;
    Complete(Action);
    SetFinished(false);
    Initialize(&action);
    return true;
  }

  /// An idle action is how a planner lets go of a state that would otherwise run its course.
  bool StopForIdle(AgentAction& action) {
    if (!As<AgentActionIdle>(action)) return false;
    action.SetSuccess();
    SetFinished(true);
    return true;
  }

  /// Fails a second action of that kind, and counts it as taken.
  template <class Refused = Kind>
  static bool Refuse(AgentAction& action) {
    if (As<Refused>(action)) action.SetFailed();
    return As<Refused>(action);
  }

  PoolRef<Kind> Action;

 private:
  void Initialize(AgentAction* action) final {
    Action = static_cast<Kind*>(action);
    Start();
  }
};

}  // namespace fb
