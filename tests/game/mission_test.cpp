/*
 * Plays the two-zone "story" level through the mission: entering zones, winning fights, leaving by
 * the exit, replaying after a death, and the services that a mission offers, such as cached
 * enemies, music, floating texts and the player's stats. State that decides how a level begins,
 * such as the saved zone, experience and worn items, is set before StartLevel(), which reads it.
 * Afterwards the tests move the hero, let time run and look at the scene's objects.
 */
#include "characters/effects/floating_text.h"
#include "characters/interactive/character_move_target_lever.h"
#include "game/camera/camera_behaviour.h"
#include "game/pooling_manager.h"
#include "game/progression/api_database.h"
#include "game/progression/data_character_ingame.h"
#include "game/small_level_test.h"
#include "game/sound_data_manager.h"
#include "game/zones/game_zone.h"
#include "game/zones/spawn_zone.h"
#include "platform/audio/audio_source.h"
#include "platform/render/world_text.h"
#include "platform/storage/settings.h"
#include "ui/play/ui_ingame.h"

namespace fb {
namespace {

class MissionTest : public test::SmallLevelTest {
 protected:
  static float DistanceTo(std::string_view place) {
    return Distance(Hero().Position(), Find(place).Position());
  }
};

TEST_F(MissionTest, StartsInTheSavedZoneOrElseInTheFirst) {
  // The level has two zones, so 1 is the last valid index; 2 and -1 lie just outside and both fall
  // back to the first zone.
  for (const auto& [saved, inSecond] : {std::pair{1, true}, {2, false}, {-1, false}}) {
    TheGame().CurrentGameZone = saved;
    StartLevel("story");
    EXPECT_EQ(Find("First").IsActive(), !inSecond) << saved;
    EXPECT_EQ(Find("Second").IsActive(), inSecond) << saved;
    EXPECT_LT(DistanceTo(inSecond ? "Second/Start" : "First/Start"), 0.2f) << saved;
  }
  EXPECT_EQ(Settings::GetInt("Unlock"), 2);
}

TEST_F(MissionTest, WinningEveryZoneLeadsThroughTheExitToTheScoreScreen) {
  TheGame().GameType = E_GameType::SinglePlayer;
  StartLevel("story");
  // The exit of a zone that has not opened is neither seen nor taken.
  EXPECT_FALSE(Find("Exit").IsActive());
  PutHeroAt("Exit");
  EXPECT_FALSE(Hero().BlackBoard.Stop());
  PutHeroAt("First/Fight");
  // Winning opens the next zone while the hero still stands in the first; only stepping into the
  // second closes the first and stores 1 as the zone to resume.
  ASSERT_TRUE(FightUntil([] { return Find("Second").IsActive(); }));
  PutHeroAt("Second/Start");
  EXPECT_FALSE(Find("First").IsActive());
  EXPECT_FALSE(Find("Exit").IsActive());
  EXPECT_EQ(Settings::GetInt("SinglePlayerGameZone"), 1);

  PutHeroAt("Second/Fight");
  ASSERT_TRUE(FightUntil([] { return Find("Exit").IsActive(); }));
  PutHeroAt("Exit");
  EXPECT_TRUE(Hero().BlackBoard.Stop());
  ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "ScoreScreen"; }, 2.2f));
  EXPECT_EQ(TheGame().NextLevelToLoad, "Comics08");
  // A finished story leaves no checkpoint behind.
  EXPECT_FALSE(Game::IsResumePossible(E_GameType::SinglePlayer));
}

TEST_F(MissionTest, TheReplayRestartsTheFightAndUndoesAScriptedSequence) {
  StartLevel("story");
  PutHeroAt("First/Fight");
  ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }));
  // Stages what a scripted sequence leaves if the hero dies in its midst: a walk under way, a
  // hidden interface and a camera aimed elsewhere. The replay has to undo all three, or the player
  // would come back without control or view.
  CharacterMoveTargetLever& walk = CharacterMoveTargetLever::OfPlayer();
  walk.m_target = &Find("Second/Start");
  walk.m_startMove = true;
  walk.SetEnabled(true);
  UIIngame::Instance()->HideUI();
  CameraBehaviour::Instance->TargetTransform = &Find("Exit");
  Kill(Hero());
  ASSERT_TRUE(RunUntil([] { return Find("DeathPopup").IsActive(); }));

  TheMission().RelpayGame();
  RunSeconds(2);
  EXPECT_TRUE(Hero().IsAlive());
  EXPECT_LT(DistanceTo("First/Start"), 0.2f);
  EXPECT_TRUE(Enemies().empty());
  EXPECT_EQ(Get<SpawnZone>("First/Fight").State, SpawnZone::E_State::E_WAITING_FOR_START);
  EXPECT_FALSE(walk.IsEnabled());
  EXPECT_TRUE(Find("Attack").IsActive());
  EXPECT_EQ(CameraBehaviour::Instance->TargetTransform, &Hero().Object());
}

TEST_F(MissionTest, ACacheNeverGrowsAndRestsWhatComesBack) {
  StartLevel("story");
  // The cache holds four of this kind: one taken here and three in the loop, so the fifth request
  // gets nothing. It does not make a new body when it runs out, and a kind that the level did not
  // cache is refused too.
  const auto take = [] { return TheMission().GetHuman(E_EnemyType::Peasant_Easy, Find("First/Near")); };
  const Ref<SceneObject> first = take();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(take());
  EXPECT_FALSE(take());
  EXPECT_FALSE(TheMission().GetHuman(E_EnemyType::Bowman, Find("First/Near")));
  TheMission().ReturnHuman(*first);
  EXPECT_FALSE(first->IsActive());
  // A returned body is switched off at once but rests before it is handed out again: still refused
  // after 0.4 s, given after 0.6 s.
  RunSeconds(0.4f);
  EXPECT_FALSE(take());
  RunSeconds(0.2f);
  EXPECT_EQ(take(), first);
}

TEST_F(MissionTest, NewMusicTakesOverFromAFadeOut) {
  StartLevel("story");
  RunSeconds(1);
  const AudioSource& music = *TheMission().Music;
  EXPECT_EQ(music.clip, SoundDataManager::Instance->CalmMusic);
  TheMission().FadeOutMusic(2);
  RunSeconds(1);
  // One second into a two-second fade, half of the volume is left.
  EXPECT_NEAR(music.volume, SoundDataManager::Instance->CalmMusicVolume / 2, 0.01f);
  // The fade still has a second to go. Were it not dropped, it would pull the new music down to
  // silence, so the volume is checked after its end.
  TheMission().PlayActionMusic();
  RunSeconds(2);
  EXPECT_TRUE(music.IsPlaying() && music.music);
  EXPECT_EQ(music.clip, SoundDataManager::Instance->ActionMusic);
  EXPECT_EQ(music.volume, SoundDataManager::Instance->ActionMusicVolume);
}

TEST_F(MissionTest, FloatingTextsAreWordedByKindAndReused) {
  StartLevel("story");
  PoolingManager& pools = *PoolingManager::Instance();
  const auto show = [&](float value, TypetextFloat kind) {
    return pools.PoolingDamageText(kZero, kNoRotation, value, kind).Get<FloatingText>();
  };
  const Ref<FloatingText> gold = show(25, TypetextFloat::Gold);
  EXPECT_EQ(gold->damageText->text, "+25");
  EXPECT_TRUE(gold->m_IconGold->IsActive());
  // The gold text is still showing, so a second one needs another object.
  EXPECT_NE(show(0, TypetextFloat::Avoid), gold);
  ASSERT_TRUE(RunUntil([&] { return !gold->Object().IsActive(); }));
  // Once hidden, the same object serves again and must shed its earlier look: 12.6 is rounded to
  // "13", without the plus sign and without the gold icon.
  EXPECT_EQ(show(12.6f, TypetextFloat::Damage), gold);
  EXPECT_EQ(gold->damageText->text, "13");
  EXPECT_FALSE(gold->m_IconGold->IsActive());
}

TEST_F(MissionTest, ThePlayerHasItsLevelsStatsAndThoseOfWhatItWears) {
  APIDatabase& database = *APIDatabase::Instance();
  // Exactly the experience at which level 3 begins.
  database.AddEXP(TypePlayer::Samurai, database.m_DataLevelExp->GetEXPCurrentLv(3));
  database.SaveDataItem(TypeItem::Hat,
                        {.m_playerEquip = TypePlayer::Samurai, .m_HealthItem = 40, .m_HealthRegenItem = 5});
  // Worn by another class, so its 7 health must not reach the Samurai.
  database.SaveDataItem(TypeItem::Shirt, {.m_playerEquip = TypePlayer::Warrior, .m_HealthItem = 7});
  const DataPlayer& row = *database.GetDataBasePlayer(TypePlayer::Samurai, 3);
  StartLevel("story");
  EXPECT_EQ(Hero().BlackBoard.Health(), row.m_Health + 40);
  Hero().BlackBoard.SetHealth(100);
  RunSeconds(3);
  // Three seconds bring two ticks, each worth the row's regeneration plus the hat's 5.
  EXPECT_FLOAT_EQ(Hero().BlackBoard.Health(), 100 + 2 * (row.m_HealthRegen + 5));
  Kill(Hero());
  // Regeneration must not bring back the dead: the same three seconds now add nothing.
  RunSeconds(3);
  EXPECT_EQ(Hero().BlackBoard.Health(), 0);
}

}  // namespace
}  // namespace fb
