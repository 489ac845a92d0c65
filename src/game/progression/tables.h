// The design tables of content/tables/. Each is held as an Asset and never changed in play.
#pragma once

#include <algorithm>
#include <vector>

#include "game/progression/progression_types.h"

namespace fb {

/// The first row whose member has the value; null when there is none.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::*member, Key value) {
  const auto row = std::ranges::find(rows, value, member);
  return row == rows.end() ? nullptr : &*row;
}

/// A class: its unlock price in gems and its stats per level. The first row is its state on a first run.
struct ClassTable {
  void Describe(Description& d);
  /// The first row when none has that level.
  const DataPlayer& Row(int level) const;

  int m_CostUnlock = 0;
  std::vector<DataPlayer> m_BaseData;
};
using ScriptableObjectPlayerSamurai = ClassTable;
using ScriptableObjectPlayerDualSword = ClassTable;
using ScriptableObjectPlayerWarrior = ClassTable;
using ScriptableObjectPlayertwoHanded = ClassTable;
using ScriptObjectPlayerAssasin = ClassTable;

struct ScriptableObjectWeapons {
  void Describe(Description& d);

  DataItem m_BaseDataItem;
  std::vector<AddValueItemUpgrade> m_listDataUpgarade;
};

struct ScriptableObjectHat {
  void Describe(Description& d);

  DataItem m_baseDataItem;
  std::vector<AddValueItemUpgrade> m_ListDataUpgrades;
};
using ScriptableObjectPant = ScriptableObjectHat;

struct ScriptableObjectShirt {
  void Describe(Description& d);

  DataItem m_BaseDataItem;
  std::vector<AddValueItemUpgrade> m_ListDataUpgrades;
};

struct ScriptableObjectSkil {
  void Describe(Description& d);

  DataSkill m_dataSKill;
  std::vector<DataAddUpgradeSkill> m_DataUpgrade;
};

struct ScriptObjectLevelExp {
  void Describe(Description& d);
  /// The level that this total of experience has reached.
  int CheckEXPIncreaLv(int exp) const;
  /// The threshold of a level; 1 for a level that the table lacks.
  int GetEXPCurrentLv(int lv) const;
  int GetEXPNextLv(int lv) const { return GetEXPCurrentLv(lv); }

  /// Ascending.
  std::vector<DataLVExp> m_listDataEXP;
};

struct ScriptableObjectEnemy {
  void Describe(Description& d);
  /// The first row when none has that level.
  const DataEnemy& Row(int level) const;

  std::vector<DataEnemy> m_ListDataEnemy;
};

}  // namespace fb
