// The save files of the progression. Every query reads its file and every save rewrites it. A damaged file
// gives way to a whole draft that a killed write left, to its last good copy or, failing that, to the values
// of a first run.
#pragma once

#include "game/progression/progression_types.h"
#include "platform/scene/component.h"

namespace fb {

class APIDatabase;

/// What a start does with a save file.
enum class Upkeep {
  /// On a first run: writes it when it is not there, and reads, and so repairs, what is.
  Seed,
  /// On every start: settles it when a cut write left a draft beside it, so that the draft goes and nothing
  /// of it is lost.
  Tidy,
};

/// Shares its object with the database, whose tables hold the first-run values.
class SaveComponent : public Component {
 protected:
  const APIDatabase& Database() const;
};

class SaveDataCharacter : public SaveComponent {
 public:
  void SeedDataPlayer(TypePlayer type, Upkeep upkeep);
  void SaveDataPlayer(TypePlayer type, const DataPlayer& data);
  /// Its `Level` is not stored and reads as 0.
  DataPlayer GetDataPlayer(TypePlayer type) const;
  bool GetLockCharacter(TypePlayer type) const { return GetDataPlayer(type).m_Lock; }

  void SeedEXPCharacter(TypePlayer type, Upkeep upkeep);
  void SaveEXPCharacter(TypePlayer type, int exp, int LV);
  int GetEXPPlayer(TypePlayer type) const;
  int GetLVPlayer(TypePlayer type) const;
};

class SaveDataItems : public SaveComponent {
 public:
  void SeedDataItem(TypeItem slot, Upkeep upkeep);
  void SaveDataItem(TypeItem slot, const DataItem& data);
  DataItem GetDataItem(TypeItem slot) const;
};

class SaveDataSkill : public SaveComponent {
 public:
  void SeedSkillData(TypePlayer type, TypeSkill slot, Upkeep upkeep);
  void SaveSkillData(TypePlayer type, TypeSkill slot, const DataSkill& data);
  DataSkill GetDataSkill(TypePlayer type, TypeSkill slot) const;
};

class SaveOtherData : public Component {};
class AllEnumData : public Component {};
class ScriptableObjectCombatEnemy : public Component {};

}  // namespace fb
