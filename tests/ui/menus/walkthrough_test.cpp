/*
 * Plays the first-start walkthrough by pressing its buttons in order, checks that nothing else
 * moves it on, and then covers the help pages and the loading screen's tips.
 */
#include "game/walkthrough/help_pages.h"
#include "game/walkthrough/master_tutorial.h"
#include "menu_test.h"
#include "platform/widgets/button.h"

namespace fb::test {
namespace {

using Walkthrough = MenuTest;

// The order counts: each button is pressed while its own step is the current one.
constexpr std::string_view kSteps[] = {"Fighters", "Samurai", "Skill1", "Inventory", "WeaponSlot", "Equip"};

TEST_F(Walkthrough, LeadsToAnEquippedWeaponOnTheFirstStartOnly) {
  Launch();
  Press({"CloseLanguage"});
  for (const std::string_view step : kSteps) {
    EXPECT_TRUE(std::ranges::any_of(Find("Hints").GetAllInChildren<Text>(), &Text::IsLive)) << step;
    Press({step});
  }
  EXPECT_EQ(Weapon().m_playerEquip, TypePlayer::Samurai);
  EXPECT_TRUE(Shows("Step5"));
  // The last card goes by itself after 5 s; until then it may lie over other buttons.
  RunSeconds(5);
  EXPECT_FALSE(Shows("Step5"));
  Press({"HatCell", "CloseItem", "Warrior", "FightersBack", "Play"});
  Launch();
  EXPECT_FALSE(Shows("LanguagePopup"));
  Press({"Play"});
}

TEST_F(Walkthrough, CannotBeLeftOrJammedByAnyOtherButton) {
  Launch();
  Press({"CloseLanguage"});
  for (const std::string_view step : kSteps) {
    const int number = MasterTutorial::Instance()->m_IdCurrStep;
    for (const Ref<Button>& other : World::FindAll<Button>()) {
      // Objects are compared by address, so the step's own button is left out even if another
      // shares its name.
      if (&other->Object() == &Find(step) || &other->Object() == &Find("WatchVideo")) continue;
      if (!Presses::CanReach(other->Object())) continue;
      TapAt(Presses::ScreenRect(other->Object()).Center());
      // Two seconds let a late reaction show before the step number is compared.
      RunSeconds(2);
    }
    TapKey(Key::Escape);
    TapKey(Key::Space);
    TapAt({5, 5});
    Settle();
    EXPECT_EQ(MasterTutorial::Instance()->m_IdCurrStep, number);
    Press({step});
  }
  EXPECT_TRUE(Shows("Step5"));
}

TEST_F(Walkthrough, EndsWhenTheWeaponIsWornAlready) {
  LaunchWith(0, 0);
  Press({"Fighters", "WeaponSlot", "Equip"});
  Settings::SetInt(ManagerPlayerPref::Tutorial, 0);
  Launch();
  // The weapon is worn from the first session, so it has to be removed before Equip can end the
  // walkthrough.
  Press({"CloseLanguage", "Fighters", "Samurai", "Skill1", "Inventory", "WeaponSlot", "Remove", "Equip"});
  EXPECT_TRUE(Shows("Step5"));
}

TEST_F(MenuTest, HelpPagesGoRoundBothWays) {
  LaunchWith(0, 0);
  Press({"Help", "PreviousPage"});
  EXPECT_TRUE(Shows("GrowthPage") && !Shows("TouchPage"));
  // From GrowthPage, the last one, two steps forward pass TouchPage and reach KeysPage.
  Press({"NextPage", "NextPage"});
  EXPECT_TRUE(Shows("KeysPage") && !Shows("GrowthPage"));
  // Help opens on its first page again, not on the one it was closed at.
  Press({"CloseHelp", "Help"});
  EXPECT_TRUE(Shows("TouchPage") && !Shows("KeysPage"));
}

TEST_F(MenuTest, LoadingShowsOneHelpPageAndOneTip) {
  LaunchWith(0, 0);
  Press({"Play"});
  Tap("Easy");
  RunFrames();
  EXPECT_EQ(std::ranges::count_if(World::FindFirst<HelpLoading>()->m_listHelp, &SceneObject::IsActive), 1);
  EXPECT_EQ(std::ranges::count_if(World::FindFirst<TipHelp>()->m_listTIp, &SceneObject::IsActive), 1);
}

}  // namespace
}  // namespace fb::test
