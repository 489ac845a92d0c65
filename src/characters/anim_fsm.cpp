/*
 * Decides which animation state a character is in. Constant tables pair each state with the
 * actions that lead into it, and MachineOf chooses a table by kind of character. An AnimFSM builds
 * one state object for each row and reuses it for as long as the machine lives. Actions go to the
 * current state first and cause a switch only if it declines them; finished states give way to
 * idle on the next update.
 */
#include "characters/anim_fsm.h"

#include <algorithm>
#include <array>

#include "characters/states/anim_state_attack_melee.h"
#include "characters/states/anim_state_blocking.h"
#include "characters/states/movement_states.h"
#include "characters/states/reaction_states.h"
#include "characters/states/scripted_states.h"
#include "characters/states/special_attack_states.h"

namespace fb {
namespace {

template <class State, class... Actions>
constexpr AnimStateRow Row() {
  // Lambdas without captures convert to plain function pointers, which lets the tables be
  // constants. The second one tests the action against each listed type, so the kPlayAnim row
  // accepts either of its two actions.
  return {[](Animator& animator, Agent& owner) -> std::unique_ptr<AnimState> {
            return std::make_unique<State>(animator, owner);
          },
          [](const AgentAction& action) { return ((action.Type == Actions::kType) || ...); }};
}

constexpr AnimStateRow kIdle = Row<AnimStateIdle, AgentActionWeaponShow>();
constexpr AnimStateRow kGoTo = Row<AnimStateGoTo, AgentActionGoTo>();
constexpr AnimStateRow kMove = Row<AnimStateMove, AgentActionMove>();
constexpr AnimStateRow kCombatMove = Row<AnimStateCombatMove, AgentActioCombatMove>();
constexpr AnimStateRow kRotate = Row<AnimStateRotate, AgentActionRotate>();
constexpr AnimStateRow kRoll = Row<AnimStateRoll, AgentActionRoll>();
constexpr AnimStateRow kMelee = Row<AnimStateAttackMelee, AgentActionAttack>();
// Takes the same action as kMelee. The search stops at the first match, so a table holds one or
// the other; the same goes for kInjury and kInjuryPhased.
constexpr AnimStateRow kBow = Row<AnimStateAttackBow, AgentActionAttack>();
constexpr AnimStateRow kAttackRoll = Row<AnimStateAttackRoll, AgentActionAttackRoll>();
constexpr AnimStateRow kWhirl = Row<AnimStateAttackWhirl, AgentActionAttackWhirl>();
constexpr AnimStateRow kBlock = Row<AnimStateBlocking, AgentActionBlock>();
constexpr AnimStateRow kUseLever = Row<AnimStateUseLever, AgentActionUseLever>();
constexpr AnimStateRow kTeleport = Row<AnimStateTeleport, AgentActionTeleport>();
constexpr AnimStateRow kPlayAnim = Row<AnimStatePlayAnim, AgentActionPlayAnim, AgentActionPlayIdleAnim>();
constexpr AnimStateRow kInjury = Row<AnimStateInjury, AgentActionInjury>();
constexpr AnimStateRow kInjuryPhased = Row<AnimStateInjuryPhased, AgentActionInjury>();
constexpr AnimStateRow kKnockdown = Row<AnimStateKnockdown, AgentActionKnockdown>();
constexpr AnimStateRow kDeath = Row<AnimStateDeath, AgentActionDeath>();

/// Every enemy's machine starts alike.
template <class... Rows>
constexpr auto Enemy(Rows... rows) {
  // Idle must stay in front, because the AnimFSM constructor makes the first row the default
  // state.
  return std::array{kIdle, kGoTo, kCombatMove, kRotate, rows...};
}

// An action with no row here, such as AgentActionBlock, has no effect unless the current state
// handles it itself.
constexpr std::array AnimFSMPlayer{kIdle,     kGoTo,     kMove,   kMelee, kRoll,
                                   kUseLever, kTeleport, kInjury, kDeath, kWhirl};
constexpr auto AnimFSMEnemyArcher = Enemy(kBow, kPlayAnim, kInjury, kKnockdown, kDeath);
constexpr auto AnimFSMEnemySwordsman = Enemy(kMelee, kPlayAnim, kInjury, kKnockdown, kDeath, kBlock);
constexpr auto AnimFSMEnemyPeasant = Enemy(kMelee, kPlayAnim, kInjury, kKnockdown, kDeath);
constexpr auto AnimFSMEnemyDoubleSwordsman = Enemy(kMelee, kPlayAnim, kInjury, kDeath, kKnockdown, kWhirl);
constexpr auto AnimFSMEnemyMiniBoss = Enemy(kMelee, kAttackRoll, kPlayAnim, kInjury, kBlock, kDeath);
constexpr auto AnimFSMEnemyBoss = Enemy(kMelee, kPlayAnim, kInjury, kBlock, kDeath);
constexpr auto AnimFSMEnemyBossDirize = Enemy(kMelee, kPlayAnim, kInjuryPhased, kBlock, kDeath);

}  // namespace

// The spans point at constants that last as long as the program, so a machine may keep its span.
std::span<const AnimStateRow> MachineOf(E_AnimFSMTypes type) {
  using enum E_AnimFSMTypes;
  switch (type) {
    case Player: return AnimFSMPlayer;
    case Archer: return AnimFSMEnemyArcher;
    case Swordsman: return AnimFSMEnemySwordsman;
    case Peasant: return AnimFSMEnemyPeasant;
    case DoubleSwordsman:
    case Musketeer: return AnimFSMEnemyDoubleSwordsman;
    case MiniBoss01:
    case MiniBoss02: return AnimFSMEnemyMiniBoss;
    case Boss01:
    case Boss02:
    case Boss03: return AnimFSMEnemyBoss;
    case BossDirize: return AnimFSMEnemyBossDirize;
  }
  // Reached only by a value outside the enumeration; AnimComponent takes the empty span as an
  // error.
  return {};
}

// Needs at least one row, as front() has no meaning on an empty list. States are stored in row
// order, so a row's index is also its state's index.
AnimFSM::AnimFSM(std::span<const AnimStateRow> rows, Animator& animEngine, Agent& owner) : rows_(rows) {
  for (const AnimStateRow& row : rows) AnimStates.push_back(row.make(animEngine, owner));
  CurrentAnimState = DefaultAnimState = AnimStates.front().get();
}

void AnimFSM::Initialize() {
  // The state left behind gets no OnDeactivate here; Reset is what ends running states.
  CurrentAnimState = DefaultAnimState;
  CurrentAnimState->OnActivate(nullptr);
}

void AnimFSM::DoAction(AgentAction& action) {
  // True means the current state has dealt with the action, so no switch follows.
  if (CurrentAnimState->HandleNewAction(action)) return;
  // For a swordsman, AgentActionBlock matches row 9, after the four shared rows and five of his
  // own, and so leads to AnimStates[9].
  const auto row = std::ranges::find_if(rows_, [&](const AnimStateRow& each) { return each.takes(action); });
  if (row != rows_.end())
    ProgressToNextStage(*AnimStates[static_cast<std::size_t>(row - rows_.begin())], action);
}

// The next state can be the current one, when it declined an action that its own row takes. It is
// then closed and activated afresh, so the old state must be shut down before the new one starts.
void AnimFSM::ProgressToNextStage(AnimState& next, AgentAction& action) {
  CurrentAnimState->Release();
  CurrentAnimState->OnDeactivate();
  CurrentAnimState = &next;
  next.OnActivate(&action);
}

void AnimFSM::UpdateAnimStates() {
  // Checked before Update, so idle is activated and updated in the same frame. A state that
  // finishes during its Update stays current until the next call. Idle gets no action here, unlike
  // a state entered through DoAction.
  if (CurrentAnimState->IsFinished()) {
    CurrentAnimState->OnDeactivate();
    CurrentAnimState = DefaultAnimState;
    CurrentAnimState->OnActivate(nullptr);
  }
  CurrentAnimState->Update();
}

void AnimFSM::Reset() {
  for (const auto& state : AnimStates) {
    // The current state is closed even if finished, since UpdateAnimStates has not yet done it.
    // Other finished states are skipped.
    if (state->IsFinished() && state.get() != CurrentAnimState) continue;
    state->OnDeactivate();
    // Marks the state as ended, so that the next UpdateAnimStates goes back to idle.
    state->SetFinished(true);
  }
}

}  // namespace fb
