/*
 * Plays the survival arena from a chosen wave to the end of the run. StartAtWave puts the game
 * type and wave index in place and loads the level; FightUntil then kills the enemies as they
 * come, so waves pass quickly. Progress shows in the dojo's State, the saved round and the
 * DeathPopup that closes a run.
 */
#include "game/zones/game_zone_dojo.h"

#include "game/fade_camera.h"
#include "game/progression/progression_types.h"
#include "game/small_level_test.h"
#include "platform/storage/settings.h"

namespace fb {
namespace {

using State = GameZoneDojo::E_State;

class ArenaTest : public test::SmallLevelTest {
 protected:
  // Type and wave are set before the load because the dojo picks its wave as it starts.
  GameZoneDojo& StartAtWave(int index) {
    TheGame().GameType = E_GameType::Survival;
    TheGame().CurrentSurvivalRound = index;
    StartLevel("arena");
    return Get<GameZoneDojo>("Dojo");
  }
};

TEST_F(ArenaTest, WavesFollowEachOtherWithACheckpointBetweenUntilTheRunEnds) {
  const GameZoneDojo& dojo = StartAtWave(0);
  // With the 0.3 s of StartLevel this makes 3.8 s, at which the hero is still held; the first
  // enemy's arrival must release him.
  RunSeconds(3.5f);
  EXPECT_TRUE(Hero().BlackBoard.Stop());
  ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }, 1));
  EXPECT_FALSE(Hero().BlackBoard.Stop());
  EXPECT_EQ(Enemies()[0]->BlackBoard.Health(), Enemies()[0]->GetdataEnemy(5).m_Health);

  ASSERT_TRUE(FightUntil([&] { return dojo.State == State::E_ROUND_DONE; }));
  // Wave 0 is done, so the checkpoint holds 1, the index of the wave to play next.
  EXPECT_EQ(Settings::GetInt("SurvivalSurvivalRound"), 1);
  EXPECT_TRUE(Game::IsResumePossible(E_GameType::Survival));
  ASSERT_TRUE(FightUntil([] { return Find("DeathPopup").IsActive(); }));
  EXPECT_EQ(TheGame().CurrentSurvivalRound, 2);
  EXPECT_FALSE(Game::IsResumePossible(E_GameType::Survival));
}

TEST_F(ArenaTest, StartsAtTheSavedWaveOrElseAtTheFirst) {
  // A saved 1 is played as it is, while 2 and -1 fall back to wave 0.
  for (const auto& [saved, played] : {std::pair{1, 1}, {2, 0}, {-1, 0}}) {
    const GameZoneDojo& dojo = StartAtWave(saved);
    EXPECT_TRUE(RunUntil([&dojo, wave = played] { return dojo.Rounds[wave].IsActive(); })) << saved;
  }
}

TEST_F(ArenaTest, ADeathBetweenWavesEndsTheWavesAndTheRunOnce) {
  const GameZoneDojo& dojo = StartAtWave(0);
  ASSERT_TRUE(FightUntil([&] { return dojo.State == State::E_ROUND_DONE; }));
  Kill(Hero());
  RunSeconds(1);
  // Asks for the end a second time, on top of the hero's death; it may be logged only once.
  TheMission().EndOfMission(true);
  RunSeconds(12);
  EXPECT_EQ(dojo.Rounds[1].RoundState(), DojoRound::E_RoundState::E_WAITING_FOR_START);
  EXPECT_EQ(Logged(LogLevel::Info, "end of survival"), 1);
  EXPECT_TRUE(Find("DeathPopup").IsActive());
}

TEST_F(ArenaTest, FadingOutCancelsAFadeIn) {
  LoadObjects("Veil: {Image: , FadeCameraArena: {m_fadeImage: .}}");
  FadeCameraArena& fade = Get<FadeCameraArena>("Veil");
  fade.FadeIn();
  // Lets the fade-in get under way, so that there is something to cancel.
  RunFrames(5);
  fade.FadeOut();
  EXPECT_TRUE(RunUntil([&] { return !fade.Object().IsActive(); }, 1));
}

}  // namespace
}  // namespace fb
