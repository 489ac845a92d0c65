/*
 * Stores progression as one small file per class, equipment slot, class experience and skill. A
 * Carry overload lists the fields of each record and serves both directions, so reading and
 * writing share one layout. Public calls build a file name, fetch the first-run state from the
 * database and hand both to Save, Load, Seed or Settle. Because Load writes the first-run state
 * when a read fails, even a getter can change the disk.
 */
#include "game/progression/save_data.h"

#include "game/progression/api_database.h"
#include "game/progression/save_file.h"

namespace fb {
namespace {

// The type has to stay the first member: Experience{type} relies on it and leaves 0 experience at
// level 1.
struct Experience {
  TypePlayer type = TypePlayer::Samurai;
  int exp = 0;
  int level = 1;
};

// The layouts of the four kinds of file.

void Carry(const SaveFields& field, DataPlayer& data) {
  field("Damage", data.m_Damage);
  field("AtkSpeed", data.m_AtkSpeed);
  field("Health", data.m_Health);
  field("HealthRegen", data.m_HealthRegen);
  field("Armor", data.m_Armor);
  field("Mana", data.m_Mana);
  field("Manaregen", data.m_ManaRegen);
  field("Avoid", data.m_Avoid);
  field("CritRate", data.m_critRate);
  field("Lock", data.m_Lock);
  field("TypeCharacter", data.m_typePlayer);
}

void Carry(const SaveFields& field, Experience& data) {
  field("Exp", data.exp);
  field("LV", data.level);
  field("TypeCharacter", data.type);
}

// The slot is not stored; GetDataItem puts it back from the slot it was asked for.
void Carry(const SaveFields& field, DataItem& data) {
  field("Damage", data.m_DamageItem);
  field("AtkSpeed", data.m_AtkSpeedItem);
  field("Health", data.m_HealthItem);
  field("HealthRegen", data.m_HealthRegenItem);
  field("Armor", data.m_ArmorItem);
  field("Mana", data.m_ManaItem);
  field("Manaregen", data.m_RegenManaItem);
  field("Avoid", data.m_AvoidItem);
  field("EquipPlayer", data.m_playerEquip);
  field("RateItem", data.m_RateItem);
  field("Level", data.LevelItem);
  field("Critrate", data.m_CriptRateItem);
}

void Carry(const SaveFields& field, DataSkill& data) {
  field("Damage", data.m_damage);
  field("critcal", data.m_CritRate);
  field("Countdown", data.m_Countdown);
  field("Lv", data.LvSkill);
  field("Character", data.m_typeCharacter);
  field("Typeskill", data.m_typeSkill);
  field("Manacost", data.m_ManaCost);
}

// Samurai gives Samurai_Data, and Samurai_DataEXP with the other suffix. The suffix keeps a
// class's stats and experience in separate files.
template <class Enum>
SaveFile FileOf(Enum owner, std::string_view suffix = "_Data") {
  return {fmt::format("{}{}", EnumName(owner), suffix), {EnumName(owner)}};
}
SaveFile ExperienceFileOf(TypePlayer type) { return FileOf(type, "_DataEXP"); }
SaveFile SkillFileOf(TypePlayer type, TypeSkill slot) {
  return {fmt::format("Skill_{}{}", EnumName(type), EnumName(slot)), {EnumName(type), EnumName(slot)}};
}

// Takes the record by value because Carry needs a mutable reference, even when writing.
template <class Record>
void Save(const SaveFile& file, Record record) {
  file.Write([&record](const SaveFields& fields) { Carry(fields, record); });
}

// Reads into a separate record, so a failed read cannot leak half-filled fields into the result;
// the caller gets the first-run state, which is also saved.
template <class Record>
Record Load(const SaveFile& file, const Record& firstRun) {
  Record record;
  if (file.Read([&record](const SaveFields& fields) { Carry(fields, record); })) return record;
  Save(file, firstRun);
  return firstRun;
}

// An existing file is loaded first, so its progress survives when the record is written again.
template <class Record>
void Seed(const SaveFile& file, const Record& firstRun) {
  if (file.IsNew()) return Save(file, firstRun);
  const Record record = Load(file, firstRun);
  // The file and its copy are sound now; writing them again takes the drafts' places. A whole draft that
  // could not be moved over its file is left for the next start.
  if (file.HasDrafts() && !file.HasWholeDraft()) Save(file, record);
}

// Does nothing without drafts, so a normal start rewrites no files. Callers still evaluate the
// first-run state beforehand, so a missing table throws either way.
template <class Record>
void Settle(const SaveFile& file, const Record& firstRun) {
  if (file.HasDrafts()) Seed(file, firstRun);
}

}  // namespace

// Looks on its own object instead of using APIDatabase::Instance(), because first-run seeding
// happens before that instance is set.
const APIDatabase& SaveComponent::Database() const { return *Object().Get<APIDatabase>(); }

void SaveDataCharacter::SeedDataPlayer(TypePlayer type) {
  Seed(FileOf(type), Database().FirstRunState(type));
}
void SaveDataCharacter::SettleDataPlayer(TypePlayer type) {
  Settle(FileOf(type), Database().FirstRunState(type));
}
void SaveDataCharacter::SaveDataPlayer(TypePlayer type, const DataPlayer& data) { Save(FileOf(type), data); }

DataPlayer SaveDataCharacter::GetDataPlayer(TypePlayer type) const {
  DataPlayer data = Load(FileOf(type), Database().FirstRunState(type));
  // A loaded record has no level, but a first-run row may have one; the reset makes both look the
  // same to the caller.
  data.Level = 0;
  return data;
}

void SaveDataCharacter::SeedEXPCharacter(TypePlayer type) { Seed(ExperienceFileOf(type), Experience{type}); }
void SaveDataCharacter::SettleEXPCharacter(TypePlayer type) {
  Settle(ExperienceFileOf(type), Experience{type});
}
void SaveDataCharacter::SaveEXPCharacter(TypePlayer type, int exp, int LV) {
  Save(ExperienceFileOf(type), Experience{type, exp, LV});
}
// Each call reads the file again, as does GetLVPlayer; nothing is cached here.
int SaveDataCharacter::GetEXPPlayer(TypePlayer type) const {
  return Load(ExperienceFileOf(type), Experience{type}).exp;
}
int SaveDataCharacter::GetLVPlayer(TypePlayer type) const {
  return Load(ExperienceFileOf(type), Experience{type}).level;
}

void SaveDataItems::SeedDataItem(TypeItem slot) { Seed(FileOf(slot), *Database().GetDataBaseItem(slot)); }
void SaveDataItems::SettleDataItem(TypeItem slot) { Settle(FileOf(slot), *Database().GetDataBaseItem(slot)); }
void SaveDataItems::SaveDataItem(TypeItem slot, const DataItem& data) { Save(FileOf(slot), data); }

DataItem SaveDataItems::GetDataItem(TypeItem slot) const {
  DataItem data = Load(FileOf(slot), *Database().GetDataBaseItem(slot));
  data.m_typeItem = slot;
  return data;
}

void SaveDataSkill::SeedSkillData(TypePlayer type, TypeSkill slot) {
  Seed(SkillFileOf(type, slot), Database().FirstRunState(type, slot));
}
void SaveDataSkill::SettleSkillData(TypePlayer type, TypeSkill slot) {
  Settle(SkillFileOf(type, slot), Database().FirstRunState(type, slot));
}

// The arguments override the class and slot inside the data, so the contents agree with the file
// name even if the caller passes a record of another skill.
void SaveDataSkill::SaveSkillData(TypePlayer type, TypeSkill slot, const DataSkill& data) {
  DataSkill stored = data;
  stored.m_typeCharacter = type;
  stored.m_typeSkill = slot;
  Save(SkillFileOf(type, slot), stored);
}

DataSkill SaveDataSkill::GetDataSkill(TypePlayer type, TypeSkill slot) const {
  return Load(SkillFileOf(type, slot), Database().FirstRunState(type, slot));
}

}  // namespace fb
