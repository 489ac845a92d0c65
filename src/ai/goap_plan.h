#pragma once

#include <array>
#include <span>

#include "ai/goap_types.h"

namespace fb {

class Agent;
class GOAPAction;

/// Actions in the order in which they run.
class GOAPPlan {
 public:
  void PushBack(GOAPAction& action) { m_Actions.at(count_++) = &action; }
  std::span<GOAPAction* const> Steps() const { return {m_Actions.data(), count_}; }
  std::size_t NumberOfSteps() const { return count_; }
  std::size_t CurrentStepIndex() const { return CurrentStep; }
  bool IsDone() const { return CurrentStep >= count_; }
  /// Null when it is done.
  GOAPAction* CurrentAction() const { return IsDone() ? nullptr : m_Actions[CurrentStep]; }

  /// Both are false when the step that is due cannot start.
  bool Activate(Agent& ai);
  bool AdvancePlan();
  void Update();
  void Deactivate();

  bool IsPlanStepComplete() const;
  bool IsPlanStepInterruptible() const;
  bool IsPlanValid() const;

 private:
  bool StartStep();

  std::array<GOAPAction*, kGOAPActionCount> m_Actions{};
  std::size_t count_ = 0;
  std::size_t CurrentStep = 0;
  Agent* Owner = nullptr;
};

}  // namespace fb
