/*
 * Gives action states their shared means to play clips, turn and slide. A Begin call stores start,
 * goal and pace, and the matching Step call, made once a frame, advances by the frame's time until
 * RotationOk or PositionOK is set. Both kinds of turn share the same rotations and flag, so only
 * one can run at a time. Slides go through Move and therefore respect walls and edges.
 */
#include "characters/states/anim_state.h"

#include "ai/agent.h"
#include "ai/ground.h"
#include "characters/sets/anim_set.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"

namespace fb {
namespace {

/// Degrees a second.
constexpr float kTrackingSpeed = 100;

/// Lifts the character a little first, so that a move never starts inside the floor.
ContactFlags MoveAndFall(Agent& agent, const Vec3& displacement, float fallSpeed) {
  agent.Object().SetPosition(agent.Position() + kUp * Time::Delta());
  return agent.MoveBody(displacement + kDown * fallSpeed * Time::Delta());
}

}  // namespace

AnimState::AnimState(Animator& animEngine, Agent& owner)
    : AnimEngine(animEngine), Owner(owner), Board(owner.BlackBoard), Transform(owner.Object()) {}

void AnimState::OnActivate(AgentAction* action) {
  // Cleared before Initialize, because a state may already finish itself there, and that must not
  // be overwritten.
  SetFinished(false);
  Initialize(action);
}

bool AnimState::Move(const Vec3& velocity) {
  const Vec3 before = Transform.Position();
  // In a frame of 0.02 seconds the body is lifted 0.02 and pushed down 1 unit, so it follows
  // slopes and small steps; touching nothing even then means an edge.
  const ContactFlags contact = MoveAndFall(Owner, velocity, 50);
  if (!contact.Any()) Transform.SetPosition(before);
  return contact.below && !contact.sides;
}

bool AnimState::MoveEx(const Vec3& velocity) {
  const Vec3 before = Transform.Position();
  if (MoveAndFall(Owner, velocity, 9).Any()) return true;
  // Falling at 9 units a second may not touch the ground within the frame, so ground up to 3 units
  // below also counts.
  if (Physics::Raycast({Transform.Position(), kDown}, 3, kGroundLayer)) return true;
  Transform.SetPosition(before);
  return false;
}

bool AnimState::IsGroundThere(const Vec3& pos) { return GroundAt(pos).has_value(); }

float AnimState::CrossFade(std::string_view anim, float fadeInTime) {
  // Has to be asked before the restart, after which the clip would count as playing in any case.
  sameAim = AnimEngine.IsPlaying(anim);
  fadeInTime_ = fadeInTime;
  ClipState& started = AnimEngine.Restart(anim, fadeInTime);
  started.onEnd = [this, &started] {
    if (sameAim) AnimEngine.CrossFade(started.clip->name, fadeInTime_);
  };
  return started.Length();
}

float AnimState::PlayPhase(std::string_view anim, float fadeInTime, float share) {
  const float length = CrossFade(anim, fadeInTime);
  // A clip of 2 seconds with a share of 0.9, started at 10, ends its phase at 11.8.
  EndOfStateTime = Time::SinceLevelLoad() + length * share;
  return length;
}

void AnimState::PlayIdle() { CrossFade(Set().GetIdleAnim(Board.WeaponSelected, Board.WeaponState), 0.2f); }

bool AnimState::IsPhaseOver() const { return EndOfStateTime <= Time::SinceLevelLoad(); }

void AnimState::StandStill(E_MotionType motion) {
  Board.MotionType = motion;
  Board.MoveDir = kZero;
  Board.Speed = 0;
}

AnimSet& AnimState::Set() const { return *Owner.AnimSet; }

Vec3 AnimState::DirectionTo(const Agent& other) const {
  // Two characters at nearly the same spot give no usable direction to normalize.
  return Distance(other.Position(), Transform.Position()) > 0.1f ? DirectionTo(other.Position())
                                                                 : Transform.Forward();
}

Vec3 AnimState::DirectionTo(const Vec3& point) const { return Normalized(point - Transform.Position()); }

void AnimState::BeginTurn(const Vec3& direction, float degreesASecond) {
  StartRotation = Transform.Rotation();
  FinalRotation = LookRotation(direction);
  CurrentRotationTime = 0;
  // Half a turn at 720 degrees a second takes 0.25 seconds.
  RotationTime = Angle(Transform.Forward(), direction) / degreesASecond;
  // With no angle to cover the turn is over at once, which also keeps StepTurn from dividing by
  // zero.
  RotationOk = RotationTime == 0;
}

void AnimState::StepTurn() {
  if (RotationOk) return;
  // Clamping to the exact end makes the equality test below reliable.
  CurrentRotationTime = std::min(CurrentRotationTime + Time::Delta(), RotationTime);
  RotationOk = CurrentRotationTime == RotationTime;
  ApplyRotation(Lerp(StartRotation, FinalRotation, CurrentRotationTime / RotationTime));
}

void AnimState::Track(const Agent* target) {
  // Starts afresh from the present rotation on each call, so the turn follows a moving target.
  // Without a target the last turn runs to its end.
  if (target) BeginTurn(DirectionTo(target->Position()), kTrackingSpeed);
  StepTurn();
}

void AnimState::BeginSmoothTurn(const Vec3& direction) {
  StartRotation = Transform.Rotation();
  // A zero vector has no look rotation, so the character keeps the one it has.
  FinalRotation = direction == kZero ? StartRotation : LookRotation(direction);
  RotationProgress = 0;
  RotationOk = false;
}

void AnimState::StepSmoothTurn(float rate, Blend blend) {
  // The rate is a share of the way, not an angle: at 2 any turn takes half a second.
  RotationProgress = std::min(RotationProgress + Time::Delta() * rate, 1.0f);
  RotationOk = RotationProgress == 1;
  ApplyRotation(blend(StartRotation, FinalRotation, RotationProgress));
}

float AnimState::TurnLeft() const { return Angle(Transform.Rotation(), FinalRotation); }

void AnimState::ApplyRotation(Quat rotation) {
  rotation.x = 0;
  Transform.SetRotation(rotation);
}

void AnimState::BeginSlide(const Vec3& destination, float seconds) {
  StartPosition = Transform.Position();
  FinalPosition = destination;
  CurrentMoveTime = 0;
  MoveTime = seconds;
  // A slide without duration has arrived already; AdvanceSlide would divide by zero for it.
  PositionOK = seconds == 0;
}

float AnimState::AdvanceSlide() {
  CurrentMoveTime = std::min(CurrentMoveTime + Time::Delta(), MoveTime);
  PositionOK = CurrentMoveTime == MoveTime;
  return CurrentMoveTime / MoveTime;
}

void AnimState::StepSlide(Curve curve) {
  if (PositionOK) return;
  // The curve is taken from the fixed start, and the move is the gap to the actual position, so
  // small deviations do not add up.
  const Vec3 wanted = curve(StartPosition, FinalPosition, AdvanceSlide());
  // PositionOK means that the slide is over, not that the goal was reached.
  if (!Move(wanted - Transform.Position())) PositionOK = true;
}

}  // namespace fb
