/*
 * Moves agents about: walking to a place, closing on a target, stepping aside, changing the combat
 * distance, turning and rolling. Start posts the action, with distances, directions and targets
 * mostly read from the blackboard, so that has to be filled in beforehand. Several steps write
 * their result into the world state in Deactivate. The two approaches to weapon range check where
 * the agent really stands before they do so, while the moves to a position set E_AT_TARGET_POS
 * without a check.
 */
#include "ai/actions/movement_actions.h"

#include "ai/reach.h"
#include "platform/math/random.h"

namespace fb {
namespace {

using enum E_PropKey;

/// How near a step or a run forward may take it to the target.
constexpr float kApproachLimit = 3;

ActionTraits SideStep(E_PropKey side) {
  return {.cost = 2, .needs = {{E_WEAPON_IN_HANDS, true}}, .gives = {{side, true}}};
}

ActionTraits RangeChange(float cost, bool intoRange) {
  return {.cost = cost,
          .needs = {{E_WEAPON_IN_HANDS, true}},
          .gives = {{E_IN_COMBAT_RANGE, intoRange}, {E_AT_TARGET_POS, true}}};
}

}  // namespace

// The move is posted afresh at every update and is given no destination here, so Deactivate puts
// an idle action in its place to end it.
void GOAPActionMove::Update() { Start(); }

void GOAPActionMove::Deactivate() {
  State.SetWSProperty(E_AT_TARGET_POS, true);
  Board.ActionAdd(AgentActionFactory::Create<AgentActionIdle>());
}

ActionTraits GOAPActionMove::Traits() const {
  return {.cost = 5, .precedence = 30, .gives = {{E_AT_TARGET_POS, true}}};
}

void GOAPActionMove::Start() {
  Post([](AgentActionMove& move) { move.MoveType = AgentActionMove::E_MoveType::E_MT_FORWARD; });
}

void GoToAction::SendTo(const Vec3& position, E_MotionType motion) {
  // Kept so that GOAPActionGoTo::Update can tell when the desired position has changed and set out
  // again.
  FinalPos = position;
  Post([&](AgentActionGoTo& goTo) {
    goTo.MoveType = AgentActionGoTo::E_MoveType::E_MT_FORWARD;
    goTo.Motion = motion;
    goTo.FinalPosition = position;
  });
}

bool GOAPActionGoTo::ValidateContextPreconditions(const Agent& ai) const {
  return ai.WorldState.GetBool(E_USE_WORLD_OBJECT);
}

void GOAPActionGoTo::Update() {
  if (Board.DesiredPosition != FinalPos) Start();
}

void GOAPActionGoTo::Deactivate() { State.SetWSProperty(E_AT_TARGET_POS, true); }

ActionTraits GOAPActionGoTo::Traits() const {
  return {.cost = 5, .precedence = 70, .gives = {{E_AT_TARGET_POS, true}}};
}

void GOAPActionGoTo::Start() { SendTo(Board.DesiredPosition, E_MotionType::Run); }

bool GOAPActionGoToMeleeRange::ValidateAction() const {
  return LivingTarget() && !Action.HasFailed() && !EndedOutOfReach();
}

bool GOAPActionGoToMeleeRange::IsActionComplete() const {
  if (Action.HasEnded()) return !EndedOutOfReach();
  // A walk still under way also counts as done below half the weapon range: with a range of 2, at
  // less than 1.
  return Action.IsRunning() && Board.DistanceToTarget < Board.WeaponRange * 0.5f;
}

/// An enemy's blow closes no distance of its own, so after a walk that a body or a wall cut short, or that a
/// moving target outran, it would only cut the air. The player's blow walks the rest itself.
bool GOAPActionGoToMeleeRange::EndedOutOfReach() const {
  return !Board.IsPlayer && Action.HasEnded() && LivingTarget() &&
         !IsWithinReach(Owner, *Board.DesiredTarget);
}

void GOAPActionGoToMeleeRange::Deactivate() {
  // The planned effect is not taken for granted: a walk broken off too far away leaves the
  // property as it was.
  if (Board.DesiredTarget && Board.DistanceToTarget < Board.WeaponRange)
    State.SetWSProperty(E_IN_WEAPONS_RANGE, true);
}

ActionTraits GOAPActionGoToMeleeRange::Traits() const {
  return {.cost = 3, .precedence = 70, .gives = {{E_IN_WEAPONS_RANGE, true}}};
}

void GOAPActionGoToMeleeRange::Start() {
  if (Board.DesiredTarget) SendTo(StrikingSpot(Owner, *Board.DesiredTarget), E_MotionType::Sprint);
}

void CombatMoveAction::Send(E_MoveType way, E_MotionType motion, float distance, float minDistanceToTarget) {
  Post([&](AgentActioCombatMove& move) {
    move.Target = Board.DesiredTarget;
    move.MoveType = way;
    move.MotionType = motion;
    move.DistanceToMove = distance;
    move.MinDistanceToTarget = minDistanceToTarget;
  });
}

void CombatMoveAction::Strafe(E_MoveType way) {
  // From 5 away it asks for 2 to 4 of sideways movement and a least distance of 3.5 to the target.
  Send(way, E_MotionType::Walk, Random::Float(2, 4), Board.DistanceToTarget * 0.7f);
}

ActionTraits GOAPActionCombatMoveToRight::Traits() const { return SideStep(MoveToRight); }

void GOAPActionCombatMoveToRight::Start() { Strafe(E_MoveType::StrafeRight); }

ActionTraits GOAPActionCombatMoveToLeft::Traits() const { return SideStep(MoveToLeft); }

void GOAPActionCombatMoveToLeft::Start() { Strafe(E_MoveType::StrafeLeft); }

void RangeChangeAction::Deactivate() { State.SetWSProperty(E_AT_TARGET_POS, true); }

void RangeChangeAction::Advance(E_MotionType motion, float distance) {
  // Set to false before the move and to true in Deactivate, so the position does not count as
  // reached while the step runs.
  State.SetWSProperty(E_AT_TARGET_POS, false);
  Send(E_MoveType::Forward, motion, distance, kApproachLimit);
}

void RangeChangeAction::Retreat(E_MotionType motion, float distance) {
  State.SetWSProperty(E_AT_TARGET_POS, false);
  Send(E_MoveType::Backward, motion, distance, 0);
}

bool GOAPActionCombatMoveForward::ValidateAction() const {
  // Nearer than 2 to the target the advance stops being valid; without a target the distance is
  // not looked at.
  return !Action.HasFailed() && !(Board.DesiredTarget && Board.DistanceToTarget < 2);
}

ActionTraits GOAPActionCombatMoveForward::Traits() const { return RangeChange(3, true); }

void GOAPActionCombatMoveForward::Start() {
  // At 8 away with a combat range of 4 the gap is 6, so it walks between 3 and 6, with
  // kApproachLimit passed along as the least distance.
  const float gap = Board.DistanceToTarget - Board.CombatRange * 0.5f;
  Advance(E_MotionType::Walk, Random::Float(gap * 0.5f, gap));
}

bool GOAPActionCombatRunForward::ValidateContextPreconditions(const Agent& ai) const {
  // From 6 away the run is open beside the walk, and at a cost of 2 against 3 it is the cheaper
  // one.
  return ai.BlackBoard.DistanceToTarget >= 6;
}

ActionTraits GOAPActionCombatRunForward::Traits() const { return RangeChange(2, true); }

void GOAPActionCombatRunForward::Start() {
  // At 8 away with a combat range of 4 it runs 4.8, which ends 3.2 from a standing target, just
  // outside kApproachLimit.
  Advance(E_MotionType::Run, Board.DistanceToTarget - Board.CombatRange * 0.8f);
}

ActionTraits GOAPActionCombatMoveBackward::Traits() const { return RangeChange(2, false); }

void GOAPActionCombatMoveBackward::Start() { Retreat(E_MotionType::Walk, Random::Float(2, 5)); }

bool GOAPActionCombatRunBackward::ValidateContextPreconditions(const Agent& ai) const {
  return ai.BlackBoard.DistanceToTarget <= 3;
}

bool GOAPActionCombatRunBackward::ValidateAction() const {
  // The run is given up once the target is more than 8 away, even if the drawn distance has not
  // been covered.
  return !Action.HasFailed() && !(Board.DesiredTarget && Board.DistanceToTarget > 8);
}

void GOAPActionCombatRunBackward::Start() {
  Retreat(E_MotionType::Run, static_cast<float>(Random::Int(4, 6)));
}

bool GOAPActionLookAtTarget::ValidateContextPreconditions(const Agent&) const {
  return Board.DesiredTarget || Owner.Memory.GetFact(Query);
}

ActionTraits GOAPActionLookAtTarget::Traits() const {
  return {.cost = 1, .precedence = 95, .gives = {{E_LOOKING_AT_TARGET, true}}};
}

void GOAPActionLookAtTarget::Start() {
  const Fact* lost = Owner.Memory.GetFact(Query);
  Post([&](AgentActionRotate& rotate) {
    // A remembered fact wins over the current target and brings the larger modifier; the target is
    // used when memory holds no such fact.
    rotate.Target = lost ? lost->Agent() : Board.DesiredTarget;
    rotate.RotationModifier = lost ? 0.8f : 0.5f;
  });
}

void GOAPActioOrderDodge::Update() {
  const bool ordered =
      !State.IsWSPropertySet(E_ORDER) || State.GetOrder() == AgentOrder::E_OrderType::E_DODGE;
  if (ordered && Action.HasEnded()) Start();
}

void GOAPActioOrderDodge::Deactivate() { State.SetWSProperty(E_IN_DODGE, false); }

ActionTraits GOAPActioOrderDodge::Traits() const { return {.cost = 2, .gives = {{E_IN_DODGE, true}}}; }

void GOAPActioOrderDodge::Start() {
  Post([this](AgentActionRoll& roll) { roll.Direction = Board.DesiredDirection; });
  Owner.SoundPlayRoll();
  State.ClearOrder(AgentOrder::E_OrderType::E_DODGE);
}

bool GOAPActionRollToTarget::ValidateContextPreconditions(const Agent&) const {
  // Squares are compared, which spares a root: exactly 5 away passes, 4.9 does not.
  return Board.DesiredTarget && SqrLength(OffsetToTarget()) >= 5 * 5;
}

void GOAPActionRollToTarget::Deactivate() {
  // A roll may stop short or the target may move, so reach is checked again before the property is
  // set.
  if (Board.DesiredTarget && IsWithinReach(Owner, *Board.DesiredTarget))
    State.SetWSProperty(E_IN_WEAPONS_RANGE, true);
}

ActionTraits GOAPActionRollToTarget::Traits() const {
  return {.cost = 2, .precedence = 80, .gives = {{E_IN_WEAPONS_RANGE, true}}};
}

void GOAPActionRollToTarget::Start() {
  Post([this](AgentActionRoll& roll) {
    // ValidateContextPreconditions has already demanded a target, so the direction is taken
    // without asking again.
    roll.Direction = Normalized(OffsetToTarget());
    roll.ToTarget = Board.DesiredTarget;
  });
}

}  // namespace fb
