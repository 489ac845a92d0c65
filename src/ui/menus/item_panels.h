#pragma once

#include <memory>

#include "ui/menus/stat_texts.h"

namespace fb {

class Image;
class Popup;
class UICharacterItemEquip;
class UIInforItem;
class UIUpgradeItems;

/// One cell of the inventory.
class UISlotItem : public Component {
 public:
  void Describe(Description& d) override;
  void Show(TypeItem slot) const;

  Ref<Image> m_IconItem;
  Ref<Text> m_txtLvItem;
  Ref<Image> m_iconCharacterEquip;
};

class UIinventory : public Component {
 public:
  void Describe(Description& d) override;
  void WhenEnabled() override;

  void FillCells() const;
  void ShowWeapon() { ShowItem(TypeItem::Weapons); }
  void ShowHat() { ShowItem(TypeItem::Hat); }
  void ShowShirt() { ShowItem(TypeItem::Shirt); }
  void ShowPant() { ShowItem(TypeItem::Pants); }

  Ref<UISlotItem> m_ItemWeapon, m_itemHat, m_ItemShirt, m_ItemPant;
  Ref<UIInforItem> m_InfoItem;
  std::shared_ptr<DataItem> data;

 private:
  void ShowItem(TypeItem slot);
};

/// The panel that tells about one item, and from which it is put on, taken off or taken to be upgraded.
class UIInforItem : public Component {
 public:
  void Describe(Description& d) override;

  /// Shows the panel with the slot's item for the class on show, and gives the record that it now holds.
  std::shared_ptr<DataItem> Open(TypeItem slot);
  void CheckEquipOrRemove(TypePlayer type);
  void EuipItem();
  void UnEuipItem() { GiveTo(TypePlayer::None); }
  void UpgaradeItem();
  void ShowPopup();
  void HidenPopup();

  Ref<Popup> m_UIPopup;
  StatTexts stats;
  /// The class that it equips.
  TypePlayer m_TypePlayer = TypePlayer::Samurai;
  Ref<Text> m_txtlvl;
  Ref<Text> m_NameItem;
  Ref<Image> m_iconItem;
  Ref<Text> m_txtRateItem;
  Ref<SceneObject> m_panelUpgarede;
  Ref<SceneObject> m_panelInvetory;
  Ref<UIinventory> m_UiInvetory;
  Ref<SceneObject> m_BtEquip;
  Ref<SceneObject> m_BtRemove;
  Ref<UIUpgradeItems> m_UIUpgrade;
  Ref<UICharacterItemEquip> m_UIEquiCharacter;
  /// Shared with the upgrade panel, so that neither writes old values over the other's.
  std::shared_ptr<DataItem> m_CurrItemData = std::make_shared<DataItem>();

 private:
  void Fill();
  void GiveTo(TypePlayer wearer);
};

}  // namespace fb
