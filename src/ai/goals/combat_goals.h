// How an enemy takes its place in a fight, attacks and defends itself.
#pragma once

#include "ai/goals/tuned_goal.h"

namespace fb {

// Makes room when an ally crowds it from the right and there is ground two metres to its left.
class GOAPGoalCombatMoveToLeft : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;

 private:
  bool Applies() const override;
};

class GOAPGoalCombatMoveToRight : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;

 private:
  bool Applies() const override;
};

class GOAPGoalCombatMoveForward : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;
  // Gives the plan up as soon as the target is nearer than 2 metres.
  bool IsPlanValid() const override;

 private:
  bool Applies() const override;
  // Grows by 0.2 for each metre beyond CombatRange, up to the maximum: at 6 metres with a range of
  // 4 it is 0.4.
  float Urge() const override;
};

/// Backs off in fear.
class GOAPGoalCombatMoveBackward : public WatchingGoal {
 public:
  using WatchingGoal::WatchingGoal;

  void InitGoal() override;

 private:
  bool Applies() const override;
  // Fear 80 with a maximum of 0.7 gives 0.56; lacking ground 4 metres behind halves that to 0.28.
  float Urge() const override;
  bool HasGroundBehind(float distance) const;
};

class GOAPGoalLookAtTarget : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;
  // Clears E_LOOKING_AT_TARGET first, because IsPlanValid holds only while it is false.
  bool Activate(const GOAPPlan& plan) override;
  bool IsPlanValid() const override;

 private:
  bool Applies() const override;
  float Urge() const override;

  Fact Query = Fact::QueryFor(E_EventTypes::EnemyLost);
};

/// Attacks when it is angry enough and no other enemy has just done so.
class GOAPGoalKillTarget : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;
  // Stamps the shared LastAttackTime, from which IsItsTurn counts the wait.
  bool Activate(const GOAPPlan& plan) override;

 private:
  bool Applies() const override;
  float Urge() const override;
  bool IsItsTurn() const;
  // The fuller of rage and berserk as a share of its maximum; a maximum of 0 counts as empty.
  float Aggression() const;
};

class GOAPGoalDodge : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;

 private:
  bool Applies() const override;
};

class GOAPGoalDoBlock : public TunedGoal {
 public:
  using TunedGoal::TunedGoal;

  void InitGoal() override;
  bool Activate(const GOAPPlan& plan) override;

 private:
  bool Applies() const override;
  float Urge() const override;
};

}  // namespace fb
