#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "game/progression/api_database.h"
#include "game/progression/manager_player_pref.h"
#include "platform/storage/settings.h"
#include "platform/widgets/text.h"
#include "support/touch.h"

namespace fb::test {

/// The game's own menu scene, behind the objects that live for the whole run.
class MenuTest : public TouchTest {
 protected:
  using Names = std::initializer_list<std::string_view>;

  /// Starts the game anew on the same data folder.
  void Launch() {
    Relaunch();
    LoadObjects("use: boot/persistent");
    EnterMenu();
  }
  void LaunchWith(int gold, int gems) {
    Settings::SetInt(ManagerPlayerPref::Tutorial, 1);
    Settings::SetInt(ManagerPlayerPref::Gold, gold);
    Settings::SetInt(ManagerPlayerPref::Gems, gems);
    Launch();
  }
  void EnterMenu() {
    LoadScene("Menu_Upgrade");
    Settle();
  }
  /// Until popups have opened or closed.
  void Settle() { RunSeconds(0.4f); }

  void Press(Names buttons) {
    for (const std::string_view button : buttons) {
      EXPECT_TRUE(Presses::CanReach(Find(button))) << button;
      Tap(button);
      Settle();
    }
  }

  static bool Shows(std::string_view object) { return Find(object).IsActive(); }
  static std::string Reads(std::string_view text) { return Get<Text>(text).Shown(); }
  static int Gold() { return Settings::GetInt(ManagerPlayerPref::Gold); }
  static int Gems() { return Settings::GetInt(ManagerPlayerPref::Gems); }
  static APIDatabase& Database() { return *APIDatabase::Instance(); }
  static DataItem Weapon() { return Database().GetDataItem(TypeItem::Weapons); }

  /// From a first start through every screen, looking at each.
  void Tour(std::string_view language, const std::function<void(std::string_view after)>& look) {
    const auto visit = [&](Names buttons) {
      for (const std::string_view button : buttons) {
        Press({button});
        look(button);
      }
    };
    Settings::SetInt(ManagerPlayerPref::Tutorial, 0);
    Settings::SetInt(ManagerPlayerPref::Gold, 0);
    Launch();
    // The walkthrough's last card stays for 5 s, over whatever is opened in that time.
    visit({language, "CloseLanguage", "Fighters", "Samurai", "Skill1", "Inventory", "WeaponSlot", "Equip",
           "HatCell", "CloseItem"});
    RunSeconds(5);
    visit({"WeaponCell", "Remove", "Forge", "UpgradeItem"});
    RunSeconds(1.5f);
    visit({"CloseUpgrade", "ShirtSlot", "Forge", "CloseUpgrade", "Assasin", "Unlock"});
    RunSeconds(1.5f);
    visit({"FightersBack", "Options", "CloseOptions", "Help", "NextPage", "NextPage", "NextPage", "CloseHelp",
           "Play"});
    for (const char* object : {"ResumeStory", "ResumeArena", "QuestionPopup"}) {
      Find(object).SetActive(true);
      Settle();
      look(object);
    }
  }
};

}  // namespace fb::test
