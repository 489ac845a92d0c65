#pragma once

#include <vector>

#include "game/progression/save_data.h"
#include "game/progression/tables.h"
#include "platform/scene/component.h"

namespace fb {

class Texture;

struct ImageItemEquip {
  void Describe(Description& d);

  TypeItem m_typeItem = TypeItem::Weapons;
  TypeItemRate m_Rate = TypeItemRate::Common;
  Asset<Texture> m_icon;
};

struct ImageIconCharacter {
  void Describe(Description& d);

  TypePlayer m_typeCharacter = TypePlayer::Samurai;
  Asset<Texture> m_icon;
};

struct ImageIconSkill {
  void Describe(Description& d);

  TypePlayer m_typeCharacter = TypePlayer::Samurai;
  TypeSkill m_typeSkill = TypeSkill::Skill1;
  Asset<Texture> m_icon;
};

/// The design tables, the icons and the saved progression. The first one lives until the app ends.
class APIDatabase : public Component {
 public:
  static inline Ref<APIDatabase> m_Instance;
  static Ref<APIDatabase> Instance() { return m_Instance; }

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;

  /// Writes the first-run state of every save file that is not there yet.
  void InitDatabase();
  /// Settles every save file that a write, cut by a kill or a power cut, left a draft beside.
  void SettleDrafts();

  // The tables. A pointer is null when there is no such row.

  /// The first row when the class has none of that level.
  const DataPlayer* GetDataBasePlayer(TypePlayer type, int lv) const;
  /// Both in gems.
  int GetCostUnlockPlayer(TypePlayer type) const;
  int GetGoldunlockCharacter(TypePlayer type) const;
  const DataItem* GetDataBaseItem(TypeItem slot) const;
  const AddValueItemUpgrade* GetDataNextLvItem(TypeItem slot, int lv) const;
  const AddValueItemUpgrade* GetDataUpgareItem(TypeItem slot, int lv) const {
    return GetDataNextLvItem(slot, lv);
  }
  const DataAddUpgradeSkill* GetNextLvDataSkill(TypePlayer type, TypeSkill slot, int lv) const;
  /// What a first run starts with. Both throw when the tables have none.
  const DataPlayer& FirstRunState(TypePlayer type) const;
  const DataSkill& FirstRunState(TypePlayer type, TypeSkill slot) const;

  // The save files

  DataPlayer GetDataCharacter(TypePlayer type) const { return m_SaveDataCharacter->GetDataPlayer(type); }
  DataItem GetDataItem(TypeItem slot) const { return m_SaveDataItems->GetDataItem(slot); }
  DataSkill GetDataSkill(TypePlayer type, TypeSkill slot) const {
    return m_saveDataSkill->GetDataSkill(type, slot);
  }
  int GetLevelCharacter(TypePlayer type) const { return m_SaveDataCharacter->GetLVPlayer(type); }
  void SaveDataCharacter(TypePlayer type, const DataPlayer& data) {
    m_SaveDataCharacter->SaveDataPlayer(type, data);
  }
  void SaveDataItem(TypeItem slot, const DataItem& data) { m_SaveDataItems->SaveDataItem(slot, data); }
  void SaveDataSkill(TypePlayer type, TypeSkill slot, const DataSkill& data) {
    m_saveDataSkill->SaveSkillData(type, slot, data);
  }
  void AddEXP(TypePlayer type, int expAdd);
  void TestAddEXP(int expAdd) { AddEXP(TypePlayer::DualSword, expAdd); }

  // The icons; null when there is none.

  Asset<Texture> GetIconItem(const DataItem& item) const;
  Asset<Texture> GetIconSkill(TypePlayer type, TypeSkill slot) const;
  Asset<Texture> GetICicleconSkill(TypePlayer type, TypeSkill slot) const;
  Asset<Texture> GetIconCharacter(TypePlayer type) const;

  Ref<fb::SaveDataCharacter> m_SaveDataCharacter;
  Ref<SaveDataItems> m_SaveDataItems;
  Ref<fb::SaveDataSkill> m_saveDataSkill;
  std::vector<Asset<ScriptableObjectSkil>> m_listSkillScriptableObject;
  std::vector<ImageItemEquip> m_ImageItemWeapon;
  std::vector<ImageItemEquip> m_ImageItemHat;
  std::vector<ImageItemEquip> m_ImageItemShirt;
  std::vector<ImageItemEquip> m_ImageItemPant;
  std::vector<ImageIconCharacter> m_listIconCharacter;
  std::vector<ImageIconSkill> m_listIconSkill;
  std::vector<ImageIconSkill> m_listCicleIconSkill;
  Asset<ScriptableObjectHat> m_DataBaseItemHat;
  Asset<ScriptableObjectPant> m_DataBaseItemPant;
  Asset<ScriptableObjectShirt> m_DataBaseItemShirt;
  Asset<ScriptableObjectWeapons> m_DataBaseItemWeapon;
  Asset<ScriptableObjectPlayerDualSword> m_DataBaseDualSword;
  Asset<ScriptableObjectPlayerSamurai> m_DataIBaseSumurai;
  Asset<ScriptableObjectPlayertwoHanded> m_DataBaseTwoHanded;
  Asset<ScriptableObjectPlayerWarrior> m_DataBaseWarrior;
  Asset<ScriptObjectPlayerAssasin> m_dataBaseAssasin;
  Asset<ScriptObjectLevelExp> m_DataLevelExp;

 private:
  /// Everything that the database holds about one equipment slot.
  struct Slot {
    const DataItem& base;
    const std::vector<AddValueItemUpgrade>& upgrades;
    const std::vector<ImageItemEquip>& icons;
  };

  /// What the save components do with each kind of file.
  struct FileCalls {
    void (SaveDataCharacter::*character)(TypePlayer);
    void (SaveDataItems::*item)(TypeItem);
    void (SaveDataCharacter::*experience)(TypePlayer);
    void (SaveDataSkill::*skill)(TypePlayer, TypeSkill);
  };

  /// Every save file of the tables, in the order of a first run.
  void ForEveryFile(const FileCalls& calls);
  Slot SlotOf(TypeItem slot) const;
  const ClassTable* TableOf(TypePlayer type) const;
  const ScriptableObjectSkil* TableOf(TypePlayer type, TypeSkill slot) const;
};

}  // namespace fb
