#pragma once

#include "ai/goap_types.h"
#include "ai/world_state.h"

namespace fb {

/// A step that plans are made of. A character owns one of each kind it knows, and every plan reuses it.
class GOAPAction {
 public:
  GOAPAction(E_GOAPAction type, Agent& owner) : Type(type), Owner(owner) {}
  virtual ~GOAPAction() = default;

  /// Fills in what the search needs to know.
  virtual void InitAction() = 0;
  virtual void Update() {}
  /// What it needs beyond the world state; asked in the search and again when the step starts.
  virtual bool ValidateContextPreconditions(const Agent& /*ai*/) const { return true; }
  /// False drops the plan.
  virtual bool ValidateAction() const { return true; }
  virtual bool IsActionComplete() const { return false; }
  virtual void Activate() {}
  /// Whether it was completed or aborted.
  virtual void Deactivate() {}

  /// Counts whatever the goal wants of the keys that this action sets as achieved.
  void SolvePlanWSVariable(WorldState& current, const WorldState& goal) const {
    WorldEffects.ForEach(
        [&](const WorldStateProp& effect) { current.SetWSProperty(goal.GetWSProperty(effect.PropKey)); });
  }
  void SetPlanWSPreconditions(WorldState& goal) const { goal.Apply(WorldPreconditions); }
  void ApplyWSEffects(WorldState& state) const { state.Apply(WorldEffects); }
  bool ValidateWSEffects(const WorldState& state) const { return WorldEffects.IsSatisfiedBy(state); }
  bool ValidateWSPreconditions(const WorldState& state) const {
    return WorldPreconditions.IsSatisfiedBy(state);
  }

  WorldState WorldPreconditions;
  WorldState WorldEffects;
  float Cost = 0;
  /// Of equally cheap steps the search tries the higher one first.
  int Precedence = 0;
  /// A more relevant goal may take over while this step runs. A critical one always may.
  bool Interruptible = true;
  const E_GOAPAction Type;
  Agent& Owner;
};

}  // namespace fb
