// The goals that carry out the player's orders.
#pragma once

#include "ai/goals/tuned_goal.h"

namespace fb {

class GOAPGoalOrderAttack : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;
  // True when the plan has run out while an attack order stands, so the next blow gets a plan
  // without the goal ending first.
  bool ReplanRequired() const override;
  void Deactivate() override;

 private:
  bool Applies() const override;
};

class GOAPGoalOrderDodge : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;
  void Deactivate() override;

 private:
  bool Applies() const override;
  // A fixed value that does not follow the character's tuned dodge relevancy.
  float Urge() const override;
};

// Shares its tuning with GOAPGoalUseWorldObject, but is started by an order rather than by the
// E_USE_WORLD_OBJECT flag.
class GOAPGoalOrderUseWorldObject : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;
  void Deactivate() override;

 private:
  bool Applies() const override;
};

class GOAPGoalGoTo : public WatchingGoal {
 public:
  using WatchingGoal::WatchingGoal;

  void InitGoal() override;

 private:
  bool Applies() const override;
};

class GOAPGoalTeleport : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;

 private:
  bool Applies() const override;
};

}  // namespace fb
