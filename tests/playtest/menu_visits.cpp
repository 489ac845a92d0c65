/*
 * Goes through the menus by pressing named buttons, and reads the database and the settings to
 * decide what to buy and whether it worked. The visits chain by panel: FirstStart reaches the
 * fighters' panel, SpendEarnings leaves it for the main panel, and OpenChapter starts from there.
 */
#include "playtest/menu_visits.h"

#include <algorithm>

#include "game/progression/api_database.h"
#include "game/progression/manager_player_pref.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"

namespace fb::playtest {
namespace {

APIDatabase& Database() { return *APIDatabase::Instance(); }

std::string ButtonOf(TypeItem slot, std::string_view kind) {
  return fmt::format("{}{}", slot == TypeItem::Weapons ? "Weapon" : EnumName(slot), kind);
}

int LevelOf(TypeItem slot) { return Database().GetDataItem(slot).LevelItem; }

// There is no entry after the last level, which counts as not payable and so ends the spending
// loop. A price equal to the gold left can be paid.
bool CanPayFor(TypeItem slot) {
  const AddValueItemUpgrade* next = Database().GetDataNextLvItem(slot, LevelOf(slot) + 1);
  return next && next->m_costUpgrade <= Settings::GetInt(ManagerPlayerPref::Gold);
}

bool CanPayFor(TypeSkill slot) {
  const TypePlayer fighter = ManagerPlayerPref::ChosenClass();
  const auto* next =
      Database().GetNextLvDataSkill(fighter, slot, Database().GetDataSkill(fighter, slot).LvSkill + 1);
  return next && next->m_costUpgrade <= Settings::GetInt(ManagerPlayerPref::Gems);
}

}  // namespace

// Among equals the first slot wins: for levels 2, 1, 1 it is the second slot. Asking again after
// each try keeps the levels close together.
TypeItem WeakestItem() { return std::ranges::min(kItemSlots, {}, LevelOf); }

void FirstStart(Playthrough& run, Hands& hands) {
  run.Launch();
  const TypePlayer fighter = run.plan.fighter;
  run.WaitForScene(kMenuScene);
  for (const char* button :
       {"CloseLanguage", "Fighters", "Samurai", "Skill1", "Inventory", "WeaponSlot", "Equip"}) {
    hands.Press(button);
  }
  if (fighter != TypePlayer::Samurai) {
    run.PrepareSave(
        [&] { Settings::AddInt(ManagerPlayerPref::Gems, Database().GetCostUnlockPlayer(fighter)); });
    hands.Press("Fighters");
    UnlockAndSelect(run, hands, fighter);
  }
  SpendEarnings(run, hands);
}

void UnlockAndSelect(Playthrough& run, Hands& hands, TypePlayer fighter) {
  hands.Press(EnumName(fighter));
  hands.Press("Unlock");
  // Press waits for its button, so Select is asked for only while another class is still chosen.
  if (ManagerPlayerPref::ChosenClass() != fighter) hands.Press("Select");
  run.Require(ManagerPlayerPref::ChosenClass() == fighter, "the class was not selected");
}

void Equip(Hands& hands, TypeItem slot) {
  if (Database().GetDataItem(slot).m_playerEquip == ManagerPlayerPref::ChosenClass()) return;
  // The first slot opens the inventory; later ones find their cells within reach and leave it
  // open.
  if (!Hands::Reachable(ButtonOf(slot, "Cell"))) hands.Press("Inventory");
  hands.Press(ButtonOf(slot, "Cell"));
  hands.Press("Equip");
}

// A try can be lost, so the result comes from comparing the level before and after.
bool Forge(Playthrough& run, Hands& hands, TypeItem slot) {
  const int before = LevelOf(slot);
  for (const std::string& button : {ButtonOf(slot, "Slot"), std::string("Forge"), std::string("UpgradeItem")})
    hands.Press(button);
  run.WaitUntil([] { return !World::Find("Progress")->IsActive(); });
  hands.Press("CloseUpgrade");
  if (Hands::Reachable("CloseItem")) hands.Press("CloseItem");
  return LevelOf(slot) > before;
}

void UpgradeSkill(Hands& hands, TypeSkill slot) {
  hands.Press(EnumName(slot));
  hands.Press("UpgradeSkill");
  hands.Press("CloseSkill");
}

void SpendEarnings(Playthrough& run, Hands& hands) {
  if (!run.plan.neverUpgrade) {
    for (const TypeItem slot : kItemSlots) Equip(hands, slot);
    while (CanPayFor(WeakestItem())) Forge(run, hands, WeakestItem());
    // Skills are paid in gems and items in gold, so neither loop takes from the other.
    for (const TypeSkill slot : kSkillSlots) {
      while (CanPayFor(slot)) UpgradeSkill(hands, slot);
    }
  }
  // Pressed even when nothing may be spent, since callers go on from the main panel.
  hands.Press("FightersBack");
}

// Chapter 3 is the object Chapter3 on the map and the scene level03. The wait for the map matters,
// as PressInWorld does not wait for its object.
void OpenChapter(Playthrough& run, Hands& hands, int chapter) {
  hands.Press("Play");
  hands.Press("WorldMap");
  run.WaitForScene("UI");
  hands.PressInWorld(fmt::format("Chapter{}", chapter));
  run.WaitForScene(fmt::format("level{:02}", chapter));
}

}  // namespace fb::playtest
