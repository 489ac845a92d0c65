/*
 * Plays a mission by itself with a steering stick and named buttons, until the caller has seen
 * enough. On each beat Act does the first thing that applies: press a waiting button, replay after
 * a death, pursue an objective when no enemy lives, let itself be killed if the plan asks for it,
 * go for casks, or fight. Pursue and Approach share one path, which FollowPath walks. Ages, health
 * and counts are kept from beat to beat, and the run is told of each step forward.
 */
#include "playtest/bot.h"

#include <algorithm>

#include "ai/agent.h"
#include "ai/agent_action.h"
#include "ai/goap_goal.h"
#include "characters/player/component_player.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/zones/game_zone_baze.h"
#include "game/zones/spawn_zone.h"
#include "platform/scene/world.h"
#include "playtest/path_finder.h"
#include "ui/play/skill_countdown.h"

namespace fb::playtest {
namespace {

/// The bot looks and decides once a beat.
constexpr float kBeat = 0.1f;
// In beats of 0.1 seconds: a tap every 0.2 seconds, a dodge 0.3 seconds after a threat appears,
// and a new choice of objective every second.
constexpr int kBeatsATap = 2, kBeatsToReact = 3, kBeatsAPath = 10;
constexpr float kShareOfWindUpsSeen = 0.6f;
/// Metres.
constexpr float kStrikeRange = 2.4f, kThreatRange = 3.5f, kWaypointReach = 0.7f;
/// How far beyond a whirling enemy's reach the bot stays while it whirls.
constexpr float kWhirlClearance = 1.5f;

Agent& Hero() { return Player::Instance->Agent(); }

Vec3 WayTo(const Vec3& place) { return Flat(place - Hero().Position()); }

float DistanceTo(const Ref<Agent>& enemy) { return Length(WayTo(enemy->Position())); }

// The nearest enemy comes first, which callers rely on when they take front(). The list is a copy,
// so dropping the dead leaves the zone's own list as it was.
std::vector<Ref<Agent>> LiveEnemies() {
  std::vector<Ref<Agent>> enemies = Mission::Instance->CurrentGameZone->Enemies;
  std::erase_if(enemies, [](const Ref<Agent>& enemy) { return !enemy->IsAlive(); });
  std::ranges::stable_sort(enemies, {}, DistanceTo);
  return enemies;
}

/// Whirls and rolling charges are plain to see, and no blow stops them.
bool IsThreat(const Ref<Agent>& enemy) {
  const BlackBoard& board = enemy->BlackBoard;
  const AgentActionAttack* attack = board.ActionGetAttackAction();
  // An attack is a threat only until its phase is done; after that there is nothing left to dodge.
  const bool windsUp = attack && !attack->AttackPhaseDone;
  return (windsUp || board.ActionOf<AgentActionAttackWhirl>() || board.ActionOf<AgentActionAttackRoll>()) &&
         DistanceTo(enemy) < kThreatRange;
}

/// A whirl homes on the player at walking pace, so the way out is to walk off; a rolling charge runs
/// straight, and the roll aside is the way out of that.
bool IsTooCloseAWhirl(const Ref<Agent>& enemy) {
  return enemy->BlackBoard.ActionOf<AgentActionAttackWhirl>() &&
         DistanceTo(enemy) < enemy->BlackBoard.WeaponRange + kWhirlClearance;
}

bool TryASkill() {
  for (const Ref<SkillCountdown>& skill : World::FindAll<SkillCountdown>()) {
    const bool ready = skill->m_IsReady && skill->m_ManaCost <= Hero().BlackBoard.Mana();
    if (ready && Hands::TryTap(EnumName(skill->m_TypeSkill))) return true;
  }
  return false;
}

}  // namespace

void Bot::Play(const std::function<bool()>& enough) {
  const Ref<Mission> mission = Mission::Instance;
  // The caller's condition is asked before each beat, and beats are counted even while there is no
  // zone or player to act on.
  for (; mission && !enough(); ++beat_) {
    if (mission->CurrentGameZone && Player::Instance) Act();
    run_.Wait(kBeat);
  }
  hands_.Steer(kZero);
}

void Bot::Act() {
  if (Hands::Reachable("Collect")) return hands_.Press("Collect");
  if (Hands::Reachable("PullLever")) return hands_.Press("PullLever");
  if (!Hero().IsAlive()) return Replay();
  const std::vector<Ref<Agent>> enemies = LiveEnemies();
  // Comes before the check for an empty list, so that the blow that fells the last enemy is noted
  // and the count of blows starts again.
  WatchFight(enemies);
  if (enemies.empty()) return Pursue(Objectives()) ? void() : hands_.Steer(kZero);
  if (run_.plan.standStill || OwesADeath()) return Surrender(*enemies.front());
  if (!Pursue(CasksBelow(0.35f))) Fight(enemies);
}

void Bot::WatchFight(const std::vector<Ref<Agent>>& enemies) {
  float health = 0;
  for (const Ref<Agent>& enemy : enemies) health += enemy->BlackBoard.Health();
  // The total is stored on every call, so newcomers only raise the mark to compare with: a fall
  // from 100 to 80 is a blow, a rise from 80 to 180 is not.
  if (health >= std::exchange(enemyHealth_, health)) return;
  run_.NoteProgress("landing a blow");
  const int wave = Game::Instance->CurrentSurvivalRound + 1;
  const bool arena = Game::Instance->GameType == E_GameType::Survival;
  // Equality makes this happen once, at the third blow, until the count is reset when no enemy is
  // left.
  if (++blows_ == 3)
    run_.Shoot(arena ? fmt::format("wave{}", wave) : Mission::Instance->m_curentZoneSpawnt->Object().name);
  if (enemies.empty()) blows_ = 0;
}

bool Bot::OwesADeath() const {
  return diesInEveryZone && !zonesDiedIn_.contains(Mission::Instance->GameZoneIndex());
}

void Bot::Surrender(const Agent& nearest) {
  const Vec3 way = WayTo(nearest.Position());
  // Walks up to the nearest enemy until within its threat range and then waits for the blow; under
  // standStill it does not walk at all.
  hands_.Steer(Length(way) > kThreatRange && !run_.plan.standStill ? way : kZero);
  // Armour can take all of a plain blow and a dodge all of a great one, while the fighter heals: a blow
  // that lands and leaves him reeling moves him towards his death as well as one that wounds.
  const float health = Hero().BlackBoard.Health();
  const GOAPGoal* goal = Hero().CurrentGOAPGoal();
  const bool reeling = goal && goal->GoalType == E_GOAPGoals::E_REACT_TO_DAMAGE;
  // True only on the beat when the reeling begins, so one long reel counts as one blow. The
  // exchange stands first to be carried out on every call, as does the one for health below.
  const bool struck = !std::exchange(reeling_, reeling) && reeling;
  if (health < std::exchange(ownHealth_, health) || struck) run_.NoteProgress("taking a blow");
}

void Bot::Replay() {
  hands_.Steer(kZero);
  if (!Hands::Reachable("Replay")) return;
  // Noted before the button is pressed, while the mission still stands in the zone of the death.
  // From then on OwesADeath is false for this zone.
  zonesDiedIn_.insert(Mission::Instance->GameZoneIndex());
  triedSinceDeath_.clear();
  hands_.Press("Replay");
  run_.WaitUntil([] { return Hero().IsAlive(); });
  // The objective and its path belong to the place where the hero died, so a new one must be
  // chosen.
  objective_ = {};
}

void Bot::Fight(const std::vector<Ref<Agent>>& enemies) {
  if (Dodge(enemies) || KeepClearOfWhirls(enemies)) return;
  const Vec3 target = enemies.front()->Position();
  if (Length(WayTo(target)) > kStrikeRange) return Approach(target);
  hands_.Steer(WayTo(target));
  // On every second beat a skill is tried first, and the plain attack is tapped only when no skill
  // was.
  if (beat_ % kBeatsATap == 0 && (Hero().m_Skilled || !TryASkill())) Hands::TryTap("Attack");
}

bool Bot::Dodge(const std::vector<Ref<Agent>>& enemies) {
  const auto threat = std::ranges::find_if(enemies, IsThreat);
  threatAge_ = threat == enemies.end() ? 0 : threatAge_ + 1;
  // The age passes this value once for an unbroken threat, so there is one draw and no second
  // chance: about six in ten are dodged. The age falls back to 0 as soon as no enemy threatens.
  if (threatAge_ != kBeatsToReact || run_.whim.Float(0, 1) > kShareOfWindUpsSeen) return false;
  // The cross product with the up axis is at right angles to the line to the enemy, so the roll
  // goes aside.
  hands_.Steer(Cross(WayTo((*threat)->Position()), kUp));
  return Hands::TryTap("Roll");
}

bool Bot::KeepClearOfWhirls(const std::vector<Ref<Agent>>& enemies) {
  const auto whirl = std::ranges::find_if(enemies, IsTooCloseAWhirl);
  if (whirl == enemies.end()) return false;
  hands_.Steer(-WayTo((*whirl)->Position()));
  return true;
}

// A player squeezed between two things, with no way from there, walks round what is in the way.
void Bot::Approach(const Vec3& place) {
  // The path may end 1.7 metres from the target. Stopping up to 0.7 metres short of its last point
  // still leaves the target within the strike range of 2.4.
  path_ = FindPath(Hero().Position(), place, kStrikeRange - kWaypointReach);
  if (!path_.empty()) return FollowPath();
  const Turn turn = TurnAside(Hero().Position(), WayTo(place), side_);
  // Remembered for the next beat, so the walk round an obstacle can keep to the side it began
  // with.
  side_ = turn.side;
  hands_.Steer(turn.way);
}

bool Bot::Pursue(const std::vector<Objective>& objectives) {
  const bool stands = std::ranges::count(objectives, objective_.object, &Objective::object) > 0;
  // Chooses anew on every tenth beat, or at once when the held objective is no longer on offer. An
  // empty list also leads there, because Choose then clears the objective.
  if (objectives.empty() || beat_ % kBeatsAPath == 0 || (objective_.object && !stands)) Choose(objectives);
  if (!objective_.object) return false;
  const bool arrived = Length(WayTo(objective_.place)) <= objective_.reach + 0.2f;
  // FollowPath needs a path that is not empty. Choose keeps that rule by holding an objective only
  // together with a path to it.
  arrived ? hands_.Steer(kZero) : FollowPath();
  if (arrived && objective_.button && beat_ % kBeatsATap == 0) Hands::TryTap(objective_.button);
  return true;
}

// The order of the list is the order of preference: the first objective with a way to it is taken,
// and if none has one, no objective is held.
void Bot::Choose(const std::vector<Objective>& objectives) {
  objective_ = {};
  for (const Objective& objective : objectives) {
    path_ = FindPath(Hero().Position(), objective.place, objective.reach);
    if (path_.empty()) continue;
    objective_ = objective;
    // Only the first time since the last death counts as progress, so a bot that wavers between
    // two objectives does not seem to get on.
    if (triedSinceDeath_.insert(objective.object->Path()).second)
      run_.NoteProgress("heading for " + objective.object->Path());
    return;
  }
}

// The last waypoint is never dropped, so there is still a point to steer to once the others are
// reached.
void Bot::FollowPath() {
  while (path_.size() > 1 && Length(WayTo(path_.front())) < kWaypointReach) path_.pop_front();
  hands_.Steer(WayTo(path_.front()));
}

}  // namespace fb::playtest
