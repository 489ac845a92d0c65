// The goals that the player and the enemies share, and idling.
#pragma once

#include "ai/goals/tuned_goal.h"

namespace fb {

/// Draws the weapon.
class GOAPGoalAlert : public WatchingGoal {
 public:
  using WatchingGoal::WatchingGoal;

  void InitGoal() override;

 private:
  bool Applies() const override;
};

/// Sheathes the weapon, by a chance that is drawn once after each rest.
class GOAPGoalCalm : public WatchingGoal {
 public:
  using WatchingGoal::WatchingGoal;

  void InitGoal() override;
  float CalculateGoalRelevancy() override;

 private:
  bool Applies() const override;
};

class GOAPGoalUseWorldObject : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;

 private:
  bool Applies() const override;
};

class GOAPGoalPlayAnim : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;

 private:
  bool Applies() const override;
};

/// Taunts.
class GOAPGoalIdleAction : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;

 private:
  bool Applies() const override;
};

/// The one critical goal.
class GOAPGoalReactToDamage : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;

 private:
  bool Applies() const override;
};

}  // namespace fb
