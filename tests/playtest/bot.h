#pragma once

#include <deque>
#include <set>

#include "playtest/hands.h"
#include "playtest/objectives.h"

namespace fb {
class Agent;
}

namespace fb::playtest {

/// Plays one play scene as a decent player would, with a human's pace and a human's lapses.
class Bot {
 public:
  Bot(Playthrough& run, Hands& hands) : run_(run), hands_(hands) {}

  /// Until the scene ends, or `enough` holds.
  void Play(const std::function<bool()>& enough = [] { return false; });

  /// Lets the enemies win once in every zone.
  bool diesInEveryZone = false;

 private:
  void Act();
  void WatchFight(const std::vector<Ref<Agent>>& enemies);
  bool OwesADeath() const;
  void Surrender(const Agent& nearest);
  void Replay();

  void Fight(const std::vector<Ref<Agent>>& enemies);
  bool Dodge(const std::vector<Ref<Agent>>& enemies);
  /// Walks away from a whirling enemy until it has spent itself.
  bool KeepClearOfWhirls(const std::vector<Ref<Agent>>& enemies);
  void Approach(const Vec3& place);

  /// Heads for the first that has a way to it; false when none has.
  bool Pursue(const std::vector<Objective>& objectives);
  void Choose(const std::vector<Objective>& objectives);
  void FollowPath();

  Playthrough& run_;
  Hands& hands_;
  long beat_ = 0;
  Objective objective_;
  std::deque<Vec3> path_;
  /// The side to which it last turned aside from something in its way.
  int side_ = 1;
  std::set<std::string> triedSinceDeath_;
  float enemyHealth_ = 0, ownHealth_ = 0;
  /// Whether the fighter was reeling from a blow at the last beat.
  bool reeling_ = false;
  int blows_ = 0;
  /// Beats for which an enemy within reach has been winding up.
  int threatAge_ = 0;
  std::set<int> zonesDiedIn_;
};

}  // namespace fb::playtest
