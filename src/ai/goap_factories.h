#pragma once

#include <memory>

#include "ai/goap_action.h"
#include "ai/goap_goal.h"

namespace fb {

struct GOAPGoalFactory {
  /// Null for a kind that has no class.
  static std::unique_ptr<GOAPGoal> Create(E_GOAPGoals type, Agent& owner);
};

struct GOAPActionFactory {
  /// Null, after an error line, for a kind that has no class.
  static std::unique_ptr<GOAPAction> Create(E_GOAPAction type, Agent& owner);
};

}  // namespace fb
