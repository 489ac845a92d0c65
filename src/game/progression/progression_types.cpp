/*
 * Adds an item's values to a class's stats, and pairs the members of the progression records with
 * names for a Description. These names are separate from the keys that the Carry functions in
 * save_data.cpp use, so renaming one side does not change the other.
 */
#include "game/progression/progression_types.h"

#include "platform/content/description.h"

namespace fb {

// Changes the stats in place and keeps no record of it, so apply each item once to a fresh copy of
// the table row: damage 10 with an item of 5 becomes 15, and a second call makes it 20. The item's
// level and rarity are not read; only its values count.
void DataPlayer::AddBonuses(const DataItem& item) {
  m_Damage += item.m_DamageItem;
  m_AtkSpeed += item.m_AtkSpeedItem;
  m_Health += item.m_HealthItem;
  m_Armor += item.m_ArmorItem;
  m_HealthRegen += item.m_HealthRegenItem;
  m_Mana += item.m_ManaItem;
  m_ManaRegen += item.m_RegenManaItem;
  m_Avoid += item.m_AvoidItem;
  m_critRate += item.m_CriptRateItem;
}

// Level is described here but is absent from the class's save layout, which is why GetDataPlayer
// resets it.
void DataPlayer::Describe(Description& d) {
  d.Field("m_typePlayer", m_typePlayer);
  d.Field("Level", Level);
  d.Field("m_Damage", m_Damage);
  d.Field("m_AtkSpeed", m_AtkSpeed);
  d.Field("m_Health", m_Health);
  d.Field("m_Armor", m_Armor);
  d.Field("m_HealthRegen", m_HealthRegen);
  d.Field("m_Mana", m_Mana);
  d.Field("m_ManaRegen", m_ManaRegen);
  d.Field("m_Avoid", m_Avoid);
  d.Field("m_critRate", m_critRate);
  d.Field("m_Lock", m_Lock);
}

void DataItem::Describe(Description& d) {
  d.Field("m_typeItem", m_typeItem);
  d.Field("m_playerEquip", m_playerEquip);
  d.Field("m_RateItem", m_RateItem);
  d.Field("LevelItem", LevelItem);
  d.Field("m_DamageItem", m_DamageItem);
  d.Field("m_AtkSpeedItem", m_AtkSpeedItem);
  d.Field("m_HealthItem", m_HealthItem);
  d.Field("m_ArmorItem", m_ArmorItem);
  d.Field("m_HealthRegenItem", m_HealthRegenItem);
  d.Field("m_ManaItem", m_ManaItem);
  d.Field("m_RegenManaItem", m_RegenManaItem);
  d.Field("m_AvoidItem", m_AvoidItem);
  d.Field("m_CriptRateItem", m_CriptRateItem);
}

// GetDataNextLvItem finds a row by lvItem.
void AddValueItemUpgrade::Describe(Description& d) {
  d.Field("lvItem", lvItem);
  d.Field("m_costUpgrade", m_costUpgrade);
  d.Field("m_RateSuccess", m_RateSuccess);
  d.Field("m_AddvalueDamage", m_AddvalueDamage);
  d.Field("m_AddvalueAtkSpeed", m_AddvalueAtkSpeed);
  d.Field("m_AddvalueHealth", m_AddvalueHealth);
  d.Field("m_AddvalueArmor", m_AddvalueArmor);
  d.Field("m_AddvalueHealthRegen", m_AddvalueHealthRegen);
  d.Field("m_AddvalueMana", m_AddvalueMana);
  d.Field("m_AddvalueManaregen", m_AddvalueManaregen);
  d.Field("m_AddvalueAvoid", m_AddvalueAvoid);
  d.Field("m_AddvalueCritrate", m_AddvalueCritrate);
}

void DataSkill::Describe(Description& d) {
  d.Field("m_typeCharacter", m_typeCharacter);
  d.Field("m_typeSkill", m_typeSkill);
  d.Field("LvSkill", LvSkill);
  d.Field("m_damage", m_damage);
  d.Field("m_CritRate", m_CritRate);
  d.Field("m_Countdown", m_Countdown);
  d.Field("m_ManaCost", m_ManaCost);
}

// A row names neither class nor slot. It belongs to the skill in its table's m_dataSKill, which is
// what IsTableOf compares.
void DataAddUpgradeSkill::Describe(Description& d) {
  d.Field("LvSkill", LvSkill);
  d.Field("m_costUpgrade", m_costUpgrade);
  d.Field("m_damage", m_damage);
  d.Field("m_CritRate", m_CritRate);
  d.Field("m_Countdown", m_Countdown);
  d.Field("m_ManaCost", m_ManaCost);
}

void DataEnemy::Describe(Description& d) {
  d.Field("Level", Level);
  d.Field("m_Health", m_Health);
  d.Field("m_Damage", m_Damage);
  d.Field("KillTargetDelay", KillTargetDelay);
  d.Field("KillTargetRelevancy", KillTargetRelevancy);
}

// No class is named, as AddEXP consults the same level table for every class.
void DataLVExp::Describe(Description& d) {
  d.Field("EXP", EXP);
  d.Field("lv", lv);
}

}  // namespace fb
