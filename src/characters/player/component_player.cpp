/*
 * Links the player's input, planner and screen. Each frame Steer sends on a buffered attack,
 * updates the controls and turns the joystick into go or stop orders; AfterFrame then plays
 * footsteps and closes a combo whose attack is over. The planner reports back through
 * HandleAction, which tracks the current attack and breaks the combo off on injury or death. The
 * blackboard's stop flag overrides steering. WhenCreated must run before WhenStarted, which uses
 * the components it finds.
 */
#include "characters/player/component_player.h"

#include "ai/agent.h"
#include "ai/goap_goal.h"
#include "characters/footsteps.h"
#include "characters/interactive/interaction_trigger.h"
#include "characters/interactive/teleport.h"
#include "characters/sets/anim_set_player.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/progression/data_character_ingame.h"
#include "game/zones/game_zone_baze.h"
#include "platform/physics/collider.h"
#include "platform/render/highlight.h"
#include "platform/scene/content_check.h"
#include "ui/overlay/gui_manager.h"
#include "ui/play/ui_ingame.h"
#include "ui/sprites/sprite_effects_manager.h"

namespace fb {

void ComponentPlayer::Describe(Description& d) {
  d.Method("Activate", this, &ComponentPlayer::Activate);
  // The name Deactivate is bound to ClearBufferedOrder, so that is all it does here.
  d.Method("Deactivate", this, &ComponentPlayer::ClearBufferedOrder);
  d.Method("CreateOrderUse", this, &ComponentPlayer::CreateOrderUse);
}

void ComponentPlayer::Check(ContentCheck& check) const {
  check.RequireSet(Object().Get<AnimSetPlayer>(), "an AnimSetPlayer on the same object");
  check.RequireSet(Object().Get<Highlight>(), "a Highlight on the same object");
}

void ComponentPlayer::WhenCreated() {
  Player::Instance = this;
  Transform = &Object();
  Owner = Object().Get<fb::Agent>();
  AnimSet = Object().Get<AnimSetPlayer>();
  m_HightEffect = Object().Get<Highlight>();
  ComboProgress.reserve(AnimSetPlayer::kChainLength + 1);
}

void ComponentPlayer::WhenStarted() {
  BuildCombos();
  BlackBoard& board = Owner->BlackBoard;
  board.IsPlayer = true;
  board.Rage = board.Dodge = board.Fear = 0;
  // The fighter needs a child named "root", as the result is used unchecked.
  SceneObject& body = *Object().FindChild("root");
  SpriteEffectsManager::Instance->CreateShadow(body, 1.3f, 1.3f);
  // The fighter fades in when the level places it.
  Owner->FadeShadowWithBody(SpriteEffectsManager::Instance->GetCurrentShadow(body));
  RegisterRepertoire();
  board.ActionHandlerAdd(*this);
  Controls.Start();
}

// Combo 0 holds the whole chain, one step for each attack. Each skill then gets a combo of its own
// with two steps that share one attack: the first skill fills combo 1 from
// AttackData[kChainLength]. The steps point into AnimSet, so its attack data must stay in place.
void ComponentPlayer::BuildCombos() {
  Combo& chain = PlayerComboAttacks[0];
  chain.SwordLevel = E_SwordLevel::One;
  for (std::size_t i = 0; i < AnimSetPlayer::kChainLength; ++i)
    chain.ComboSteps.push_back({.Data = &AnimSet->AttackData[i]});
  for (std::size_t i = 0; i < AnimSetPlayer::kSkillCount; ++i)
    PlayerComboAttacks[i + 1].ComboSteps.assign(
        2, {.Data = &AnimSet->AttackData[AnimSetPlayer::kChainLength + i]});
}

void ComponentPlayer::RegisterRepertoire() {
  using enum E_GOAPAction;
  for (const E_GOAPAction action :
       {gotoPos, move, gotoMeleeRange, weaponShow, weaponHide, orderAttack, attackWhirl, orderDodge,
        rollToTarget, useLever, playAnim, teleport, injury, death})
    Owner->AddGOAPAction(action);
  using enum E_GOAPGoals;
  for (const E_GOAPGoals goal : {E_GOTO, E_ORDER_ATTACK, E_ORDER_DODGE, E_ORDER_USE, E_ALERT, E_CALM,
                                 E_USE_WORLD_OBJECT, E_PLAY_ANIM, E_TELEPORT, E_REACT_TO_DAMAGE})
    Owner->AddGOAPGoal(goal);
  // Comes after the actions and goals have been added, so that the planner starts with the full
  // set.
  Owner->InitializeGOAP();
}

void ComponentPlayer::Activate(SceneObject& /*spawn*/) {
  LastAttacketTarget = nullptr;
  CurrentAttackAction = nullptr;
  StepTime = 0;
  Owner->BlackBoard.Reset();
  Owner->WriteInitialWorldState();
  DropCombo();
  Controls.SwitchToCombatMode();
  ShowComboProgress();
}

void ComponentPlayer::EveryPhysicsStep() {
  const Ref<GameZoneBaze> zone = Mission::Instance->CurrentGameZone;
  // Without a current zone nothing is in reach, which means combat mode.
  const bool inReach = zone && zone->IsInteractionObjectInRange(Owner->Position(), kUseReach);
  // Acts only when the answer changes, so the screen and controls are not switched again at every
  // physics step.
  if (std::exchange(UseMode, inReach) == inReach) return;
  if (UseMode) {
    GuiManager::Instance->SwitchToUseMode();
    Controls.SwitchToUseMode();
  } else {
    GuiManager::Instance->SwitchToCombatMode();
    Controls.SwitchToCombatMode();
  }
}

void ComponentPlayer::EveryFrame() {
  // While stopped, the combo is dropped and a stop order made every frame, but the controls are
  // still updated.
  if (!Owner->BlackBoard.Stop()) return Steer();
  LastAttacketTarget = nullptr;
  DropCombo();
  CreateOrderStop();
  Controls.Update();
}

void ComponentPlayer::Steer() {
  // At most one waiting order goes out in a frame, and it stays in the queue until the planner can
  // take it.
  if (!BufferedOrders.IsEmpty() && CouldAddnewOrder()) Owner->BlackBoard.OrderAdd(*BufferedOrders.Dequeue());
  Controls.Update();
  if (Controls.Joystick.Direction != kZero) {
    CreateOrderGoTo();
  } else if (FollowsJoystick()) {
    CreateOrderStop();
  }
  ShowHealth();
}

bool ComponentPlayer::FollowsJoystick() const {
  const GOAPGoal* goal = Owner->CurrentGOAPGoal();
  return goal && goal->GoalType == E_GOAPGoals::E_GOTO;
}

void ComponentPlayer::AfterFrame() {
  PlayFootsteps(*Owner, StepTime);
  EndFinishedCombo();
  SettleSkillOrder();
}

void ComponentPlayer::EndFinishedCombo() {
  // Goes on only if the attack has finished or its pooled action has expired. A reference that is
  // empty but not expired means there was no attack to end, and setting it to null below makes
  // this run once for each attack.
  if (CurrentAttackAction ? CurrentAttackAction->IsActive() : !CurrentAttackAction.IsExpired()) return;
  CurrentAttackAction = nullptr;
  // A waiting attack carries the combo on, so the progress shown must stay.
  if (!BufferedOrders.IsEmpty() || PendingOrder() == AgentOrder::E_OrderType::E_ATTACK) return;
  ComboProgress.clear();
  ShowComboProgress();
}

void ComponentPlayer::WhenTriggerEntered(Collider& other) {
  // Walking into such a trigger uses it without a button press.
  if (const auto trigger = other.Object().Get<InteractionTrigger>()) OrderUseOf(*trigger);
}

// Kinds of action not named here are ignored.
void ComponentPlayer::HandleAction(AgentAction& action) {
  if (auto* attack = dynamic_cast<AgentActionAttack*>(&action)) {
    CurrentAttackAction = attack;
    Owner->WorldState.SetWSProperty(E_PropKey::E_ALERTED, true);
  } else if (dynamic_cast<AgentActionInjury*>(&action)) {
    BreakOffAfterHit();
    ++Game::Instance->NumberOfInjuries;
  } else if (dynamic_cast<AgentActionDeath*>(&action)) {
    BreakOffAfterHit();
    Die();
  }
}

void ComponentPlayer::BreakOffAfterHit() {
  // Withdraws the order the hit cut short, so that it is no longer pending.
  Owner->WorldState.SetWSProperty(E_PropKey::E_ORDER, AgentOrder::E_OrderType::E_NONE);
  DropCombo();
  ShowComboProgress();
  Game::Instance->SetHits(0);
}

void ComponentPlayer::Die() {
  Game& game = *Game::Instance;
  // The sum stops at the type's limit instead of overflowing.
  game.SetNumberOfDeath(SaturatedSum(game.NumberOfDeath(), 1));
  Mission::Instance->EndOfMission(false);
  if (game.GameType != E_GameType::Survival) UIIngame::Instance()->m_ObjectControll->FadeOut();
}

void ComponentPlayer::StopMove(bool stop) { stop ? Controls.DisableInput() : Controls.EnableInput(); }

void ComponentPlayer::Teleport(fb::Teleport& teleport) {
  Owner->BlackBoard.SetStop(true);
  // Keeps the address of the volume, not a copy, so the volume must exist until the teleport is
  // over. It is stored before E_TELEPORT is raised, so the planner finds a destination.
  Owner->BlackBoard.TeleportDestination = &teleport;
  Owner->WorldState.SetWSProperty(E_PropKey::E_TELEPORT, true);
  Controls.Reset();
}

void ComponentPlayer::AddExperience(int exp, float /*scoreModifier*/) {
  // The modifier has no effect: 50 points add 50 whatever it is.
  DataCharacterIngame::Instance()->AddEXP(exp);
}

Sequence ComponentPlayer::HealingUp() {
  co_await Seconds(1.5f);
  BlackBoard& board = Owner->BlackBoard;
  const float healthASecond = 33;
  // The amount is fixed when healing starts, so damage taken meanwhile is not made up. With 40 of
  // 100 health it is 61, given over about 1.85 seconds.
  for (float missing = board.MaxHealth - board.Health() + 1; missing > 0;) {
    // The last gain is cut to what is left, which brings missing to exactly 0 and ends the loop.
    const float gain = std::min(healthASecond * Time::Delta(), missing);
    missing -= gain;
    board.SetHealth(board.Health() + gain);
    ShowHealth();
    // Spreads the healing over frames; without it the loop would finish within one.
    co_await EndOfFrame();
  }
}

void ComponentPlayer::ShowComboProgress() const { GuiManager::Instance->ShowComboProgress(ComboProgress); }

void ComponentPlayer::ShowHealth() const {
  GuiManager::Instance->SetHealthPercent(Owner->BlackBoard.Health(), Owner->BlackBoard.MaxHealth);
}

}  // namespace fb
