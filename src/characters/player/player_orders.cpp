// How the player's controller makes, admits and holds back orders.
#include <algorithm>

#include "ai/agent.h"
#include "characters/anim_attack_data.h"
#include "characters/interactive/interaction_lever.h"
#include "characters/player/component_player.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/zones/game_zone_baze.h"
#include "ui/play/ui_controll_character.h"

namespace fb {
namespace {

using enum AgentOrder::E_OrderType;

constexpr float kTargetReach = 5;

// An attack blocks until its phase is done, a go-to only while sprinting, and a roll or lever use
// for as long as it is among the actions.
bool BlocksOrders(const AgentAction& action) {
  if (const auto* attack = dynamic_cast<const AgentActionAttack*>(&action)) return !attack->AttackPhaseDone;
  if (const auto* goTo = dynamic_cast<const AgentActionGoTo*>(&action))
    return goTo->Motion == E_MotionType::Sprint;
  return dynamic_cast<const AgentActionRoll*>(&action) || dynamic_cast<const AgentActionUseLever*>(&action);
}

void MarkComboStep(AnimAttackData& data, int combo, std::size_t step, bool last) {
  data.FirstAttackInCombo = step == 0;
  data.LastAttackInCombo = data.FullCombo = last;
  data.ComboIndex = combo;
  data.ComboStep = static_cast<int>(step);
}

}  // namespace

AgentOrder::E_OrderType ComponentPlayer::PendingOrder() const { return Owner->WorldState.GetOrder(); }

// A pending attack, dodge or use refuses a new order, and so does a running action that blocks. A
// pending move or stop does not.
bool ComponentPlayer::CouldAddnewOrder() const {
  if (PendingOrder() == E_ATTACK || PendingOrder() == E_DODGE || PendingOrder() == E_USE) return false;
  BlackBoard& board = Owner->BlackBoard;
  for (int i = 0; i < board.ActionCount(); ++i) {
    if (BlocksOrders(board.ActionGet(i))) return false;
  }
  return true;
}

bool ComponentPlayer::CouldBufferNewOrder() const { return BufferedOrders.IsEmpty() && CurrentAttackAction; }

void ComponentPlayer::CreateOrderGoTo() {
  if (!CouldAddnewOrder()) return;
  AgentOrder& order = AgentOrderFactory::Create(E_GOTO);
  order.Direction = Controls.Joystick.Direction;
  order.MoveSpeedModifier = Controls.Joystick.Force;
  Owner->BlackBoard.OrderAdd(order);
}

void ComponentPlayer::CreateOrderStop() { Owner->BlackBoard.OrderAdd(AgentOrderFactory::Create(E_STOPMOVE)); }

void ComponentPlayer::CreateOrderAttack(E_AttackType type) {
  if (AgentOrder* order = MakeAttackOrder(type, 0)) PostOrBuffer(*order);
}

void ComponentPlayer::CreateOrderSkin(E_AttackType type, int idskin) {
  AgentOrder* order = MakeAttackOrder(type, idskin);
  // With no order made, the interface stops waiting, unless an earlier skill order is still
  // unsettled; SettleSkillOrder then clears the flag.
  if (!order) {
    if (!orderedSkill_) UIControllCharacter::Instance()->m_WaitDoStatus = false;
    return;
  }
  // Protection starts with the order, even one that is only buffered. orderedSkill_ remembers
  // which attack it was given for, so that SettleSkillOrder can take it back.
  Owner->BlackBoard.Invulnerable = true;
  orderedSkill_ = order->AnimAttackData;
  Log::Info("{}{} {}", CouldAddnewOrder() ? "order " : "order to queue ",
            order->Target ? std::string_view(order->Target->Object().name) : "no target",
            orderedSkill_->AnimName);
  PostOrBuffer(*order);
}

/// Null when no attack can be ordered now.
AgentOrder* ComponentPlayer::MakeAttackOrder(E_AttackType type, int combo) {
  // This test must precede ProcessCombo, which records the press: a refused press must not advance
  // the chain.
  if (!CouldBufferNewOrder() && !CouldAddnewOrder()) return nullptr;
  AnimAttackData* attack = ProcessCombo(type, combo);
  if (!attack) return nullptr;
  AgentOrder& order = AgentOrderFactory::Create(E_ATTACK);
  order.Direction = WantedDirection();
  order.AnimAttackData = attack;
  order.Target = GetBestTarget(false);
  return &order;
}

// MakeAttackOrder has found one of the two ways open, so an order that cannot be added now finds
// the buffer empty.
void ComponentPlayer::PostOrBuffer(AgentOrder& order) {
  CouldAddnewOrder() ? Owner->BlackBoard.OrderAdd(order) : BufferedOrders.Enqueue(&order);
}

/// Once a skill order no longer waits, its protection lasts only if a skill has begun.
void ComponentPlayer::SettleSkillOrder() {
  if (!orderedSkill_) return;
  const bool posted = PendingOrder() == E_ATTACK && Owner->BlackBoard.DesiredAttackPhase == orderedSkill_;
  // Looking at the head is enough, since the buffer takes an order only when it is empty.
  if (posted || (!BufferedOrders.IsEmpty() && BufferedOrders.Peek()->AnimAttackData == orderedSkill_)) return;
  orderedSkill_ = nullptr;
  UIControllCharacter::Instance()->m_WaitDoStatus = false;
  if (!Owner->m_Skilled) Owner->BlackBoard.Invulnerable = false;
}

AnimAttackData* ComponentPlayer::ProcessCombo(E_AttackType attackType, int idComboAttack) {
  if (attackType != E_AttackType::X && attackType != E_AttackType::O) return nullptr;
  ComboProgress.push_back(attackType);
  const Combo& combo = PlayerComboAttacks.at(static_cast<std::size_t>(idComboAttack));
  if (!Continues(combo)) return RestartCombo(attackType);
  // Continues has matched each press to a step, so the index is in range. A third press reads
  // ComboSteps[2] and is the last if the combo has three steps.
  AnimAttackData& data = *combo.ComboSteps[ComboProgress.size() - 1].Data;
  MarkComboStep(data, idComboAttack, ComboProgress.size(), ComboProgress.size() == combo.ComboSteps.size());
  return &data;
}

// The comparison stops at the first misfit or at the end of the shorter list, so all presses must
// have found a step. Against X, X, O at a sufficient level, X, X continues and X, O does not; a
// fourth press runs past the steps and fails too.
bool ComponentPlayer::Continues(const Combo& combo) const {
  const auto fits = [](E_AttackType pressed, const ComboStep& step) {
    return pressed == step.AttackType && step.ComboLevel <= Game::Instance->ComboLevel[1];
  };
  return std::ranges::mismatch(ComboProgress, combo.ComboSteps, fits).in1 == ComboProgress.end();
}

// The press that broke the chain opens a new one, in the first combo that starts with its type,
// which need not be the combo asked for. If there is none, the progress is left empty.
AnimAttackData* ComponentPlayer::RestartCombo(E_AttackType attackType) {
  const auto combo = std::ranges::find(PlayerComboAttacks, attackType,
                                       [](const Combo& each) { return each.ComboSteps.at(0).AttackType; });
  ComboProgress.clear();
  if (combo == PlayerComboAttacks.end()) {
    Log::Error("Could not find any combo attack !!! Some shit happens");
    return nullptr;
  }
  ComboProgress.push_back(attackType);
  MarkComboStep(*combo->ComboSteps[0].Data, static_cast<int>(combo - PlayerComboAttacks.begin()), 0, false);
  ShowComboProgress();
  return combo->ComboSteps[0].Data;
}

Ref<Agent> ComponentPlayer::GetBestTarget(bool hasToBeKnockdown) const {
  const Ref<GameZoneBaze> zone = Mission::Instance->CurrentGameZone;
  if (!zone) return nullptr;
  Ref<fb::Agent> best;
  float bestScore = 0;
  for (const Ref<fb::Agent>& enemy : zone->Enemies) {
    if (hasToBeKnockdown && enemy->BlackBoard.MotionType != E_MotionType::Knockdown) continue;
    const float score = TargetScore(*enemy);
    // Only a higher score replaces the best, which starts at 0. An enemy that scores 0 is
    // therefore never picked, and the first of equals wins.
    if (score <= bestScore) continue;
    bestScore = score;
    best = enemy;
  }
  return best;
}

float ComponentPlayer::TargetScore(const fb::Agent& enemy) const {
  const Vec3 offset = enemy.Position() - Owner->Position(), &joystick = Controls.Joystick.Direction;
  if (enemy.IsInvulnerable() || enemy.IsKnockedDown() || Length(offset) > kTargetReach) return 0;
  // Gives 1 for straight along the direction, 0.5 at a right angle and 0 for the opposite way. An
  // enemy straight ahead at 2.5 scores 0.2 + 0.1 = 0.3 with the stick at rest, and 0.8 with the
  // stick towards it. The stick thus outweighs facing and distance together.
  const auto along = [&](const Vec3& direction) { return 1 - Angle(offset, direction) / 180; };
  return 0.2f * along(Owner->Forward()) + 0.2f * (1 - Length(offset) / kTargetReach) +
         (joystick == kZero ? 0 : 0.5f * along(joystick));
}

Vec3 ComponentPlayer::WantedDirection() const {
  return Controls.Joystick.Direction == kZero ? Owner->Forward() : Normalized(Controls.Joystick.Direction);
}

void ComponentPlayer::CreateOrderDodge() {
  if (!Owner->BlackBoard.IsOrderAddPossible(E_DODGE)) return;
  AgentOrder& order = AgentOrderFactory::Create(E_DODGE);
  order.Direction = WantedDirection();
  Owner->BlackBoard.OrderAdd(order);
  // This also discards a buffered attack, so it cannot follow the dodge. If that was a skill,
  // SettleSkillOrder no longer finds it waiting.
  DropCombo();
}

void ComponentPlayer::CreateOrderUse() {
  // A button reaches the classes that are not in play, too.
  if (!IsLive() || !Owner->BlackBoard.IsOrderAddPossible(E_USE)) return;
  const auto object =
      Mission::Instance->CurrentGameZone->GetNearestInteractionObject(Owner->Position(), kUseReach);
  // The cast is null for no object as well as for another kind, hence the second test below. A
  // lever that is not off gets no order and leaves the combo alone.
  if (auto* lever = dynamic_cast<InteractionLever*>(object.Get())) {
    if (lever->State == InteractionLever::E_State::E_OFF) OrderUseOf(*lever);
  } else if (object) {
    DropCombo();
    ShowComboProgress();
  }
}

void ComponentPlayer::OrderUseOf(InteractionGameObject& object) {
  AgentOrder& order = AgentOrderFactory::Create(E_USE);
  order.InteractionObject = &object;
  order.Position = object.GetEntryTransform().Position();
  order.Interaction = E_InteractionType::On;
  Owner->BlackBoard.OrderAdd(order);
}

void ComponentPlayer::ClearBufferedOrder() {
  while (!BufferedOrders.IsEmpty()) AgentOrderFactory::Return(*BufferedOrders.Dequeue());
}

void ComponentPlayer::DropCombo() {
  ComboProgress.clear();
  ClearBufferedOrder();
}

}  // namespace fb
