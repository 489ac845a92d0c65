/*
 * Drives the fighters screen with real taps, then compares the labels with what the database and
 * the settings hold. Each test opens the screen with a chosen balance. The upgrade tests then
 * store a weapon of a known level and start the progress bar, which some of them rig to win or
 * lose first. Several tests launch the game again before the last checks, so that only what was
 * saved counts.
 */
#include "menu_test.h"
#include "platform/animation/animator.h"
#include "ui/menus/ui_upgrade_items.h"

namespace fb::test {
namespace {

class Fighters : public MenuTest {
 protected:
  static int WeaponPrice() { return Database().GetDataNextLvItem(TypeItem::Weapons, 2)->m_costUpgrade; }
  static int WarriorPrice() { return Database().GetCostUnlockPlayer(TypePlayer::Warrior); }
  static int SkillLevel() { return Database().GetDataSkill(TypePlayer::Samurai, TypeSkill::Skill2).LvSkill; }

  void OpenWith(int gold, int gems) {
    LaunchWith(gold, gems);
    Press({"Fighters"});
  }
  // Only the level differs from the base record. It is saved before the presses, so the upgrade
  // panel opens on the new level. The fighters screen must be open already.
  void ForgeWeaponOfLevel(int level) {
    DataItem weapon = *Database().GetDataBaseItem(TypeItem::Weapons);
    weapon.LevelItem = level;
    Database().SaveDataItem(TypeItem::Weapons, weapon);
    Press({"WeaponSlot", "Forge"});
  }
  // Call it between opening the upgrade panel and tapping UpgradeItem, as the callers here do: 100
  // forces a win and 0 a failure.
  static void SetChance(float percent) { Get<UIUpgradeItems>("UpgradePanel").m_rateSuccess = percent; }
  // A failed ASSERT leaves only this helper, so the calling test still runs its remaining checks.
  void AwaitBar() {
    ASSERT_TRUE(RunUntil([] { return !Shows("UpgradePanel/Progress"); }));
  }
  // The point is measured once, before the first tap. The second tap therefore lands on the same
  // pixels even if the button has moved or gone by then.
  void DoubleTap(std::string_view button) {
    const Vec2 point = MiddleOf(button);
    TapAt(point);
    RunFrames(6);
    TapAt(point);
    Settle();
  }
};

TEST_F(Fighters, UnlockingTakesThePriceOnceAndChoosesTheClass) {
  OpenWith(0, 0);
  // Twice the price is put in, so a second charge by the double tap would be covered and would
  // leave 0 instead of one price.
  Settings::SetInt(ManagerPlayerPref::Gems, 2 * WarriorPrice());
  Press({"Warrior"});
  EXPECT_FALSE(Presses::CanReach(Find("WeaponSlot")));
  DoubleTap("Unlock");
  EXPECT_EQ(Reads("Wallet/Gems/Label"), std::to_string(WarriorPrice()));
  Press({"WeaponSlot"});
  // Select was never pressed, so the figure after the restart shows that unlocking alone chose the
  // class and saved it.
  Launch();
  EXPECT_TRUE(Shows("WarriorFigure"));
  // Samurai is selected and Assasin only looked at, so leaving the screen must bring back the
  // Samurai.
  Press({"Fighters", "Samurai", "Select", "Assasin", "FightersBack"});
  EXPECT_EQ(ManagerPlayerPref::ChosenClass(), TypePlayer::Samurai);
  EXPECT_TRUE(Shows("SamuraiFigure") && !Shows("AssasinFigure"));
}

TEST_F(Fighters, AnItemHasOneWearerAndNeverALockedOne) {
  OpenWith(0, 100000);
  Press({"WeaponSlot", "Equip"});
  EXPECT_EQ(Reads("Stats/Rows/Damage/Extra"), fmt::format("(+{:.1f})", Weapon().m_DamageItem));
  // Warrior is still locked here: the weapon may be looked at but not equipped.
  Press({"Warrior", "Inventory", "WeaponCell"});
  EXPECT_FALSE(Presses::CanReach(Find("Equip")));
  Press({"CloseItem", "Unlock", "WeaponCell", "Equip", "Samurai"});
  // The Samurai wore this weapon first. Equipping it on the Warrior moves it, so the Samurai's
  // bonus falls to +0.0 and his slot is empty.
  EXPECT_EQ(Weapon().m_playerEquip, TypePlayer::Warrior);
  EXPECT_EQ(Reads("Stats/Rows/Damage/Extra"), "(+0.0)");
  EXPECT_FALSE(Shows("WeaponSlot/Picture"));
  Press({"Warrior", "WeaponCell", "Remove"});
  EXPECT_EQ(Weapon().m_playerEquip, TypePlayer::None);
}

TEST_F(Fighters, APriceThatIsNotCoveredShowsANoticeAndTakesNothing) {
  OpenWith(1, 1);
  // Press already settles for 0.4 s, so the notice must be up then and gone about 1.7 s after the
  // tap.
  const auto expectRefusal = [&](Names way, std::string_view notice) {
    Press(way);
    EXPECT_TRUE(Shows(notice));
    RunSeconds(1.3f);
    EXPECT_FALSE(Shows(notice));
  };
  expectRefusal({"WeaponSlot", "Forge", "UpgradeItem"}, "NoGold");
  expectRefusal({"Skill2", "UpgradeSkill"}, "NoGems");
  expectRefusal({"Warrior", "Unlock"}, "NoGems");
  EXPECT_EQ(std::tuple(Gold(), Gems(), Weapon().LevelItem, SkillLevel()), std::tuple(1, 1, 1, 1));
  EXPECT_TRUE(Database().GetDataCharacter(TypePlayer::Warrior).m_Lock);
}

TEST_F(Fighters, AWonUpgradeIsPaidOnceAndSurvivesEquipping) {
  OpenWith(5000, 0);
  ForgeWeaponOfLevel(3);
  // Price and damage are read before the tap, because they describe the step from level 3 to 4
  // that is about to be bought.
  const int price = std::stoi(Reads("UpgradeItem/Tag/Price"));
  const float damage = std::stof(Reads("UpgradePanel/Rows/Damage/Extra"));
  SetChance(100);
  DoubleTap("UpgradeItem");
  AwaitBar();
  EXPECT_EQ(Reads("UpgradePanel/Rarity"), "Rare");
  Press({"WeaponSlot", "Equip"});
  Launch();
  // Equipping after the win must not write back the item as it was at level 3. One price is gone
  // although the button was tapped twice.
  EXPECT_EQ(std::tuple(Gold(), Weapon().LevelItem, Weapon().m_DamageItem),
            std::tuple(5000 - price, 4, damage));
}

TEST_F(Fighters, AFailedUpgradeCostsItsGoldAndMayBeTriedAgain) {
  OpenWith(0, 0);
  // The gold covers exactly one try, so the failed upgrade leaves 0 while the level stays 1.
  Settings::SetInt(ManagerPlayerPref::Gold, WeaponPrice());
  ForgeWeaponOfLevel(1);
  SetChance(0);
  Press({"UpgradeItem"});
  EXPECT_FALSE(Presses::CanReach(Find("CloseUpgrade")));
  AwaitBar();
  EXPECT_EQ(std::pair(Gold(), Weapon().LevelItem), std::pair(0, 1));
  EXPECT_TRUE(Presses::CanReach(Find("UpgradeItem")) && Presses::CanReach(Find("CloseUpgrade")));
}

TEST_F(Fighters, AWonUpgradeReachesItsItemWhateverInterruptsTheBar) {
  // Each entry disturbs the panel while the bar still runs. The one that presses CloseUpgrade
  // waits 1.5 s first, since that button cannot be reached until the bar is done.
  const std::function<void()> interruptions[] = {[&] { Press({"Skill1"}); },
                                                 [&] {
                                                   Press({"FightersBack", "Fighters"});
                                                 },
                                                 [&] {
                                                   Press({"HatSlot", "Forge"});
                                                 },
                                                 [&] {
                                                   Press({"WeaponSlot", "Equip"});
                                                 },
                                                 [&] { RunSeconds(1.5f), Press({"CloseUpgrade"}); },
                                                 [&] { EnterMenu(), Press({"Fighters"}); },
                                                 [&] { Launch(), Press({"Fighters"}); }};
  for (const auto& interrupt : interruptions) {
    SCOPED_TRACE(&interrupt - interruptions);
    OpenWith(5000, 0);
    ForgeWeaponOfLevel(1);
    Press({"UpgradeItem"});
    interrupt();
    RunSeconds(4);
    // The chance is not set here, so the test relies on the step from level 1 to 2 succeeding by
    // itself.
    EXPECT_EQ(std::pair(Gold(), Weapon().LevelItem), std::pair(5000 - WeaponPrice(), 2));
    // One interruption opens the hat's panel during the weapon's bar, and the win must not land on
    // the hat.
    EXPECT_EQ(Database().GetDataItem(TypeItem::Hat).LevelItem, 1);
    // The panel has to take another upgrade after each interruption. The next round starts again
    // from 5000 gold and a level 1 weapon.
    Press({"WeaponSlot", "Forge", "UpgradeItem"});
  }
}

TEST_F(Fighters, TheTopLevelCannotBeRaised) {
  OpenWith(100000, 0);
  ForgeWeaponOfLevel(UIUpgradeItems::kTopLevel);
  // Tap, unlike Press, does not demand that the button can be reached.
  Tap("UpgradeItem");
  EXPECT_EQ(Reads("UpgradePanel/Rows/Damage/Extra"), "Max");
  EXPECT_EQ(Gold(), 100000);
}

TEST_F(Fighters, ASkillIsPerformedAndRaisedOneLevelATap) {
  OpenWith(0, 100000);
  Press({"Skill2"});
  EXPECT_TRUE(Get<Animator>("SamuraiFigure").IsPlaying("skill2"));
  const int price = std::stoi(Reads("UpgradeSkill/Tag/Price"));
  DoubleTap("UpgradeSkill");
  EXPECT_EQ(std::pair(Gems(), SkillLevel()), std::pair(100000 - price, 2));
  Press({"UpgradeSkill", "UpgradeSkill", "UpgradeSkill"});
  EXPECT_EQ(Reads("SkillPanel/Rows/Level/Extra"), "Max");
  EXPECT_TRUE(RunUntil([] { return Get<Animator>("SamuraiFigure").IsPlaying("idleSword"); }));
  // Warrior is locked, so his skill can be opened but not raised.
  Press({"Warrior", "Skill2"});
  EXPECT_FALSE(Presses::CanReach(Find("UpgradeSkill")));
}

TEST_F(Fighters, AHeldDragTurnsTheFigure) {
  OpenWith(0, 0);
  const auto yaw = [] { return YawOf(Find("SamuraiFigure").Rotation()); };
  const float before = yaw();
  // Sixty pixels to the left give 15 degrees, a quarter of a degree per pixel. The nine frames of
  // holding and the nine after the release must add nothing.
  const Vec2 left = MiddleOf("Turntable") - Vec2(60, 0);
  FingerDown(MiddleOf("Turntable"));
  MoveFinger(left);
  RunFrames(9);
  FingerUp(left);
  RunFrames(9);
  EXPECT_NEAR(yaw() - before, 15, 0.01f);
}

}  // namespace
}  // namespace fb::test
