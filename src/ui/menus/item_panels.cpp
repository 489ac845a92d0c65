/*
 * Fills the inventory cells and runs the panel for one item. A press on a cell makes
 * UIInforItem::Open copy the slot's record from the database into a shared pointer, which the
 * inventory and later the upgrade panel hold as well. Equipping and removing both go through
 * GiveTo, which changes that record, saves it and then refreshes the views that show it. The
 * walkthrough is moved on from here too, so the order of calls matters.
 */
#include "ui/menus/item_panels.h"

#include "game/progression/api_database.h"
#include "game/walkthrough/master_tutorial.h"
#include "platform/widgets/image.h"
#include "platform/widgets/popup.h"
#include "platform/widgets/text.h"
#include "ui/menus/character_screen.h"
#include "ui/menus/ui_upgrade_items.h"

namespace fb {

void UISlotItem::Describe(Description& d) {
  d.Field("m_IconItem", m_IconItem);
  d.Field("m_txtLvItem", m_txtLvItem);
  d.Field("m_iconCharacterEquip", m_iconCharacterEquip);
}

void UISlotItem::Show(TypeItem slot) const {
  const APIDatabase& database = *APIDatabase::Instance();
  const DataItem item = database.GetDataItem(slot);
  m_IconItem->sprite = database.GetIconItem(item);
  m_txtLvItem->text = fmt::format("+{}", item.LevelItem);
  m_iconCharacterEquip->sprite = database.GetIconCharacter(item.m_playerEquip);
  // A wearer without an icon hides the badge, instead of leaving an empty image on the cell.
  m_iconCharacterEquip->Object().SetActive(m_iconCharacterEquip->sprite != nullptr);
}

void UIinventory::Describe(Description& d) {
  d.Field("m_ItemWeapon", m_ItemWeapon);
  d.Field("m_itemHat", m_itemHat);
  d.Field("m_ItemShirt", m_ItemShirt);
  d.Field("m_ItemPant", m_ItemPant);
  d.Field("m_InfoItem", m_InfoItem);
  d.Method("ShowWeapon", this, &UIinventory::ShowWeapon);
  d.Method("ShowHat", this, &UIinventory::ShowHat);
  d.Method("ShowShirt", this, &UIinventory::ShowShirt);
  d.Method("ShowPant", this, &UIinventory::ShowPant);
}

// Runs on each opening of the inventory, so the cells pick up whatever was saved while it was
// closed.
void UIinventory::WhenEnabled() {
  MasterTutorial::Instance()->NextStep();
  FillCells();
}

void UIinventory::FillCells() const {
  m_ItemWeapon->Show(TypeItem::Weapons);
  m_itemHat->Show(TypeItem::Hat);
  m_ItemPant->Show(TypeItem::Pants);
  m_ItemShirt->Show(TypeItem::Shirt);
}

// The inventory keeps the same record as the panel, not a copy, and so sees later changes to it.
void UIinventory::ShowItem(TypeItem slot) { data = m_InfoItem->Open(slot); }

void UIInforItem::Describe(Description& d) {
  stats.Describe(d, {"m_txtHealth", "m_txtDamge", "m_txtArmor", "m_txtMana", "m_txtAtkSpeed", "m_txtHpRegen",
                     "m_txtMPregen", "m_txtAvoid", "m_txtCritRate"});
  d.Field("m_UIPopup", m_UIPopup);
  d.Field("m_txtlvl", m_txtlvl);
  d.Field("m_NameItem", m_NameItem);
  d.Field("m_iconItem", m_iconItem);
  d.Field("m_txtRateItem", m_txtRateItem);
  d.Field("m_panelUpgarede", m_panelUpgarede);
  d.Field("m_panelInvetory", m_panelInvetory);
  d.Field("m_UiInvetory", m_UiInvetory);
  d.Field("m_BtEquip", m_BtEquip);
  d.Field("m_BtRemove", m_BtRemove);
  d.Field("m_UIUpgrade", m_UIUpgrade);
  d.Field("m_UIEquiCharacter", m_UIEquiCharacter);
  d.Method("EuipItem", this, &UIInforItem::EuipItem);
  d.Method("UnEuipItem", this, &UIInforItem::UnEuipItem);
  d.Method("UpgaradeItem", this, &UIInforItem::UpgaradeItem);
  d.Method("ShowPopup", this, &UIInforItem::ShowPopup);
  d.Method("HidenPopup", this, &UIInforItem::HidenPopup);
}

std::shared_ptr<DataItem> UIInforItem::Open(TypeItem slot) {
  MasterTutorial::Instance()->HidenBlockStep();
  // Each opening makes a new record. Holders of an earlier one keep that one until they are handed
  // this.
  m_CurrItemData = std::make_shared<DataItem>(APIDatabase::Instance()->GetDataItem(slot));
  ShowPopup();
  Fill();
  // Comes after the record is replaced, because the choice of button reads its wearer.
  CheckEquipOrRemove(m_UIEquiCharacter->Shown());
  return m_CurrItemData;
}

void UIInforItem::Fill() {
  const DataItem& item = *m_CurrItemData;
  m_txtlvl->text = fmt::format("Lv:{}", item.LevelItem);
  m_NameItem->text = EnumName(item.m_typeItem);
  m_iconItem->sprite = APIDatabase::Instance()->GetIconItem(item);
  ShowRarity(*m_txtRateItem, item.m_RateItem);
  stats.Show(StatsOf(item), kStatUnits);
  // Runs after Show, so rows for stats that the item lacks drop out of the filled list.
  stats.HideRowsOfZero(StatsOf(item));
}

// Exactly one of the two buttons is active. With Samurai on show, an item worn by Samurai offers
// removal, while one worn by DualSword or by nobody offers equipping. The class is also remembered
// as the one that EuipItem will give the item to.
void UIInforItem::CheckEquipOrRemove(TypePlayer type) {
  m_TypePlayer = type;
  m_BtRemove->SetActive(m_CurrItemData->m_playerEquip == type);
  m_BtEquip->SetActive(m_CurrItemData->m_playerEquip != type);
}

void UIInforItem::EuipItem() {
  // The walkthrough comes last, so that refreshing the screen does not undo the locks of its next step.
  GiveTo(m_TypePlayer);
  MasterTutorial::Instance()->NextStep();
}

// Passing TypePlayer::None takes the item off.
void UIInforItem::GiveTo(TypePlayer wearer) {
  DataItem& item = *m_CurrItemData;
  item.m_playerEquip = wearer;
  // Must come before the refreshes below: FillCells reads the items from the database again, and
  // would otherwise show the old wearer.
  APIDatabase::Instance()->SaveDataItem(item.m_typeItem, item);
  m_UIEquiCharacter->UpdateIconItem(item.m_typeItem);
  m_UiInvetory->FillCells();
  // Takes the class on show, not the wearer. After a removal the wearer is None, and comparing
  // None with None would bring up the remove button for an item that nobody wears.
  CheckEquipOrRemove(m_TypePlayer);
  // If the upgrade panel holds an older record of the same slot, it gets this one, so a later save
  // from there keeps the new wearer.
  if (m_UIUpgrade->m_DataItemCurrent->m_typeItem == item.m_typeItem)
    m_UIUpgrade->m_DataItemCurrent = m_CurrItemData;
}

void UIInforItem::UpgaradeItem() {
  // Hands over the shared record before the upgrade panel is switched on.
  m_UIUpgrade->ShowDataUpgarade(m_CurrItemData);
  m_panelUpgarede->SetActive(true);
  m_panelInvetory->SetActive(false);
}

void UIInforItem::ShowPopup() {
  // The popup is optional, and without one the panel is still filled.
  if (m_UIPopup) m_UIPopup->Show();
}

void UIInforItem::HidenPopup() {
  if (m_UIPopup) m_UIPopup->Hide();
}

}  // namespace fb
