#pragma once

#include <array>

#include "game/progression/progression_types.h"
#include "platform/scene/component.h"

namespace fb {

class Button;
class Image;
class Popup;
class ShowSkill3D;
class Text;
class UIUpgradeItems;
class UIinventory;

/// The panel on which gems buy a skill's next level.
class UISkillUpgrade : public Component {
 public:
  /// Damage, cooldown, level, critical rate and mana cost.
  using Column = std::array<Ref<Text>, 5>;

  void Describe(Description& d) override;

  void ShowDataSkill(const DataSkill& skill);
  void UpgradeSkill();

  Column current;
  Column next;
  Ref<Text> m_txtCostUpgrade;
  Ref<Image> m_iconSkill;
  Ref<Popup> m_popupNocoin;
  DataSkill m_DataItemCurrent;
  const DataAddUpgradeSkill* m_dataAddUpgrade = nullptr;
  Ref<Button> m_btUpgrade;
  /// In gems.
  int m_goldUpgrade = 0;
  bool m_lockCharacter = false;

 private:
  void UpdateNextValueUpgarade(const DataAddUpgradeSkill* row);
  void AddValueSkill();

  /// The second half of a double tap buys nothing.
  double deafUntil_ = 0;
};

/// The three skill buttons of the class on show.
class UICharacterSkill : public Component {
 public:
  void Describe(Description& d) override;

  void UpdateSkill(TypePlayer type);
  void ShowDetails(TypeSkill slot);

  Ref<UISkillUpgrade> m_Upgradeskill;
  Ref<Image> m_IconSkkill1, m_IconSkkill2, m_IconSkkill3;
  TypePlayer m_typecharacter = TypePlayer::Samurai;
  TypeSkill m_typeskill = TypeSkill::Skill1;
  /// Optional.
  Ref<ShowSkill3D> m_showSkill3D;
  Ref<UIinventory> m_UIInventory;
  Ref<UIUpgradeItems> m_UIUpgradeItem;
};

}  // namespace fb
