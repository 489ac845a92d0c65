// What the player builds up between levels. The enumerations' names and numbers are stored in the saves.
#pragma once

#include <array>

namespace fb {

class Description;

/// `None` is the wearer of an item that nobody wears.
enum class TypePlayer { Samurai, DualSword, Warrior, TwoHanded, Assasin, None };
enum class TypeItem { Weapons, Pants, Shirt, Hat };
enum class TypeItemRate { Common, Rare, Mythical, Legendary };
enum class TypeSkill { Skill1, Skill2, Skill3 };
enum class TypetextFloat { Damage, Crit, Avoid, Gold, Gem };

inline constexpr std::array kPlayerClasses{TypePlayer::Samurai, TypePlayer::DualSword, TypePlayer::Warrior,
                                           TypePlayer::TwoHanded, TypePlayer::Assasin};
inline constexpr std::array kItemSlots{TypeItem::Weapons, TypeItem::Hat, TypeItem::Shirt, TypeItem::Pants};
inline constexpr std::array kSkillSlots{TypeSkill::Skill1, TypeSkill::Skill2, TypeSkill::Skill3};

/// The one piece of a slot. Its values are added to those of its wearer.
struct DataItem {
  void Describe(Description& d);
  bool operator==(const DataItem&) const = default;

  TypeItem m_typeItem = TypeItem::Weapons;
  TypePlayer m_playerEquip = TypePlayer::Samurai;
  TypeItemRate m_RateItem = TypeItemRate::Common;
  int LevelItem = 0;
  float m_DamageItem = 0;
  float m_AtkSpeedItem = 0;
  float m_HealthItem = 0;
  float m_ArmorItem = 0;
  float m_HealthRegenItem = 0;
  float m_ManaItem = 0;
  float m_RegenManaItem = 0;
  float m_AvoidItem = 0;
  float m_CriptRateItem = 0;
};

/// A class at one level.
struct DataPlayer {
  void Describe(Description& d);
  void AddBonuses(const DataItem& item);
  bool operator==(const DataPlayer&) const = default;

  TypePlayer m_typePlayer = TypePlayer::DualSword;
  int Level = 0;
  float m_Damage = 0;
  float m_AtkSpeed = 0;
  float m_Health = 0;
  float m_Armor = 0;
  float m_HealthRegen = 0;
  float m_Mana = 0;
  float m_ManaRegen = 0;
  /// Percent.
  float m_Avoid = 0;
  float m_critRate = 0;
  bool m_Lock = false;
};

/// One upgrade of an item; its values are added to the item's.
struct AddValueItemUpgrade {
  void Describe(Description& d);

  /// The level that it leads to.
  int lvItem = 0;
  /// Gold.
  int m_costUpgrade = 0;
  /// Percent.
  float m_RateSuccess = 0;
  float m_AddvalueDamage = 0;
  float m_AddvalueAtkSpeed = 0;
  float m_AddvalueHealth = 0;
  float m_AddvalueArmor = 0;
  float m_AddvalueHealthRegen = 0;
  float m_AddvalueMana = 0;
  float m_AddvalueManaregen = 0;
  float m_AddvalueAvoid = 0;
  float m_AddvalueCritrate = 0;
};

struct DataSkill {
  void Describe(Description& d);
  bool operator==(const DataSkill&) const = default;

  TypePlayer m_typeCharacter = TypePlayer::Samurai;
  TypeSkill m_typeSkill = TypeSkill::Skill1;
  int LvSkill = 0;
  float m_damage = 0;
  float m_CritRate = 0;
  /// The cooldown, in seconds.
  float m_Countdown = 0;
  int m_ManaCost = 0;
};

/// One level of a skill; its values replace the skill's.
struct DataAddUpgradeSkill {
  void Describe(Description& d);

  int LvSkill = 0;
  /// Gems.
  int m_costUpgrade = 0;
  float m_damage = 0;
  float m_CritRate = 0;
  float m_Countdown = 0;
  int m_ManaCost = 0;
};

/// A kind of enemy at one level.
struct DataEnemy {
  void Describe(Description& d);

  int Level = 0;
  float m_Health = 0;
  float m_Damage = 0;
  float KillTargetDelay = 2.8f;
  float KillTargetRelevancy = 0.8f;
};

/// A full set of planner tuning values.
struct DataCombatEnemy {
  std::array<float, 16> Relevancies{};
  std::array<float, 16> Delays{};
};

/// The total experience at which a level is reached.
struct DataLVExp {
  void Describe(Description& d);

  int EXP = 0;
  int lv = 0;
};

}  // namespace fb
