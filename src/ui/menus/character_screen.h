/*
 * Declares the screen for one character class and the row of portraits that picks the class. A
 * portrait calls ShowClass on UICharacterItemEquip, which keeps the class on show in
 * m_dataCharacer and refers to the stat, skill, model and item panels. The item panel refers back
 * to the screen: it asks Shown() which class it deals with and calls UpdateIconItem when an item
 * changes its wearer.
 */
#pragma once

#include <memory>
#include <vector>

#include "ui/menus/stat_texts.h"

namespace fb {

class Button;
class Image;
class Popup;
class ShowModelCharacter;
// The screen and the portrait list refer to each other, so one of them has to be declared ahead.
class UICharacterList;
class UICharacterSkill;
class UIInforItem;

/// A class's own stats, and beside them what its items add.
class UIStatCharacter : public Component {
 public:
  void Describe(Description& d) override;
  void ShowBase(const DataPlayer& row);
  void ShowBonus(const DataPlayer& bonus) const;

  StatTexts base;
  StatTexts added;
  Ref<Text> m_txtNameCharacter;
  Ref<Text> m_txtPriceUnlock;
};

class UISlotEquip : public Component {
 public:
  void Describe(Description& d) override;

  Ref<Image> m_IconItem;
};

/// The screen on which a class is looked at, unlocked, equipped and chosen.
class UICharacterItemEquip : public Component {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override { ShowChosenClass(); }
  void WhenDisabled() override;

  // The item panel compares this with an item's wearer to choose between its equip and remove
  // buttons, so m_dataCharacer must already hold the class on show when an item is opened.
  TypePlayer Shown() const { return m_dataCharacer.m_typePlayer; }
  void ShowChosenClass();
  void ShowClass(TypePlayer type);
  void CheckItemEquipCharacter();
  // The item panel calls this after it has saved the new wearer.
  void UpdateIconItem(TypeItem slot);
  void UpdateStatAddItem();
  void UnlockCharacter();
  void SellectCharacterMain();
  void ShowWeapon() { ShowItem(TypeItem::Weapons); }
  void ShowHat() { ShowItem(TypeItem::Hat); }
  void ShowShirt() { ShowItem(TypeItem::Shirt); }
  void ShowPant() { ShowItem(TypeItem::Pants); }

  Ref<UIInforItem> m_InfoItem;
  Ref<UIStatCharacter> m_UiStatCharacter;
  Ref<UICharacterSkill> m_UISkill;
  Ref<ShowModelCharacter> m_showmodelCharacter;
  std::shared_ptr<DataItem> data;
  Ref<Popup> m_poupnocoin;
  Ref<SceneObject> m_btSellect;
  Ref<SceneObject> m_btUnlock;
  Ref<SceneObject> m_btselectedd;
  Ref<Button> m_btSellected;
  DataPlayer m_dataCharacer;
  DataPlayer m_dataAddItem;
  /// By TypeItem.
  std::array<Ref<UISlotEquip>, 4> slots;
  std::array<Ref<Button>, 4> slotButtons;
  /// By TypePlayer.
  std::array<Ref<Image>, 5> borders;
  Ref<UICharacterList> m_characterlist;
  std::vector<Ref<SceneObject>> m_listLockItemShot;

 private:
  void ShowItem(TypeItem slot);
  void ShowSlot(TypeItem slot);
  void ShowLockState();
};

/// The five portraits.
class UICharacterList : public Component {
 public:
  void Describe(Description& d) override;

  // These inline bodies need the full definition of UICharacterItemEquip, so that class has to
  // stay above this one.
  void ChooseCharacterSamurai() { m_CharacterEquip->ShowClass(TypePlayer::Samurai); }
  void ChooseCharacterDualSword() { m_CharacterEquip->ShowClass(TypePlayer::DualSword); }
  void ChooseCharacterTwoHanded() { m_CharacterEquip->ShowClass(TypePlayer::TwoHanded); }
  void ChooseCharacterAssasin() { m_CharacterEquip->ShowClass(TypePlayer::Assasin); }
  void ChooseCharacterWarrior();
  void ChangerColorBoder(Image& border);
  void Mark(Ref<Image> border);

  Ref<UICharacterItemEquip> m_CharacterEquip;
  Ref<Image> m_CurrBoder;
};

}  // namespace fb
