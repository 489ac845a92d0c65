/*
 * Checks the widgets shown during a level: portrait, wallet, action and skill buttons, pause and
 * death popups, the lever, the arena banner and the boss bar. Most tests start a level, change the
 * hero or the game through its own objects or through taps and keys, let frames run, and read the
 * widgets. Pausing, dying and pulling a lever also hide and return the controls, so many tests end
 * by asking whether Attack can be reached again.
 */
#include "game/camera/camera_behaviour.h"
#include "game/loadingscene.h"
#include "game/progression/api_database.h"
#include "game/progression/data_character_ingame.h"
#include "platform/render/camera.h"
#include "platform/storage/settings.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/popup.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/text.h"
#include "support/sights.h"
#include "ui/hud_test.h"
#include "ui/menus/currencies.h"
#include "ui/play/arena_ui.h"
#include "ui/play/health_boss_ui.h"
#include "ui/play/skill_countdown.h"
#include "ui/play/ui_character_ingame.h"
#include "ui/play/ui_controll_character.h"
#include "ui/play/ui_ingame.h"
#include "ui/play/ui_pause.h"

namespace fb {
namespace {

using PlayWidgets = test::HudTest;

TEST_F(PlayWidgets, ThePortraitFollowsHealthManaAndExperience) {
  StartLevel();
  const DataPlayer& stats = DataCharacterIngame::Instance()->m_DataCurrentCharacater;
  // Half and a quarter of the full values must show as bars of 0.5 and 0.25.
  Hero().BlackBoard.SetHealth(stats.m_Health / 2);
  Hero().BlackBoard.SetMana(stats.m_Mana / 4);
  EXPECT_FLOAT_EQ(Get<ProgressBar>("Portrait/Health").Value(), 0.5f);
  EXPECT_FLOAT_EQ(Get<ProgressBar>("Portrait/Mana").Value(), 0.25f);

  const auto& levels = APIDatabase::Instance()->m_DataLevelExp->m_listDataEXP;
  // Lands midway between two thresholds. If they were 100 and 300, it would add 200: past the
  // first, so level 2, with the bar half full.
  DataCharacterIngame::Instance()->AddEXP((levels[1].EXP + levels[2].EXP) / 2);
  EXPECT_EQ(Get<Text>("Badge/Level").text, "2");
  EXPECT_NEAR(Get<Image>("Experience").fillAmount, 0.5f, 0.02f);
  // This comes on top of what was gained before, so it overshoots the last threshold. The level
  // must stop at the last entry and the bar stay full.
  DataCharacterIngame::Instance()->AddEXP(levels.back().EXP);
  EXPECT_EQ(Get<Text>("Badge/Level").text, std::to_string(levels.back().lv));
  EXPECT_EQ(Get<Image>("Experience").fillAmount, 1);
}

TEST_F(PlayWidgets, TheWalletSavesAndShowsEveryChange) {
  StartLevel();
  Currencies::Instance()->AddGold(150);
  Currencies::Instance()->AddGem(-3);
  // The level starts with 2000 gold and no gems, as 2150 and -3 show. The gem balance may go below
  // zero.
  EXPECT_EQ(Settings::GetInt("GOlds"), 2150);
  EXPECT_EQ(Get<Text>("Wallet/Gold/Label").text, "2150");
  EXPECT_EQ(Get<Text>("Wallet/Gems/Label").text, "-3");
}

TEST_F(PlayWidgets, AttackAndRollActAsTheFingerOrKeyGoesDown) {
  StartLevel();
  // Waits at most 0.6 s for the motion to appear.
  const auto does = [&](E_MotionType motion) {
    return RunUntil([&] { return Hero().BlackBoard.MotionType == motion; }, 0.6f);
  };
  for (const auto& [button, key, motion] :
       {std::tuple{"Attack", Key::A, E_MotionType::Attack}, {"Roll", Key::R, E_MotionType::Roll}}) {
    // The finger stays down during the check, so an action that waited for the release would fail.
    FingerDown(MiddleOf(button));
    EXPECT_TRUE(does(motion)) << button;
    FingerUp(MiddleOf(button));
    // Lets the motion end, or the key's check could pass on the one that the finger started.
    RunSeconds(2);
    TapKey(key);
    EXPECT_TRUE(does(motion)) << button;
    RunSeconds(2);
  }
}

TEST_F(PlayWidgets, ASkillIsPaidForOnceAndCoolsDown) {
  StartLevel();
  const auto& skill = Get<SkillCountdown>("Skill1");
  const float mana = Hero().BlackBoard.Mana();
  // Key and button ask for the same skill one after the other, and the mana below shows that only
  // one request was paid.
  TapKey(Key::One);
  Tap("Skill1");
  ASSERT_TRUE(RunUntil([&] { return !skill.m_IsReady; }, 1));
  RunFrames();
  EXPECT_EQ(Hero().BlackBoard.Mana(), mana - skill.m_ManaCost);
  // One frame into the cooldown the label still rounds to the full number of seconds.
  EXPECT_EQ(skill.m_txtCountdown->text, std::to_string(std::lround(skill.m_BaseCountDownSkill)));
  // Using one skill blocks the other as well, though for less time: the block on Skill2 is gone
  // while Skill1 still has half a second left.
  EXPECT_EQ(Get<Image>("Skill2/Block").fillAmount, 1);

  RunSeconds(skill.m_BaseCountDownSkill - 0.5f);
  // Near its end the countdown shows tenths instead of whole seconds.
  EXPECT_EQ(skill.m_txtCountdown->text, "0.5");
  EXPECT_EQ(Get<Image>("Skill2/Block").fillAmount, 0);
  // Goes about 0.1 s past the end, when the label must be empty and not read zero.
  RunSeconds(0.6f);
  EXPECT_EQ(skill.m_txtCountdown->text, "");
  EXPECT_EQ(skill.m_ImageBlock->fillAmount, 0);
}

TEST_F(PlayWidgets, ASkillWithoutManaOnlyShowsTheNotice) {
  StartLevel();
  Hero().BlackBoard.SetMana(0);
  Tap("Skill2");
  EXPECT_TRUE(Find("NoMana").IsActive());
  // No skill may be remembered as the last one when the mana did not cover it.
  EXPECT_FALSE(UIControllCharacter::Instance()->m_lastSkill);
  RunSeconds(1.4f);
  EXPECT_FALSE(Find("NoMana").IsActive());
}

TEST_F(PlayWidgets, ADeadPlayersSkillButtonsDoNothing) {
  StartLevel();
  // The first tap has mana but no health, the second has neither. Death must be looked at before
  // mana, or the second tap would bring up the notice.
  Hero().BlackBoard.SetHealth(0);
  Tap("Skill1");
  Hero().BlackBoard.SetMana(0);
  Tap("Skill2");
  EXPECT_FALSE(UIControllCharacter::Instance()->m_lastSkill);
  EXPECT_FALSE(Hero().BlackBoard.Invulnerable);
  EXPECT_FALSE(Find("NoMana").IsActive());
}

TEST_F(PlayWidgets, TimeStandsStillWhileThePausePanelIsOpen) {
  StartLevel();
  TapKey(Key::Escape);
  // Lets the pause take hold before the clock is read.
  RunFrames(2);
  const float pausedAt = Time::SinceLevelLoad();
  // Frames go on running during the pause; only the level's own time stands still.
  RunSeconds(1);
  EXPECT_EQ(Time::SinceLevelLoad(), pausedAt);
  EXPECT_EQ(Get<Group>("Controls").alpha, 0);
  EXPECT_TRUE(Hero().BlackBoard.Invulnerable);

  TapKey(Key::Escape);
  RunSeconds(0.5f);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Hero().BlackBoard.Invulnerable);
  EXPECT_TRUE(Presses::CanReach(Find("Attack")));
}

// Time stops and starts in one frame, and the panel with its shade comes and goes with it.
TEST_F(PlayWidgets, ThePausePanelComesWholeAndGoesInTheFramesOfItsKey) {
  StartLevel();
  const SceneObject& panel = Find("PausePanel");
  // The second round shows that a panel that was closed comes back whole too.
  for (int pause = 0; pause < 2; ++pause) {
    TapKey(Key::Escape);
    RunFrames(1);
    const std::optional<Placement> drawn = Canvas::PlacementOf(panel);
    // The placement is optional, so the test must stop here if the panel is not drawn.
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->tint.a, 1);
    // The panel is 500 canvas units wide. Its full width in the first frame means that it does not
    // grow into place.
    EXPECT_FLOAT_EQ(drawn->ScreenBounds().width, 500 * drawn->pixelsPerUnit);
    TapKey(Key::Escape);
    RunFrames(1);
    EXPECT_FALSE(panel.IsActive());
  }
}

TEST_F(PlayWidgets, EveryExitFromThePausePanelLetsTimeRun) {
  // Each entry holds the message, the scene it must lead to and the value it must leave in the
  // upgrade flag. True and false alternate, so the third exit would fail if it kept the flag of
  // the second.
  for (const auto& [exit, scene, upgrade] : {std::tuple{"ExitGame", "loading", false},
                                             {"ChooseUpgrade", "loading", true},
                                             {"ExitArenaGame", "ScoreScreen", false},
                                             {"ChooseUpgradeArena", "ScoreScreen", true}}) {
    StartLevel();
    Tap("Pause");
    RunSeconds(0.3f);
    // The message goes straight to the Hud object, so story and arena exits can be tried in the
    // same level, whichever buttons the panel shows.
    Find("Hud").Send(exit);
    RunFrames(2);
    EXPECT_EQ(Scenes::CurrentName(), scene);
    EXPECT_EQ(Time::Scale(), 1) << exit;
    EXPECT_EQ(UIPause::m_isUgradeChoose, upgrade) << exit;
  }
}

TEST_F(PlayWidgets, TheReplayButtonRevivesThePlayerAndHidesItsPopup) {
  StartLevel();
  // The replay goes back to a checkpoint, so one has to be saved before the hero dies.
  Game::Instance->Save_Save();
  Hero().ReceiveEnviromentDamage(1e6f, kZero);
  ASSERT_TRUE(RunUntil([&] { return Presses::CanReach(Find("Replay")); }));
  Tap("Replay");
  RunSeconds(4);
  EXPECT_TRUE(Hero().IsAlive());
  EXPECT_FALSE(Find("DeathPopup").IsActive());
  EXPECT_TRUE(Presses::CanReach(Find("Attack")));
  // Hidden digits are left out of the text, so an empty string means that the overlay's money row
  // does not show.
  EXPECT_EQ(test::TextOf(Gui().GuiHud.SpriteMoneyNumbers), "");
  // The replay lent the shade's darkness to the fade; the next death has it back.
  const Popup& popup = *UIPause::Instance()->m_PopupDeath;
  Hero().ReceiveEnviromentDamage(1e6f, kZero);
  ASSERT_TRUE(RunUntil([&] { return Presses::CanReach(Find("Replay")); }));
  // The shade must be at 0.72 again on the second death, after the replay has changed it.
  EXPECT_FLOAT_EQ(popup.overlay.a, 0.72f);
}

// The message lies on the overlay, whose camera rests from the death until the replay: it is seen above the
// veil while the world goes dark, in the same pixels on every screen, and goes when the checkpoint comes
// back.
TEST_F(PlayWidgets, TheDeathMessageIsSeenFromTheReplayUntilTheCheckpointReturns) {
  for (const IVec2 screen : {IVec2(1280, 720), IVec2(1600, 720), IVec2(1024, 768)}) {
    SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
    options.device.screenSize = screen;
    StartLevel();
    Game::Instance->Save_Save();
    const SpriteGameUI& message = *Gui().Message.MessageSprite;
    // Being unhidden is not enough: the overlay's camera must be on as well.
    const auto seen = [&] { return !message.hidden() && CameraBehaviour::Instance->m_CameraUI->IsEnabled(); };
    Hero().ReceiveEnviromentDamage(1e6f, kZero);
    RunFrames(1);
    // The message is ready one frame after the death, but the resting camera keeps it out of
    // sight.
    EXPECT_FALSE(message.hidden());
    ASSERT_TRUE(RunUntil([&] {
      // Stands inside the condition, so it is checked each time RunUntil asks and not only at the
      // end.
      EXPECT_FALSE(seen());
      return Presses::CanReach(Find("Replay"));
    }));
    Tap("Replay");
    RunFrames(1);
    ASSERT_TRUE(seen());
    const Rect rect = test::ScreenRectOf(message);
    // The same numbers hold for all three screens, since the overlay is laid out in pixels and
    // does not grow with the screen.
    EXPECT_EQ(Vec4(rect.x, rect.y, rect.width, rect.height), Vec4(50, 206, 222, 52));
    // A smaller depth is nearer the eye, so the message is drawn over the fade.
    EXPECT_LT(test::DepthOf(message), test::DepthOf(*Gui().Fade));
    EXPECT_TRUE(RunUntil([&] { return Gui().currentAlpha == 1; }, 1.1f));
    // After full darkness the message has 0.2 s to go, and the hero must be alive by then.
    EXPECT_TRUE(RunUntil([&] { return !seen(); }, 0.2f));
    EXPECT_TRUE(Hero().IsAlive());
  }
}

TEST_F(PlayWidgets, TheLeverPanelTakesThePlaceOfTheControls) {
  StartLevel();
  for (const bool lever : {true, false}) {
    UIIngame::Instance()->ShowUILever(lever);
    // Leaves time for one set of controls to give way to the other before both are asked for.
    RunSeconds(2.5f);
    EXPECT_EQ(Presses::CanReach(Find("PullLever")), lever);
    // Compared with NE, so exactly one of PullLever and Attack can be reached in either state.
    EXPECT_NE(Presses::CanReach(Find("Attack")), lever);
  }
}

void ExpectControlsLargeEnough(const IVec2& screen) {
  for (const test::ControlSize& control : test::ControlsOnScreen()) {
    // The least size is a share of the screen's height, so it grows from 720 to 768 lines.
    EXPECT_GE(control.drawn, test::kLeastControlShare * static_cast<float>(screen.y)) << control.name;
  }
}

/// In every language: neither the prompt nor its words and icon may lie over anything else in view.
void ExpectCoversNothing(const SceneObject& prompt, const SceneObject& hero) {
  for (const std::string_view language : Localization::kLanguages) {
    Localization::SetCurrentLanguage(language);
    // Measured again for each language after the switch, so a prompt that changes its size with
    // its words is still judged correctly.
    const Rect rect = Presses::ScreenRect(prompt);
    for (const test::Sight& sight : test::SightsOnScreen(prompt, &hero)) {
      EXPECT_FALSE(test::Overlap(rect, sight.rect))
          << prompt.name << " covers " << sight.what << " in " << language;
    }
  }
  // The language outlives this call, so it is put back for the checks that follow.
  Localization::SetCurrentLanguage("English");
}

TEST_F(PlayWidgets, ControlsAreLargeAndThePromptsCoverNothingOnAnyScreen) {
  for (const IVec2 screen : {IVec2(1280, 720), IVec2(1600, 720), IVec2(1024, 768)}) {
    SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
    // Set before StartLevel, so that the level is laid out for this screen from the start.
    options.device.screenSize = screen;
    StartLevel();
    ExpectControlsLargeEnough(screen);
    // The chest's button comes up beside the controls, not in their place.
    Find("OpenChest").SetActive(true);
    RunSeconds(0.5f);
    ExpectCoversNothing(Find("OpenChest"), Hero().Object());
    Find("OpenChest").SetActive(false);
    UIPause::Instance()->PauseGame();
    RunSeconds(0.5f);
    // The pause panel's own buttons are now in view and must meet the same least size.
    ExpectControlsLargeEnough(screen);
    UIPause::Instance()->Resume();
    UIIngame::Instance()->ShowUILever(true);
    // The lever prompt needs time to replace the controls before its cover is measured.
    RunSeconds(2.5f);
    ExpectCoversNothing(Find("PullLever"), Hero().Object());
    // A pause taken while the lever waits brings the controls back under its panel.
    UIPause::Instance()->PauseGame();
    RunSeconds(0.5f);
    UIPause::Instance()->Resume();
    RunSeconds(0.5f);
    // After the pause the prompt must again be free of overlaps, with the controls put away once
    // more.
    ExpectCoversNothing(Find("PullLever"), Hero().Object());
  }
}

TEST_F(PlayWidgets, TheArenaAnnouncesWavesAndHandsOutTheControls) {
  StartLevel(E_GameType::Survival);
  ArenaUI& arena = *ArenaUI::Instance();
  EXPECT_EQ(Get<Text>("Rounds/Round/Label").text, "Round 1");
  EXPECT_TRUE(Presses::CanReach(Find("Attack")));
  arena.HidenControll();
  EXPECT_FALSE(Presses::CanReach(Find("Attack")));
  RunSeconds(0.5f);
  // The argument counts from zero, so 4 announces "Round 5".
  arena.UpdateStartRound(4);
  arena.ShowControll();
  EXPECT_EQ(Get<Text>("Banner/Label").text, "Round 5");
  EXPECT_TRUE(Find("Banner").IsActive());
  // The banner goes by itself within 1.1 s, and the controls stay within reach afterwards.
  RunSeconds(1.1f);
  EXPECT_FALSE(Find("Banner").IsActive());
  EXPECT_TRUE(Presses::CanReach(Find("Attack")));
  arena.UpdateStartRound(0);
  // Going back to the first round must not lower the saved best, which stays 5.
  EXPECT_EQ(Settings::GetInt("BestRoundArena"), 5);
}

TEST_F(PlayWidgets, ABossBarFollowsItsHealthAndGoesWithItsDeath) {
  StartLevel();
  Agent& boss = Spawn(E_EnemyType::MiniBoss01, {0, 0, 5});
  HealthBossUI& bar = *boss.m_HPBoss;
  for (const float share : {0.25f, 0.0f}) {
    boss.BlackBoard.SetHealth(boss.BlackBoard.MaxHealth * share);
    // The bar is refreshed by hand, because setting the health directly does not pass through a
    // hit.
    bar.UpdateBarHP();
    // A quarter is a power of two, so the share survives the multiplication and division exactly
    // and can be compared with EQ.
    EXPECT_EQ(bar.m_Fill->fillAmount, share);
    EXPECT_EQ(bar.m_HPBar->IsActive(), share > 0);
  }
}

TEST_F(PlayWidgets, EveryTextFitsInEveryLanguage) {
  // Story and arena are both started, so the texts are measured in the state that each mode gives
  // them.
  for (const E_GameType type : {E_GameType::SinglePlayer, E_GameType::Survival}) {
    StartLevel(type);
    // Turns on every panel and popup under Hud at once, so texts that are normally hidden are
    // measured as well.
    Find("Hud").SetActiveWithChildren(true);
    for (const std::string_view language : Localization::kLanguages) {
      Localization::SetCurrentLanguage(language);
      for (const auto& text : Find("Hud").GetAllInChildren<Text>()) {
        EXPECT_FALSE(text->Overflows() || text->LacksGlyph()) << text->Shown();
      }
    }
  }
}

}  // namespace
}  // namespace fb
