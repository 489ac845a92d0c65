/*
 * Finds rows in the design tables by level or by experience, and names the tables' fields for the
 * description. Level lookups go through FindRow, and a miss is answered by table: stats fall back
 * on the first row, a threshold on 1.
 */
#include "game/progression/tables.h"

#include "platform/content/description.h"

namespace fb {
namespace {

template <class Row>
const Row& RowOrFirst(const std::vector<Row>& rows, int level) {
  const Row* row = FindRow(rows, &Row::Level, level);
  // An empty table throws std::out_of_range here, so a class or an enemy needs at least one row.
  return row ? *row : rows.at(0);
}

}  // namespace

const DataPlayer& ClassTable::Row(int level) const { return RowOrFirst(m_BaseData, level); }
const DataEnemy& ScriptableObjectEnemy::Row(int level) const { return RowOrFirst(m_ListDataEnemy, level); }

int ScriptObjectLevelExp::CheckEXPIncreaLv(int exp) const {
  for (const DataLVExp& threshold : m_listDataEXP) {
    // With thresholds 0, 100 and 250 for levels 1 to 3, an exp of 100 stops at 250 and gives 3 - 1
    // = 2, so meeting a threshold exactly reaches its level. This needs ascending rows and levels
    // without gaps.
    if (threshold.EXP > exp) return threshold.lv - 1;
  }
  return m_listDataEXP.empty() ? 1 : m_listDataEXP.back().lv;
}

int ScriptObjectLevelExp::GetEXPCurrentLv(int lv) const {
  const DataLVExp* threshold = FindRow(m_listDataEXP, &DataLVExp::lv, lv);
  return threshold ? threshold->EXP : 1;
}

void ClassTable::Describe(Description& d) {
  d.Field("m_CostUnlock", m_CostUnlock);
  d.Field("m_BaseData", m_BaseData);
}

void ScriptableObjectWeapons::Describe(Description& d) {
  d.Field("m_BaseDataItem", m_BaseDataItem);
  d.Field("m_listDataUpgarade", m_listDataUpgarade);
}

void ScriptableObjectHat::Describe(Description& d) {
  d.Field("m_baseDataItem", m_baseDataItem);
  d.Field("m_ListDataUpgrades", m_ListDataUpgrades);
}

void ScriptableObjectShirt::Describe(Description& d) {
  d.Field("m_BaseDataItem", m_BaseDataItem);
  d.Field("m_ListDataUpgrades", m_ListDataUpgrades);
}

void ScriptableObjectSkil::Describe(Description& d) {
  d.Field("m_dataSKill", m_dataSKill);
  d.Field("m_DataUpgrade", m_DataUpgrade);
}

void ScriptObjectLevelExp::Describe(Description& d) { d.Field("m_listDataEXP", m_listDataEXP); }

void ScriptableObjectEnemy::Describe(Description& d) { d.Field("m_ListDataEnemy", m_ListDataEnemy); }

}  // namespace fb
