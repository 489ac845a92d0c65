/*
 * Drives the character screen: which class is shown, its stats, its equipped items and whether it
 * is locked, chosen or free to choose. `ShowClass` loads the class into `m_dataCharacer`, and
 * `CheckItemEquipCharacter` refreshes the panels from it, so a class has to be loaded before the
 * other methods are used. Unlocking and choosing write to the database or the settings first and
 * then refresh the buttons. `UICharacterList` feeds the taps on classes into this and keeps one
 * border marked.
 */
#include "ui/menus/character_screen.h"

#include "game/progression/api_database.h"
#include "game/progression/manager_player_pref.h"
#include "game/walkthrough/audio_manger.h"
#include "game/walkthrough/master_tutorial.h"
#include "platform/math/number_text.h"
#include "platform/storage/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/popup.h"
#include "platform/widgets/text.h"
#include "ui/menus/character_preview.h"
#include "ui/menus/item_panels.h"
#include "ui/menus/notice.h"
#include "ui/menus/skill_panels.h"
#include "ui/menus/ui_menu_controll.h"

namespace fb {
namespace {

// The index here is the numeric value of the item type, because `ShowSlot` casts the type to find
// its slot. Reordering either side would put icons in the wrong places.
void DescribeSlots(Description& d, UICharacterItemEquip& screen) {
  d.Field("m_slotWeapon", screen.slots[0]);
  d.Field("m_SlotPant", screen.slots[1]);
  d.Field("m_SlotShirt", screen.slots[2]);
  d.Field("m_SlotHat", screen.slots[3]);
  d.Field("m_btSlotWeapon", screen.slotButtons[0]);
  d.Field("m_btSlotPant", screen.slotButtons[1]);
  d.Field("m_btSlotShirt", screen.slotButtons[2]);
  d.Field("m_btSlotHat", screen.slotButtons[3]);
}

// Indexed by the numeric value of the class, as `ShowChosenClass` does when it looks up the border
// to mark.
void DescribeBorders(Description& d, UICharacterItemEquip& screen) {
  d.Field("m_BoderCharacterSamura", screen.borders[0]);
  d.Field("m_BoderCharacterdualelf", screen.borders[1]);
  d.Field("m_BoderCharacterWarrior", screen.borders[2]);
  d.Field("m_BoderCharacterTwoHand", screen.borders[3]);
  d.Field("m_BoderCharacterAssasin", screen.borders[4]);
}

}  // namespace

void UIStatCharacter::Describe(Description& d) {
  // The names are given in stat order, and the list for `added` below must keep the same order,
  // since `ShowBonus` matches texts to values by index alone.
  base.Describe(d, {"m_txtBaseHP", "txtBaseAtk", "m_txtBaseArmor", "m_txtBaseMP", "m_txtAtkSpeedBase",
                    "m_txtHpRegenBase", "m_txtMPRegenBase", "m_txtAvoidBase", "m_txtCritrateBase"});
  added.Describe(d, {"m_txteHPAdd", "txtAtkAdd", "m_txtArmorAdd", "m_txtMPAdd", "m_txtAtkSpeedAdd",
                     "m_txtHpRegenAdd", "m_txtMPRegenAdd", "m_txtAvoidAdd", "m_txtCritrateAdd"});
  d.Field("m_txtNameCharacter", m_txtNameCharacter);
  d.Field("m_txtPriceUnlock", m_txtPriceUnlock);
}

void UIStatCharacter::ShowBase(const DataPlayer& row) {
  const APIDatabase& database = *APIDatabase::Instance();
  m_txtNameCharacter->text =
      fmt::format("{} Lv:{}", EnumName(row.m_typePlayer), database.GetLevelCharacter(row.m_typePlayer));
  m_txtPriceUnlock->text = NumberText(database.GetGoldunlockCharacter(row.m_typePlayer));
  base.Show(StatsOf(row), {});
}

void UIStatCharacter::ShowBonus(const DataPlayer& bonus) const {
  const PerStat<float> values = StatsOf(bonus);
  // One decimal, in brackets: a bonus of 12.5 reads "(+12.5)".
  for (std::size_t i = 0; i < values.size(); ++i) added.texts[i]->text = "(+" + FixedText(values[i], 1) + ")";
}

void UISlotEquip::Describe(Description& d) { d.Field("m_IconItem", m_IconItem); }

void UICharacterItemEquip::Describe(Description& d) {
  DescribeSlots(d, *this);
  DescribeBorders(d, *this);
  d.Field("m_InfoItem", m_InfoItem);
  d.Field("m_UiStatCharacter", m_UiStatCharacter);
  d.Field("m_UISkill", m_UISkill);
  d.Field("m_showmodelCharacter", m_showmodelCharacter);
  d.Field("m_poupnocoin", m_poupnocoin);
  d.Field("m_btSellect", m_btSellect);
  d.Field("m_btUnlock", m_btUnlock);
  d.Field("m_btselectedd", m_btselectedd);
  d.Field("m_btSellected", m_btSellected);
  d.Field("m_characterlist", m_characterlist);
  d.Field("m_listLockItemShot", m_listLockItemShot);
  d.Method("ShowChosenClass", this, &UICharacterItemEquip::ShowChosenClass);
  d.Method("UnlockCharacter", this, &UICharacterItemEquip::UnlockCharacter);
  d.Method("SellectCharacterMain", this, &UICharacterItemEquip::SellectCharacterMain);
  d.Method("ShowWeapon", this, &UICharacterItemEquip::ShowWeapon);
  d.Method("ShowHat", this, &UICharacterItemEquip::ShowHat);
  d.Method("ShowShirt", this, &UICharacterItemEquip::ShowShirt);
  d.Method("ShowPant", this, &UICharacterItemEquip::ShowPant);
}

void UICharacterItemEquip::WhenDisabled() {
  // The preview is an object of its own, so it has to be switched off along with this screen.
  // `UpdateStatAddItem` switches it on again.
  if (m_showmodelCharacter) m_showmodelCharacter->Object().SetActive(false);
}

void UICharacterItemEquip::ShowChosenClass() {
  // Loads the saved class first, so that the border marked next belongs to it.
  ShowClass(ManagerPlayerPref::ChosenClass());
  m_characterlist->Mark(borders.at(static_cast<std::size_t>(Shown())));
}

void UICharacterItemEquip::ShowClass(TypePlayer type) {
  m_dataCharacer = APIDatabase::Instance()->GetDataCharacter(type);
  CheckItemEquipCharacter();
}

void UICharacterItemEquip::CheckItemEquipCharacter() {
  const APIDatabase& database = *APIDatabase::Instance();
  // The base stats depend on both class and level, and the row is dereferenced unchecked, so the
  // database must have one for the class's current level.
  m_UiStatCharacter->ShowBase(*database.GetDataBasePlayer(Shown(), database.GetLevelCharacter(Shown())));
  for (const TypeItem slot : kItemSlots) ShowSlot(slot);
  UpdateStatAddItem();
  m_UISkill->UpdateSkill(Shown());
  ShowLockState();
}

void UICharacterItemEquip::ShowSlot(TypeItem slot) {
  const DataItem item = APIDatabase::Instance()->GetDataItem(slot);
  Image& icon = *slots.at(static_cast<std::size_t>(slot))->m_IconItem;
  // An item worn by another class keeps its slot empty here.
  icon.Object().SetActive(item.m_playerEquip == Shown());
  icon.sprite = APIDatabase::Instance()->GetIconItem(item);
}

// For a change in a single slot: only that icon is read again, but the bonuses are summed afresh
// over all slots.
void UICharacterItemEquip::UpdateIconItem(TypeItem slot) {
  ShowSlot(slot);
  UpdateStatAddItem();
}

void UICharacterItemEquip::UpdateStatAddItem() {
  // Starts from an empty row each time, so repeated calls don't pile bonuses up. If the shown
  // class wears the weapon and another class wears the hat, only the weapon counts.
  m_dataAddItem = {.m_typePlayer = Shown()};
  for (const TypeItem slot : kItemSlots) {
    const DataItem item = APIDatabase::Instance()->GetDataItem(slot);
    if (item.m_playerEquip == Shown()) m_dataAddItem.AddBonuses(item);
  }
  m_UiStatCharacter->ShowBonus(m_dataAddItem);
  m_showmodelCharacter->Object().SetActive(true);
  m_showmodelCharacter->ShowCharacter(Shown());
  // Items can't be opened for a class that is still locked.
  for (const Ref<Button>& button : slotButtons) button->interactable = !m_dataCharacer.m_Lock;
}

void UICharacterItemEquip::ShowLockState() {
  // A locked class never counts as chosen, even if it is the saved one. That leaves three cases:
  // locked shows the unlock button, unlocked but not chosen shows the select button, and chosen
  // shows the selected mark.
  const bool locked = m_dataCharacer.m_Lock, chosen = !locked && Shown() == ManagerPlayerPref::ChosenClass();
  m_btUnlock->SetActive(locked);
  m_btSellect->SetActive(!locked && !chosen);
  m_btSellected->interactable = !chosen;
  m_btselectedd->SetActive(chosen);
  for (const Ref<SceneObject>& overlay : m_listLockItemShot) overlay->SetActive(locked);
}

void UICharacterItemEquip::UnlockCharacter() {
  // Keeps a second tap from charging for the same class again.
  if (!m_dataCharacer.m_Lock) return;
  const int cost = APIDatabase::Instance()->GetCostUnlockPlayer(Shown());
  // Having exactly the cost is enough: with a cost of 100, 99 gems are refused and 100 leave 0.
  // Nothing has been changed yet at this point.
  if (Settings::GetInt(ManagerPlayerPref::Gems) < cost) return ShowTooPoor(*m_poupnocoin);
  // Cleared in the local copy first, because the save below writes that copy and `ShowLockState`
  // reads it.
  m_dataCharacer.m_Lock = false;
  APIDatabase::Instance()->SaveDataCharacter(Shown(), m_dataCharacer);
  Settings::AddInt(ManagerPlayerPref::Gems, -cost);
  // Follows the deduction, so the menu shows the new balance.
  UIMenuControll::m_instace->UpdateGem();
  SellectCharacterMain();
  m_btSellect->SetActive(true);
  m_btselectedd->SetActive(false);
  // They were disabled while the class was locked, and `ShowLockState` doesn't touch them.
  for (const Ref<Button>& button : slotButtons) button->interactable = true;
}

void UICharacterItemEquip::SellectCharacterMain() {
  // Saved before the refresh, which compares the shown class with the saved choice.
  Settings::SetEnum(ManagerPlayerPref::CurrentCharacter, Shown());
  ShowLockState();
}

void UICharacterItemEquip::ShowItem(TypeItem slot) { data = m_InfoItem->Open(slot); }

void UICharacterList::Describe(Description& d) {
  d.Field("m_CharacterEquip", m_CharacterEquip);
  d.Method("ChooseCharacterSamurai", this, &UICharacterList::ChooseCharacterSamurai);
  d.Method("ChooseCharacterDualSword", this, &UICharacterList::ChooseCharacterDualSword);
  d.Method("ChooseCharacterWarrior", this, &UICharacterList::ChooseCharacterWarrior);
  d.Method("ChooseCharacterTwoHanded", this, &UICharacterList::ChooseCharacterTwoHanded);
  d.Method("ChooseCharacterAssasin", this, &UICharacterList::ChooseCharacterAssasin);
  d.Method("ChangerColorBoder", this, &UICharacterList::ChangerColorBoder);
}

void UICharacterList::ChooseCharacterWarrior() {
  m_CharacterEquip->ShowClass(TypePlayer::Warrior);
  Log::Info("{}", EnumName(TypePlayer::Warrior));
}

// Moves the tutorial on, marks the border handed in and plays the click. It doesn't change the
// class shown; the `ChooseCharacter` methods do that.
void UICharacterList::ChangerColorBoder(Image& border) {
  MasterTutorial::Instance()->NextStep();
  Mark(&border);
  AudioManger::Instance()->PlayClick();
}

void UICharacterList::Mark(Ref<Image> border) {
  // The old border is whitened before the new one turns red, so marking the same border twice
  // leaves it red. A null border just clears the mark.
  if (m_CurrBoder) m_CurrBoder->color = kWhite;
  m_CurrBoder = border;
  if (border) border->color = kRed;
}

}  // namespace fb
