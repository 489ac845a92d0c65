// The save files of the progression. Every query reads its file and every save rewrites it. A whole draft
// that a cut write left takes its file's place. A damaged file gives way to its last good copy or, failing
// that, to the values of a first run.
//
// Seeding, on a first run, writes a file when it is not there, and reads, and so repairs, what is. Settling,
// on every start, does the same only for a file that a cut write left a draft beside, so that the draft goes
// and nothing of it is lost.
#pragma once

#include "game/progression/progression_types.h"
#include "platform/scene/component.h"

namespace fb {

class APIDatabase;

/// Shares its object with the database, whose tables hold the first-run values.
class SaveComponent : public Component {
 protected:
  const APIDatabase& Database() const;
};

class SaveDataCharacter : public SaveComponent {
 public:
  void SeedDataPlayer(TypePlayer type);
  void SettleDataPlayer(TypePlayer type);
  void SaveDataPlayer(TypePlayer type, const DataPlayer& data);
  /// Its `Level` is not stored and reads as 0.
  DataPlayer GetDataPlayer(TypePlayer type) const;
  bool GetLockCharacter(TypePlayer type) const { return GetDataPlayer(type).m_Lock; }

  void SeedEXPCharacter(TypePlayer type);
  void SettleEXPCharacter(TypePlayer type);
  void SaveEXPCharacter(TypePlayer type, int exp, int LV);
  int GetEXPPlayer(TypePlayer type) const;
  int GetLVPlayer(TypePlayer type) const;
};

class SaveDataItems : public SaveComponent {
 public:
  void SeedDataItem(TypeItem slot);
  void SettleDataItem(TypeItem slot);
  void SaveDataItem(TypeItem slot, const DataItem& data);
  DataItem GetDataItem(TypeItem slot) const;
};

class SaveDataSkill : public SaveComponent {
 public:
  void SeedSkillData(TypePlayer type, TypeSkill slot);
  void SettleSkillData(TypePlayer type, TypeSkill slot);
  void SaveSkillData(TypePlayer type, TypeSkill slot, const DataSkill& data);
  DataSkill GetDataSkill(TypePlayer type, TypeSkill slot) const;
};

class SaveOtherData : public Component {};
class AllEnumData : public Component {};
class ScriptableObjectCombatEnemy : public Component {};

}  // namespace fb
