/*
 * Starts single fights in the small story level and follows them through their spawning states.
 * StartFight merges SpawnZone fields into the level and teleports the hero into the fight, which
 * sets it off. The tests then let time pass or kill chosen enemies, and compare the fight's enemy
 * count and State.
 */
#include "game/zones/spawn_zone.h"

#include "game/small_level_test.h"
#include "game/zones/game_zone.h"
#include "platform/storage/settings.h"

namespace fb {
namespace {

using State = SpawnZone::E_State;

class SpawnZoneTest : public test::SmallLevelTest {
 protected:
  // Doubled braces are fmt's escape for single ones, so the fields "SpawnPoints: []" become
  // "First: {children: {Fight: {SpawnZone: {SpawnPoints: []}}}}". Empty fields leave the level's
  // fight as it is.
  SpawnZone& StartFight(std::string_view fields) {
    StartLevel("story", fmt::format("First: {{children: {{Fight: {{SpawnZone: {{{}}}}}}}}}", fields));
    PutHeroAt("First/Fight");
    return Get<SpawnZone>("First/Fight");
  }
};

TEST_F(SpawnZoneTest, WithoutRoundsEveryPointOfTheDifficultyGivesOneEnemy) {
  for (const auto& [difficulty, count] :
       {std::pair{E_GameDifficulty::Easy, 1}, {E_GameDifficulty::Normal, 2}, {E_GameDifficulty::Hard, 3}}) {
    // Set before the level loads, so that the fight starts under this difficulty.
    TheGame().GameDifficulty = difficulty;
    const SpawnZone& fight = StartFight("");
    ASSERT_TRUE(RunUntil([&] { return fight.State == State::E_IN_PROGRESS; }));
    EXPECT_EQ(fight.GetEnemyCount(), count);
    EXPECT_EQ(std::ssize(Enemies()), count);
  }
}

TEST_F(SpawnZoneTest, ARoundWaitsForTheEarlierEnemiesToThinOutButNotForEver) {
  const SpawnZone& fight = StartFight(R"(SpawnRounds: [
      {Spawns: [{EnemyType: Peasant_Easy}, {EnemyType: Peasant_Easy}]},
      {SpawnDelay: 3, MinEnemiesFomLastRound: 1, Spawns: {EnemyType: Peasant_Easy}},
      {SpawnDelay: 60, MinEnemiesFomLastRound: 2, Spawns: {EnemyType: Peasant_Easy}}])");
  // Both first enemies live, more than the 1 that round two asks for, so it waits for its delay of
  // 3 s. It then comes in spite of them, making 2 + 1 = 3.
  RunSeconds(3);
  EXPECT_EQ(fight.GetEnemyCount(), 2);
  RunSeconds(2);
  EXPECT_EQ(fight.GetEnemyCount(), 3);
  EXPECT_EQ(fight.State, State::E_SPAWNING_ENEMIES);
  // Leaves 2 alive, which meets round three's limit long before its 60 s are over. Its enemy
  // brings the count back to 3, and with no rounds left the state moves on.
  Kill(*fight.GetEnemy(0));
  RunSeconds(0.8f);
  EXPECT_EQ(fight.GetEnemyCount(), 3);
  EXPECT_EQ(fight.State, State::E_IN_PROGRESS);
}

TEST_F(SpawnZoneTest, TheKeyEnemysDeathDropsTheRemainingRounds) {
  const SpawnZone& fight = StartFight(R"(SpawnRounds: [
      {Spawns: {EnemyType: Peasant_Easy, WhenKilledStopSpawn: true}},
      {SpawnDelay: 60, Spawns: {EnemyType: Peasant_Easy}}])");
  RunSeconds(1);
  Kill(*fight.GetEnemy(0));
  RunSeconds(0.7f);
  // The second round was still waiting, yet the fight is over: nobody is alive and nothing more
  // will come.
  EXPECT_EQ(fight.State, State::E_FINISHED);
}

TEST_F(SpawnZoneTest, ASpawnWithoutAPointIsSkipped) {
  // The list of points is empty, so the first spawn has nowhere to go and logs the error. The
  // second names its own point and still arrives.
  const SpawnZone& fight = StartFight(R"(SpawnPoints: [], SpawnRounds: {Spawns: [
      {EnemyType: Peasant_Easy}, {EnemyType: Peasant_Easy, SpawnPoint: Far}]})");
  RunSeconds(1);
  EXPECT_EQ(Logged(LogLevel::Error, "no spawn point"), 1);
  EXPECT_EQ(fight.GetEnemyCount(), 1);
  EXPECT_EQ(fight.State, State::E_IN_PROGRESS);
}

TEST_F(SpawnZoneTest, AFreePointSevenUnitsFromThePlayerIsBest) {
  const SpawnZone& fight = StartFight("");
  const auto chosen = [&] { return fight.GetAvailableSpawnPoint(fight.SpawnPoints)->Object().name; };
  EXPECT_EQ(chosen(), "Best");
  Agent& enemy = *TheMission().GetHuman(E_EnemyType::Peasant_Easy, Find("First/Best"))->Get<Agent>();
  enemy.PrepareForStart();
  // An enemy now stands on the best point and is known to the zone, so the choice falls to the
  // next one.
  TheMission().CurrentGameZone->AddEnemy(enemy);
  EXPECT_EQ(chosen(), "Near");
}

TEST_F(SpawnZoneTest, AFightReachedPastItsZonesVolumeEntersTheZoneFirst) {
  StartLevel("story");
  TheMission().UnlockNextGameZone();
  // Teleports straight to the fight, so the hero never walks in through the zone's volume.
  PutHeroAt("Second/Fight");
  EXPECT_EQ(TheMission().CurrentGameZone, &Get<GameZone>("Second"));
  EXPECT_EQ(Settings::GetInt("ChapterOnlyGameZone"), 1);
  EXPECT_TRUE(RunUntil([] { return !Enemies().empty(); }));
}

}  // namespace
}  // namespace fb
