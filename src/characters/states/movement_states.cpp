/*
 * Moves characters about: standing with weapon changes, walking to a point, free and combat
 * movement, turning on the spot and rolling. The walking states share one loop: Start sets up the
 * turn, Update turns and calls Walk, and Walk eases the blackboard's speed towards MaxSpeed and
 * takes the step. That speed then picks the clip in the go-to and free states, while combat
 * movement takes its clip from the action. A state ends itself through Release, when its goal is
 * reached, its time is over or a step fails.
 */
#include "characters/states/movement_states.h"

#include <cmath>

#include "ai/agent.h"
#include "characters/mathfx.h"
#include "characters/sets/anim_set.h"
#include "platform/animation/animator.h"

namespace fb {
namespace {

/// Degrees. With more than this left to turn, a character turns on the spot first.
constexpr float kWidestTurnInStride = 40;

}  // namespace

// WeaponAction may have been set just now or be left from an earlier stay. In both cases the idle
// clip waits until Update completes it.
void AnimStateIdle::Initialize(AgentAction* action) {
  StandStill(E_MotionType::None);
  if (action) HandleNewAction(*action);
  if (!WeaponAction) PlayIdle();
}

bool AnimStateIdle::HandleNewAction(AgentAction& action) {
  const auto* weapon = As<AgentActionWeaponShow>(action);
  if (!weapon) return false;
  const std::string_view clip = weapon->Show ? Set().GetShowWeaponAnim(Board.WeaponSelected)
                                             : Set().GetHideWeaponAnim(Board.WeaponSelected);
  const float length = AnimEngine.CrossFade(clip, 0.1f).Length();
  // The weapon counts as changed a little before its clip ends: with a 1 s clip, after 0.8 s when
  // it is drawn and 0.9 s when it is put away.
  TimeToFinishWeaponAction = Time::SinceLevelLoad() + length * (weapon->Show ? 0.8f : 0.9f);
  Complete(WeaponAction);
  WeaponAction = &action;
  return true;
}

void AnimStateIdle::Update() {
  if (!WeaponAction || TimeToFinishWeaponAction >= Time::SinceLevelLoad()) return;
  Complete(WeaponAction);
  PlayIdle();
}

template <class Kind>
void WalkingState<Kind>::OnDeactivate() {
  Complete(this->Action);
  this->Board.Speed = 0;
}

// A weapon action succeeds at once, without a clip of its own. The move clip is chosen anew
// because it depends on the weapon state; other actions go to Replace.
template <class Kind>
bool WalkingState<Kind>::HandleNewAction(AgentAction& action) {
  if (!As<AgentActionWeaponShow>(action)) return this->Replace(action);
  action.SetSuccess();
  RefreshClip();
  return true;
}

template <class Kind>
void WalkingState<Kind>::PlayMoveAnim(E_MotionType motion) {
  BlackBoard& board = this->Board;
  board.MotionType = motion;
  AnimName = this->Set().GetMoveAnim(motion, E_MoveType::Forward, board.WeaponSelected, board.WeaponState);
  this->CrossFade(AnimName, 0.2f);
}

template <class Kind>
E_MotionType WalkingState<Kind>::MotionBySpeed() const {
  const BlackBoard& board = this->Board;
  // The fastest pace is tested first, since a sprint passes the test for a run too. With a
  // MaxWalkSpeed of 2 and a MaxRunSpeed of 4, the run starts above 3 and the sprint above 6.
  if (board.Speed > 1.5f * board.MaxRunSpeed) return E_MotionType::Sprint;
  return board.Speed > 1.5f * board.MaxWalkSpeed ? E_MotionType::Run : E_MotionType::Walk;
}

template <class Kind>
void WalkingState<Kind>::FollowSpeedWithClip() {
  // Board.MotionType remembers the pace last chosen, so the cross-fade starts only on a change and
  // not at every frame.
  if (MotionBySpeed() != this->Board.MotionType) PlayMoveAnim(MotionBySpeed());
}

template <class Kind>
bool WalkingState<Kind>::Walk(const Vec3& direction) {
  BlackBoard& board = this->Board;
  // Closes a share of the gap in each frame: with a SpeedSmooth of 5 and a 0.02 s frame, a tenth
  // of what is left. A lowered MaxSpeed therefore slows the character gradually.
  board.Speed = Lerp(board.Speed, MaxSpeed, board.SpeedSmooth * Time::Delta());
  board.MoveDir = direction;
  return this->Move(direction * board.Speed * Time::Delta());
}

// The template's members are defined in this source file, so each kind used by the states must be
// instantiated here, or linking fails.
template class WalkingState<AgentActionGoTo>;
template class WalkingState<AgentActionMove>;
template class WalkingState<AgentActioCombatMove>;

void AnimStateGoTo::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  PlayMoveAnim(Action->Motion);
}

void AnimStateGoTo::OnDeactivate() {
  AnimEngine.State(AnimName).speed = 1;
  WalkingState::OnDeactivate();
}

void AnimStateGoTo::Start() {
  const Agent* target = TrackedTarget();
  // The body faces a tracked target rather than the goal, while Walk always heads for the goal, so
  // a character can walk one way and look another.
  BeginSmoothTurn(FlatDirectionTo(target ? target->Position() : Action->FinalPosition));
  Board.MotionType = MotionBySpeed();
  switch (Action->Motion) {
    case E_MotionType::Sprint: MaxSpeed = Board.MaxSprintSpeed; break;
    case E_MotionType::Run: MaxSpeed = Board.MaxRunSpeed; break;
    default: MaxSpeed = Board.MaxWalkSpeed;
  }
}

void AnimStateGoTo::Update() {
  const float brakingDistance = Action->Motion == E_MotionType::Sprint ? 0.5f : 1.5f;
  // From 1.5 m before the goal, or 0.5 m in a sprint, the top speed drops to a walk. Nothing in
  // Update raises it again.
  if (SqrDistanceLeft() < brakingDistance * brakingDistance) MaxSpeed = Board.MaxWalkSpeed;
  if (const Agent* target = TrackedTarget())
    FinalRotation = LookRotation(FlatDirectionTo(target->Position()));
  StepSmoothTurn(Board.RotationSmooth, Slerp);
  if (!Walk(FlatDirectionTo(Action->FinalPosition)) || SqrDistanceLeft() < 0.3f * 0.3f) return Release();
  FollowSpeedWithClip();
}

const Agent* AnimStateGoTo::TrackedTarget() const {
  return Board.LookType == E_LookType::TrackTarget ? Board.DesiredTarget.Get() : nullptr;
}

Vec3 AnimStateGoTo::FlatDirectionTo(const Vec3& point) const {
  return Normalized(Flat(point - Transform.Position()));
}

float AnimStateGoTo::SqrDistanceLeft() const {
  return SqrLength(Action->FinalPosition - Transform.Position());
}

void AnimStateMove::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  RefreshClip();
}

bool AnimStateMove::HandleNewAction(AgentAction& action) {
  StopForIdle(action);
  return WalkingState::HandleNewAction(action);
}

void AnimStateMove::Start() {
  BeginSmoothTurn(Board.DesiredDirection);
  Board.MotionType = MotionBySpeed();
}

void AnimStateMove::Update() {
  if (!Action || !Action->IsActive()) return Release();
  StepSmoothTurn(Board.RotationSmooth, Slerp);
  if (TurnLeft() > kWidestTurnInStride) return;
  // The modifier scales the run but cannot push the top speed below a walk: with a run of 4, a
  // walk of 2 and a modifier of 0.3, the 1.2 becomes 2.
  MaxSpeed = std::max(Board.MaxWalkSpeed, Board.MaxRunSpeed * Board.MoveSpeedModifier);
  if (!Walk(Board.DesiredDirection)) Release();
  FollowSpeedWithClip();
}

bool AnimStateCombatMove::HandleNewAction(AgentAction& action) {
  StopForIdle(action);
  return WalkingState::HandleNewAction(action);
}

void AnimStateCombatMove::Start() {
  BeginSmoothTurn(kZero);
  Board.MotionType = E_MotionType::Walk;
  MovedDistance = 0;
  RefreshClip();
}

// Unlike the other walking states, this one takes clip and top speed from the action and not from
// the actual pace.
void AnimStateCombatMove::RefreshClip() {
  Board.MoveType = Action->MoveType;
  CrossFade(Set().GetMoveAnim(Action->MotionType, Action->MoveType, Board.WeaponSelected, Board.WeaponState),
            0.2f);
  MaxSpeed = Action->MotionType == E_MotionType::Run ? Board.MaxRunSpeed : Board.MaxCombatMoveSpeed;
}

void AnimStateCombatMove::Update() {
  // The turn is begun again in each frame because the target may have moved.
  if (Action->Target) BeginSmoothTurn(DirectionTo(Action->Target->Position()));
  StepSmoothTurn(Board.RotationSmoothInMove, Slerp);
  if (TurnLeft() > kWidestTurnInStride) return;
  const bool moved = Walk(StepDirection());
  MovedDistance += Board.Speed * Time::Delta();
  // Three things end the move: a step that fails, the ordered distance covered, or a target nearer
  // than the action allows.
  if (!moved || MovedDistance > Action->DistanceToMove ||
      Action->MinDistanceToTarget > Board.DistanceToTarget)
    Release();
}

// Directions are the character's own axes. As it keeps turning to its target, a strafe bends into
// an arc around it. Other move types keep the direction that Walk stored last.
Vec3 AnimStateCombatMove::StepDirection() const {
  switch (Action->MoveType) {
    case E_MoveType::Forward: return Transform.Forward();
    case E_MoveType::Backward: return -Transform.Forward();
    case E_MoveType::StrafeLeft: return -Transform.Right();
    case E_MoveType::StrafeRight: return Transform.Right();
    default: return Board.MoveDir;
  }
}

void AnimStateRotate::OnActivate(AgentAction* action) {
  AnimState::OnActivate(action);
  StandStill(E_MotionType::None);
}

void AnimStateRotate::Start() {
  const Vec3 direction = WantedDirection();
  const auto side = Dot(direction, Transform.Right()) > 0 ? E_RotationType::Right : E_RotationType::Left;
  const float length = CrossFade(Set().GetRotateAnim(Board.MotionType, side), 0.01f);
  BeginTurn(direction, Board.RotationSmooth * 360);
  if (RotationOk) Release();
  // Rounds the turn up to whole loops: a turn of 1.2 s with a 0.5 s clip takes three loops, 1.5 s.
  // A clip without length would divide by zero, so the bare turn time is used then.
  EndOfStateTime =
      Time::SinceLevelLoad() + (length > 0 ? length * std::ceil(RotationTime / length) : RotationTime);
}

// Leads a moving target by half a second: one that goes at 4 m/s is aimed at 2 m ahead of where it
// stands. Without a target, a zero direction falls back to the present facing.
Vec3 AnimStateRotate::WantedDirection() const {
  if (!Action->Target) return Action->Direction != kZero ? Action->Direction : Transform.Forward();
  const BlackBoard& target = Action->Target->BlackBoard;
  const float secondsAhead = 0.5f;
  return DirectionTo(Action->Target->Position() + target.MoveDir * target.Speed * secondsAhead);
}

void AnimStateRotate::Update() {
  // Held at RotationTime, so the facing stays at its final value while the last loop plays out.
  CurrentRotationTime =
      std::min(CurrentRotationTime + Time::Delta() * Action->RotationModifier, RotationTime);
  ApplyRotation(
      Lerp(StartRotation, FinalRotation, Mathfx::Hermite(0.0f, 1.0f, CurrentRotationTime / RotationTime)));
  if (IsPhaseOver()) Release();
}

void AnimStateRoll::Start() {
  const Agent* target = Action->ToTarget.Get();
  const Vec3 direction = target ? DirectionTo(target->Position()) : Action->Direction;
  const float length = PlayPhase(Set().GetRollAnim(Board.WeaponSelected, Board.WeaponState), 0.1f, 0.45f);
  BeginTurn(direction, 1000);
  // With a target, the roll aims for a point one weapon range short of it: 6 m away with a range
  // of 2 gives a slide of 4 m. Otherwise it covers the fixed roll distance.
  BeginSlide(target ? target->Position() - direction * Board.WeaponRange
                    : Transform.Position() + direction * Board.RollDistance,
             length * 0.85f);
  Board.MotionType = E_MotionType::Roll;
}

void AnimStateRoll::Update() {
  StepTurn();
  StepSlide(Mathfx::Hermite);
  if (IsPhaseOver()) Release();
}

}  // namespace fb
