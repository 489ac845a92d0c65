/*
 * Carries out the attack steps of enemies and of the player. Traits tell the planner what a step
 * costs, needs and gives, a context check may rule it out, and Start posts the attack action.
 * Update and IsActionComplete then follow that action where a step has several blows or phases.
 * The enemies' steps share the traits built by EnemyAttack, and the stronger ones open only when
 * the berserk value is high. Flags that Start changes on the blackboard are changed back in
 * Deactivate or Update.
 */
#include "ai/actions/attack_actions.h"

#include <algorithm>

#include "characters/anim_attack_data.h"
#include "characters/sets/anim_set.h"
#include "game/mission.h"
#include "game/zones/game_zone_baze.h"
#include "platform/math/random.h"

namespace fb {
namespace {

using enum E_PropKey;

/// The player's blow seeks no target further away than this.
constexpr float kAimRange = 5;

constexpr WorldStateProp kArmed{E_WEAPON_IN_HANDS, true};
constexpr WorldStateProp kFacing{E_LOOKING_AT_TARGET, true};
constexpr WorldStateProp kInReach{E_IN_WEAPONS_RANGE, true};

// The effect clears E_ATTACK_TARGET, so a plan that wants this property false can end in such a
// step; the player's ordered attack gives true instead.
ActionTraits EnemyAttack(float cost, int precedence, const WorldState& needs) {
  return {.cost = cost,
          .precedence = precedence,
          .interruptible = false,
          .alwaysValid = true,
          .needs = needs,
          .gives = {{E_ATTACK_TARGET, false}}};
}

// The comparison is strict: with a maximum of 100, 75 is not enough and 76 is.
bool IsBerserk(const BlackBoard& board) { return board.Berserk > board.BerserkMax * 0.75f; }

}  // namespace

void PostAttackAhead(Posted<AgentActionAttack>& action, Agent& owner, E_AttackType type) {
  action.Post(owner.BlackBoard, [&](AgentActionAttack& attack) {
    attack.Data = owner.AnimSet->GetFirstAttackAnim(owner.BlackBoard.WeaponSelected, type);
    attack.AttackDir = owner.Forward();
  });
}

ActionTraits AttackAction::Traits() const { return EnemyAttack(2, 0, {kInReach, kArmed, kFacing}); }

void AttackAction::Send(E_AttackType type, const Vec3& direction, Ref<Agent> target) {
  Post([&](AgentActionAttack& attack) {
    attack.AttackType = type;
    attack.AttackDir = direction;
    attack.Target = target;
  });
}

void GOAPActionAttackMeleeOnce::Start() {
  Board.DesiredDirection = LivingTarget() ? Normalized(OffsetToTarget()) : Owner.Forward();
  Send(E_AttackType::X, Board.DesiredDirection, nullptr);
}

void GOAPActionAttackMeleeTwoSwords::Update() {
  // A draw of 3 sends X at Start, then O and X here as the attack phases end, which leaves the
  // count at 0.
  if (NumberOfAttacks == 0 || !Action.IsAttackPhaseDone()) return;
  CurrentAttacktype = CurrentAttacktype == E_AttackType::X ? E_AttackType::O : E_AttackType::X;
  Owner.SoundPlayPrepareAttack();
  SendNext();
}

bool GOAPActionAttackMeleeTwoSwords::IsActionComplete() const {
  // The count reaches 0 when the last blow is sent, not when it is over, so the action's end is
  // awaited as well.
  return NumberOfAttacks == 0 && Action.HasEnded();
}

void GOAPActionAttackMeleeTwoSwords::Start() {
  CurrentAttacktype = E_AttackType::X;
  NumberOfAttacks = Random::Int(2, 4);
  SendNext();
}

void GOAPActionAttackMeleeTwoSwords::SendNext() {
  // Aims anew before each blow, so a target that moves during the series is followed. Without one
  // the blow goes straight ahead and the board's direction stays as it was.
  if (Board.DesiredTarget) Board.DesiredDirection = Normalized(OffsetToTarget());
  Send(CurrentAttacktype, Board.DesiredTarget ? Board.DesiredDirection : Owner.Forward(), nullptr);
  --NumberOfAttacks;
}

void GOAPActionAttackBow::Start() { Send(E_AttackType::X, Board.DesiredDirection, LivingTarget()); }

bool GOAPActionAttackWhirl::ValidateContextPreconditions(const Agent&) const { return IsBerserk(Board); }

void GOAPActionAttackWhirl::Deactivate() { Board.Invulnerable = false; }

ActionTraits GOAPActionAttackWhirl::Traits() const { return EnemyAttack(2, 80, {kArmed, kFacing}); }

void GOAPActionAttackWhirl::Start() {
  Board.Invulnerable = true;
  Post([this](AgentActionAttackWhirl& whirl) { whirl.Data = Owner.AnimSet->GetWhirlAttackAnim(); });
}

bool GOAPActionAttackRoll::ValidateContextPreconditions(const Agent&) const { return IsBerserk(Board); }

void GOAPActionAttackRoll::Deactivate() { Board.Invulnerable = false; }

ActionTraits GOAPActionAttackRoll::Traits() const { return EnemyAttack(1, 80, {kArmed, kFacing}); }

void GOAPActionAttackRoll::Start() {
  Board.Invulnerable = true;
  Post([this](AgentActionAttackRoll& roll) {
    roll.Data = Owner.AnimSet->GetRollAttackAnim();
    roll.Target = Board.DesiredTarget;
  });
}

bool GOAPActionAttackBerserk::ValidateContextPreconditions(const Agent&) const { return IsBerserk(Board); }

void GOAPActionAttackBerserk::Deactivate() {
  Board.Invulnerable = false;
  // Berserk falls back to its minimum and has to build up again before IsBerserk lets such a step
  // through. The counter attack inherits this.
  Board.Berserk = Board.BerserkMin;
}

ActionTraits GOAPActionAttackBerserk::Traits() const { return EnemyAttack(1, 80, {kArmed}); }

void GOAPActionAttackBerserk::Start() {
  Board.Invulnerable = true;
  PostAttackAhead(Action, Owner, E_AttackType::Berserk);
}

bool GOAPActionAttackCounter::ValidateContextPreconditions(const Agent&) const {
  return Owner.IsBlocking() && IsBerserk(Board);
}

ActionTraits GOAPActionAttackCounter::Traits() const { return EnemyAttack(2, 80, {}); }

// Replaces the inherited Start without calling it, so it must raise Invulnerable itself; the
// inherited Deactivate lowers it again.
void GOAPActionAttackCounter::Start() {
  Board.Invulnerable = true;
  Owner.SoundPlayBerserk();
  const Ref<Agent> target = LivingTarget();
  Send(E_AttackType::Counter, Board.DesiredDirection, target);
  Log::Info("targer = {}", target ? std::string_view(target->Object().name) : "");
}

bool GOAPActionAttackBossSpecial::ValidateContextPreconditions(const Agent&) const {
  return IsBerserk(Board);
}

void GOAPActionAttackBossSpecial::Update() {
  if (ActionTount.HasEnded()) {
    // Forgetting the ended taunt makes this branch run once; otherwise each update would post the
    // blow anew.
    ActionTount.Forget();
    Board.ReactOnHits = false;
    PostAttackAhead(Action, Owner, E_AttackType::Berserk);
  }
  if (Action.IsAttackPhaseDone() || Action.HasEnded()) Board.ReactOnHits = true;
}

void GOAPActionAttackBossSpecial::Deactivate() { Board.Berserk = Board.BerserkMin; }

ActionTraits GOAPActionAttackBossSpecial::Traits() const { return EnemyAttack(2, 50, {kArmed, kFacing}); }

void GOAPActionAttackBossSpecial::Start() {
  Board.ReactOnHits = false;
  Owner.SoundPlayBerserk();
  ActionTount.Post(Board);
}

bool GOAPActionOrderAttack::IsActionComplete() const {
  const AnimAttackData* next = Board.DesiredAttackPhase;
  const bool comboGoesOn =
      State.GetOrder() == AgentOrder::E_OrderType::E_ATTACK && next && !next->FirstAttackInCombo;
  // A waiting attack order whose phase is not a combo's first lets this step end as soon as its
  // blow is dealt. With no order, or one that opens a new combo, the action runs to its end.
  return Action.HasEnded() || (comboGoesOn && Action.IsAttackPhaseDone());
}

void GOAPActionOrderAttack::Deactivate() { LastAttacketTarget = nullptr; }

ActionTraits GOAPActionOrderAttack::Traits() const {
  return {.cost = 4, .alwaysValid = true, .needs = {kInReach, kArmed}, .gives = {{E_ATTACK_TARGET, true}}};
}

void GOAPActionOrderAttack::Start() {
  LastAttacketTarget = Board.DesiredTarget = GetBestTarget();
  Shout();
  Post([this](AgentActionAttack& attack) {
    attack.Target = Board.DesiredTarget;
    attack.AttackType = Board.DesiredAttackType;
    attack.AttackDir = Board.DesiredDirection;
    attack.Data = Board.DesiredAttackPhase;
  });
  // Clears the order now being carried out, so that an attack order seen by IsActionComplete is a
  // newer one.
  State.ClearOrder(AgentOrder::E_OrderType::E_ATTACK);
}

void GOAPActionOrderAttack::Shout() {
  if (Board.DesiredAttackPhase && Board.DesiredAttackPhase->FullCombo) return Owner.SoundPlayBerserk();
  if (Random::Int(0, 100) < 20) Owner.SoundPlayPrepareAttack();
}

Ref<Agent> GOAPActionOrderAttack::GetBestTarget() const {
  const Ref<GameZoneBaze> zone = Mission::Instance->CurrentGameZone;
  // ranges::max needs at least one element, so an empty zone has to return before it.
  if (!zone || zone->Enemies.empty()) return nullptr;
  const auto score = [this](const Ref<Agent>& enemy) { return Score(*enemy); };
  const Ref<Agent> best = std::ranges::max(zone->Enemies, {}, score);
  return score(best) > 0 ? best : nullptr;
}

// The alignment runs from 1 straight ahead to 0 straight behind, and the desired direction weighs
// most. Looking north and striking east, an enemy 2.5 to the east scores 0.1 + 0.5 + 0.1 = 0.7,
// while one 1 to the north scores 0.2 + 0.25 + 0.16 = 0.61 and loses although it is nearer.
float GOAPActionOrderAttack::Score(const Agent& enemy) const {
  const Vec3 offset = enemy.Position() - Owner.Position();
  if (enemy.IsInvulnerable() || Length(offset) > kAimRange) return 0;
  const auto alignment = [&](const Vec3& direction) { return 1 - Angle(offset, direction) / 180; };
  return 0.2f * alignment(Owner.Forward()) + 0.5f * alignment(Board.DesiredDirection) +
         0.2f * (1 - Length(offset) / kAimRange);
}

}  // namespace fb
