/*
 * Runs the steps that draw or sheathe the weapon, use a lever, play a clip, teleport or play an
 * idle clip. Start copies what the clip needs from the blackboard and posts it, and Deactivate
 * writes the outcome into the world state. The effects in the traits serve the search alone, so
 * the real properties change only when a step is deactivated.
 */
#include "ai/actions/scripted_actions.h"

namespace fb {
namespace {

using enum E_PropKey;

// Since alwaysValid is set, a refused clip doesn't break the plan.
ActionTraits Scripted(const WorldStateProp& effect, int precedence = 0) {
  return {
      .cost = 1, .precedence = precedence, .interruptible = false, .alwaysValid = true, .gives = {effect}};
}

}  // namespace

void GOAPActionWeaponShow::Deactivate() { State.SetWSProperty(E_WEAPON_IN_HANDS, true); }

ActionTraits GOAPActionWeaponShow::Traits() const { return Scripted({E_WEAPON_IN_HANDS, true}, 90); }

void GOAPActionWeaponShow::Start() {
  Board.WeaponState = E_WeaponState::Ready;
  Post([](AgentActionWeaponShow& draw) { draw.Show = true; });
}

void GOAPActionWeaponHide::Deactivate() { State.SetWSProperty(E_WEAPON_IN_HANDS, false); }

ActionTraits GOAPActionWeaponHide::Traits() const { return Scripted({E_WEAPON_IN_HANDS, false}); }

void GOAPActionWeaponHide::Start() {
  // The blackboard changes at the start and E_WEAPON_IN_HANDS only at the end, so the two disagree
  // while the clip plays.
  Board.WeaponState = E_WeaponState::NotInHands;
  Post([](AgentActionWeaponShow& sheathe) { sheathe.Show = false; });
}

void GOAPActionUseLever::Deactivate() {
  Board.SetStop(false);
  State.SetWSProperty(E_USE_WORLD_OBJECT, false);
  State.SetWSProperty(E_AT_TARGET_POS, true);
  // Whichever goal has carried it out: a use order left pending refuses every later one.
  State.ClearOrder(AgentOrder::E_OrderType::E_USE);
}

ActionTraits GOAPActionUseLever::Traits() const {
  ActionTraits traits = Scripted({E_USE_WORLD_OBJECT, false});
  traits.cost = 2;
  // The hide step above gives the second need, so the search can place it before this one when the
  // weapon is drawn.
  traits.needs = {{E_AT_TARGET_POS, true}, {E_WEAPON_IN_HANDS, false}};
  return traits;
}

void GOAPActionUseLever::Start() {
  Post([this](AgentActionUseLever& use) {
    use.Interaction = Board.Interaction;
    use.InterObj = Board.InteractionObject;
  });
  // Held until Deactivate releases it.
  Board.SetStop(true);
}

void GOAPActionPlayAnim::Deactivate() { State.SetWSProperty(E_PLAY_ANIM, false); }

ActionTraits GOAPActionPlayAnim::Traits() const { return Scripted({E_PLAY_ANIM, false}); }

void GOAPActionPlayAnim::Start() {
  // Agent::PlayAnim stores the name and raises E_PLAY_ANIM, which Deactivate lowers again.
  Post([this](AgentActionPlayAnim& play) { play.AnimName = Board.DesiredAnimation; });
}

void GOAPActionTeleport::Deactivate() {
  State.SetWSProperty(E_TELEPORT, false);
  State.SetWSProperty(E_AT_TARGET_POS, true);
  Board.SetStop(false);
}

ActionTraits GOAPActionTeleport::Traits() const { return Scripted({E_TELEPORT, false}, 90); }

void GOAPActionTeleport::Start() {
  Post([this](AgentActionTeleport& teleport) {
    teleport.Teleport = Board.TeleportDestination;
    teleport.FadeGui = true;
  });
  Board.SetStop(true);
}

void GOAPActionIdleActionTount::Deactivate() { State.SetWSProperty(E_IDLING, true); }

ActionTraits GOAPActionIdleActionTount::Traits() const { return Scripted({E_IDLING, false}); }

void GOAPActionIdleActionTount::Start() {
  Board.WeaponState = E_WeaponState::Ready;
  // Nothing has to be filled in, so this uses the overload of Posted that takes no fill function.
  Action.Post(Board);
}

}  // namespace fb
