/*
 * Answers lookups into the design tables and icon lists, and passes reads and writes of
 * progression on to the save components. Class stats and equipment lookups go through SlotOf and
 * TableOf, which decide how a missing entry shows up: as an exception or as null. At startup the
 * save files are seeded once, then the instance that stays settles leftover drafts; both passes
 * share ForEveryFile. The save components in turn ask this object for the first-run state, so its
 * tables have to be in place before a save file is touched.
 */
#include "game/progression/api_database.h"

#include "platform/math/saturated.h"
#include "platform/render/texture.h"
#include "platform/scene/content_check.h"
#include "platform/storage/settings.h"

namespace fb {
namespace {

constexpr const char* kSeededKey = "InitData";

// Turns a row that was not found into a null icon, so FindRow's result can be passed straight in.
template <class Entry>
Asset<Texture> IconOf(const Entry* entry) {
  return entry ? entry->m_icon : nullptr;
}

// The first entry that matches both class and slot wins; a later duplicate is never returned.
Asset<Texture> SkillIcon(const std::vector<ImageIconSkill>& icons, TypePlayer type, TypeSkill slot) {
  for (const ImageIconSkill& icon : icons) {
    if (icon.m_typeCharacter == type && icon.m_typeSkill == slot) return icon.m_icon;
  }
  return nullptr;
}

bool IsTableOf(const ScriptableObjectSkil& table, TypePlayer type, TypeSkill slot) {
  return table.m_dataSKill.m_typeCharacter == type && table.m_dataSKill.m_typeSkill == slot;
}

}  // namespace

void ImageItemEquip::Describe(Description& d) {
  d.Field("m_typeItem", m_typeItem);
  d.Field("m_Rate", m_Rate);
  d.Field("m_icon", m_icon);
}

void ImageIconCharacter::Describe(Description& d) {
  d.Field("m_typeCharacter", m_typeCharacter);
  d.Field("m_icon", m_icon);
}

void ImageIconSkill::Describe(Description& d) {
  d.Field("m_typeCharacter", m_typeCharacter);
  d.Field("m_typeSkill", m_typeSkill);
  d.Field("m_icon", m_icon);
}

void APIDatabase::Describe(Description& d) {
  d.Field("m_SaveDataCharacter", m_SaveDataCharacter);
  d.Field("m_SaveDataItems", m_SaveDataItems);
  d.Field("m_saveDataSkill", m_saveDataSkill);
  d.Field("m_listSkillScriptableObject", m_listSkillScriptableObject);
  d.Field("m_ImageItemWeapon", m_ImageItemWeapon);
  d.Field("m_ImageItemHat", m_ImageItemHat);
  d.Field("m_ImageItemShirt", m_ImageItemShirt);
  d.Field("m_ImageItemPant", m_ImageItemPant);
  d.Field("m_listIconCharacter", m_listIconCharacter);
  d.Field("m_listIconSkill", m_listIconSkill);
  d.Field("m_listCicleIconSkill", m_listCicleIconSkill);
  d.Field("m_DataBaseItemHat", m_DataBaseItemHat);
  d.Field("m_DataBaseItemPant", m_DataBaseItemPant);
  d.Field("m_DataBaseItemShirt", m_DataBaseItemShirt);
  d.Field("m_DataBaseItemWeapon", m_DataBaseItemWeapon);
  d.Field("m_DataBaseDualSword", m_DataBaseDualSword);
  d.Field("m_DataIBaseSumurai", m_DataIBaseSumurai);
  d.Field("m_DataBaseTwoHanded", m_DataBaseTwoHanded);
  d.Field("m_DataBaseWarrior", m_DataBaseWarrior);
  d.Field("m_dataBaseAssasin", m_dataBaseAssasin);
  d.Field("m_DataLevelExp", m_DataLevelExp);
}

// The lookups lean on these requirements: SlotOf dereferences the item tables without a test, and
// FirstRunState needs at least one row for each class. Five classes with three slots make fifteen
// skills to find. None is not in kPlayerClasses, so it needs no table.
void APIDatabase::Check(ContentCheck& check) const {
  check.Require(m_SaveDataCharacter && m_SaveDataItems && m_saveDataSkill, "a save component is missing");
  check.Require(m_DataBaseItemHat && m_DataBaseItemPant && m_DataBaseItemShirt && m_DataBaseItemWeapon,
                "an item's table is missing");
  check.RequireSet(m_DataLevelExp, "m_DataLevelExp");
  for (const TypePlayer type : kPlayerClasses) {
    const ClassTable* table = TableOf(type);
    check.Require(table && !table->m_BaseData.empty(), fmt::format("{} has no stats", EnumName(type)));
    for (const TypeSkill slot : kSkillSlots)
      check.Require(TableOf(type, slot), fmt::format("{} has no {}", EnumName(type), EnumName(slot)));
  }
}

void APIDatabase::WhenCreated() {
  // The key is set only after InitDatabase returns, so a run killed halfway through seeds again at
  // the next start. Files that already hold a readable record keep it then.
  if (!Settings::Has(kSeededKey)) {
    InitDatabase();
    Settings::SetInt(kSeededKey, 1);
  }
  // A second database removes its own object and leaves the first in charge. The return matters,
  // as the lines below would otherwise make the destroyed object the shared instance.
  if (m_Instance) return Object().DestroyNow();
  m_Instance = this;
  Object().KeepAcrossScenes();
  // The last run may have been killed while it saved, which leaves a draft beside a file.
  SettleDrafts();
}

void APIDatabase::InitDatabase() {
  ForEveryFile({&SaveDataCharacter::SeedDataPlayer, &SaveDataItems::SeedDataItem,
                &SaveDataCharacter::SeedEXPCharacter, &SaveDataSkill::SeedSkillData});
}

void APIDatabase::SettleDrafts() {
  ForEveryFile({&SaveDataCharacter::SettleDataPlayer, &SaveDataItems::SettleDataItem,
                &SaveDataCharacter::SettleEXPCharacter, &SaveDataSkill::SettleSkillData});
}

// The member pointers choose the operation, so seeding and settling cannot drift apart in which
// files they visit. Skill files follow the list of skill tables, not classes times slots: a skill
// without a table is passed over here instead of raising FirstRunState's exception.
void APIDatabase::ForEveryFile(const FileCalls& calls) {
  for (const TypePlayer type : kPlayerClasses) (*m_SaveDataCharacter.*calls.character)(type);
  for (const TypeItem slot : kItemSlots) (*m_SaveDataItems.*calls.item)(slot);
  for (const TypePlayer type : kPlayerClasses) (*m_SaveDataCharacter.*calls.experience)(type);
  for (const auto& skill : m_listSkillScriptableObject) {
    const DataSkill& base = skill->m_dataSKill;
    (*m_saveDataSkill.*calls.skill)(base.m_typeCharacter, base.m_typeSkill);
  }
}

// The row still belongs to the table. None has no table and gives null, so a caller that
// dereferences the result must pass a playable class.
const DataPlayer* APIDatabase::GetDataBasePlayer(TypePlayer type, int lv) const {
  const ClassTable* table = TableOf(type);
  return table ? &table->Row(lv) : nullptr;
}

int APIDatabase::GetCostUnlockPlayer(TypePlayer type) const {
  const ClassTable* table = TableOf(type);
  return table ? table->m_CostUnlock : 0;
}

// A type without a table, such as None, gets DualSword's price here, where GetCostUnlockPlayer
// would answer 0.
int APIDatabase::GetGoldunlockCharacter(TypePlayer type) const {
  return GetCostUnlockPlayer(TableOf(type) ? type : TypePlayer::DualSword);
}

// The address stays valid after the temporary Slot is gone, because base refers into the table
// asset. The result is never null; an unknown slot throws in SlotOf.
const DataItem* APIDatabase::GetDataBaseItem(TypeItem slot) const { return &SlotOf(slot).base; }

// The level asked for is the one the upgrade leads to: an item at level 3 looks up its next step
// with 4.
const AddValueItemUpgrade* APIDatabase::GetDataNextLvItem(TypeItem slot, int lv) const {
  return FindRow(SlotOf(slot).upgrades, &AddValueItemUpgrade::lvItem, lv);
}

// A matching table that lacks the level does not end the search, so the rows of one skill may be
// spread over several tables. TableOf stops at the first match.
const DataAddUpgradeSkill* APIDatabase::GetNextLvDataSkill(TypePlayer type, TypeSkill slot, int lv) const {
  for (const auto& table : m_listSkillScriptableObject) {
    if (!IsTableOf(*table, type, slot)) continue;
    if (const auto* row = FindRow(table->m_DataUpgrade, &DataAddUpgradeSkill::LvSkill, lv)) return row;
  }
  return nullptr;
}

// An empty table ends in the same exception type as a missing class, since at(0) throws
// std::out_of_range too.
const DataPlayer& APIDatabase::FirstRunState(TypePlayer type) const {
  if (const ClassTable* table = TableOf(type)) return table->m_BaseData.at(0);
  throw std::out_of_range(fmt::format("there is no class {}", EnumName(type)));
}

const DataSkill& APIDatabase::FirstRunState(TypePlayer type, TypeSkill slot) const {
  if (const ScriptableObjectSkil* table = TableOf(type, slot)) return table->m_dataSKill;
  throw std::out_of_range(fmt::format("{} has no {}", EnumName(type), EnumName(slot)));
}

// The level is looked up from the new total, not stepped up by one, so a large award can cross
// several levels at once. The sum stops at the largest int: 2147483640 plus 50 gives 2147483647.
// Total and level go into the file in a single save.
void APIDatabase::AddEXP(TypePlayer type, int expAdd) {
  const int total = SaturatedSum(m_SaveDataCharacter->GetEXPPlayer(type), expAdd);
  m_SaveDataCharacter->SaveEXPCharacter(type, total, m_DataLevelExp->CheckEXPIncreaLv(total));
}

// Slot and rarity pick the icon; the item's level plays no part. The item must carry the right
// m_typeItem, which GetDataItem fills in because the save file does not hold it.
Asset<Texture> APIDatabase::GetIconItem(const DataItem& item) const {
  return IconOf(FindRow(SlotOf(item.m_typeItem).icons, &ImageItemEquip::m_Rate, item.m_RateItem));
}

Asset<Texture> APIDatabase::GetIconSkill(TypePlayer type, TypeSkill slot) const {
  return SkillIcon(m_listIconSkill, type, slot);
}

Asset<Texture> APIDatabase::GetICicleconSkill(TypePlayer type, TypeSkill slot) const {
  return SkillIcon(m_listCicleIconSkill, type, slot);
}

Asset<Texture> APIDatabase::GetIconCharacter(TypePlayer type) const {
  return IconOf(FindRow(m_listIconCharacter, &ImageIconCharacter::m_typeCharacter, type));
}

// The result refers into the table assets and this component's icon lists, so use it at once and
// don't store it. The tables spell their members differently, which is why each slot has its own
// case. Only a value outside the enumeration reaches the throw.
APIDatabase::Slot APIDatabase::SlotOf(TypeItem slot) const {
  switch (slot) {
    case TypeItem::Weapons:
      return {m_DataBaseItemWeapon->m_BaseDataItem, m_DataBaseItemWeapon->m_listDataUpgarade,
              m_ImageItemWeapon};
    case TypeItem::Pants:
      return {m_DataBaseItemPant->m_baseDataItem, m_DataBaseItemPant->m_ListDataUpgrades, m_ImageItemPant};
    case TypeItem::Shirt:
      return {m_DataBaseItemShirt->m_BaseDataItem, m_DataBaseItemShirt->m_ListDataUpgrades, m_ImageItemShirt};
    case TypeItem::Hat:
      return {m_DataBaseItemHat->m_baseDataItem, m_DataBaseItemHat->m_ListDataUpgrades, m_ImageItemHat};
  }
  throw std::out_of_range("there is no such equipment slot");
}

// None and unknown values give null, and each caller decides what that means: a null row, a zero
// price or an exception.
const ClassTable* APIDatabase::TableOf(TypePlayer type) const {
  switch (type) {
    case TypePlayer::Samurai: return m_DataIBaseSumurai.get();
    case TypePlayer::DualSword: return m_DataBaseDualSword.get();
    case TypePlayer::Warrior: return m_DataBaseWarrior.get();
    case TypePlayer::TwoHanded: return m_DataBaseTwoHanded.get();
    case TypePlayer::Assasin: return m_dataBaseAssasin.get();
    default: return nullptr;
  }
}

const ScriptableObjectSkil* APIDatabase::TableOf(TypePlayer type, TypeSkill slot) const {
  for (const auto& table : m_listSkillScriptableObject) {
    if (IsTableOf(*table, type, slot)) return table.get();
  }
  return nullptr;
}

}  // namespace fb
