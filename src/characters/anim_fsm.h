#pragma once

#include <memory>
#include <span>
#include <vector>

#include "characters/states/anim_state.h"

namespace fb {

enum class E_AnimFSMTypes {
  Player,
  Archer,
  Swordsman,
  Peasant,
  DoubleSwordsman,
  Musketeer,
  MiniBoss01,
  MiniBoss02,
  Boss01,
  Boss02,
  Boss03,
  BossDirize
};

/// One state of a machine, and the actions that lead into it.
struct AnimStateRow {
  std::unique_ptr<AnimState> (*make)(Animator&, Agent&);
  bool (*takes)(const AgentAction&);
};

/// The states of each kind of character, idle first. Empty for a value that is no kind.
std::span<const AnimStateRow> MachineOf(E_AnimFSMTypes type);

/// A character's animation states, one of which is current. When it has finished, idle takes over.
class AnimFSM {
 public:
  AnimFSM(std::span<const AnimStateRow> rows, Animator& animEngine, Agent& owner);

  void Initialize();
  /// Offers the action to the current state, or else switches at once to the state that carries it out.
  void DoAction(AgentAction& action);
  void UpdateAnimStates();
  /// Ends every state that is running.
  void Reset();

  std::vector<std::unique_ptr<AnimState>> AnimStates;
  AnimState* CurrentAnimState = nullptr;
  AnimState* DefaultAnimState = nullptr;

 private:
  void ProgressToNextStage(AnimState& next, AgentAction& action);

  std::span<const AnimStateRow> rows_;
};

}  // namespace fb
