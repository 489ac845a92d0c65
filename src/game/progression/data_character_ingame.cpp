/*
 * Assembles the stats of the class in play from its table row at the saved level plus the items it
 * wears, and shows the matching model. The regeneration component then reads the assembled stats
 * through the shared instance. The database must exist before this component is created, and the
 * chosen class must be set before the stats or the model are looked up.
 */
#include "game/progression/data_character_ingame.h"

#include "ai/agent.h"
#include "game/progression/api_database.h"
#include "game/progression/manager_player_pref.h"
#include "platform/scene/content_check.h"
#include "ui/play/ui_character_ingame.h"

namespace fb {
namespace {

constexpr float kSecondsBetweenGains = 3;
// Multiplies the regeneration stat at each gain: a stat of 5 gives back 10 points every 3 seconds.
constexpr float kRegenPerGain = 2;

}  // namespace

void DataCharacterIngame::CharacterModel::Describe(Description& d) {
  d.Field("m_type", m_type);
  d.Field("m_Character", m_Character);
}

void DataCharacterIngame::Describe(Description& d) {
  d.Field("m_UiCharacterIngame", m_UiCharacterIngame);
  d.Field("m_ListCharacter", m_ListCharacter);
}

// ShowCharacterCurrent dereferences the model of the chosen class without a test.
void DataCharacterIngame::Check(ContentCheck& check) const {
  for (const CharacterModel& model : m_ListCharacter) check.RequireSet(model.m_Character, "m_Character");
}

void DataCharacterIngame::WhenCreated() {
  // The newest component takes over as the instance, unlike APIDatabase, where the first one
  // stays.
  m_instance = this;
  m_TypecharacterCurrent = ManagerPlayerPref::ChosenClass();
  GetDataChracter();
  ShowCharacterCurrent();
  const int level = APIDatabase::Instance()->GetLevelCharacter(m_DataCurrentCharacater.m_typePlayer);
  if (m_UiCharacterIngame) m_UiCharacterIngame->UpdateLvCharacter(level);
}

// Starts again from the table row on each call, so repeated calls do not stack bonuses. baseData
// keeps the bare row, while the current stats also get the items whose wearer is this class: a
// shirt worn by Warrior adds nothing to Samurai.
void DataCharacterIngame::GetDataChracter() {
  const APIDatabase& database = *APIDatabase::Instance();
  const TypePlayer type = m_TypecharacterCurrent;
  m_DataCurrentCharacater = baseData = *database.GetDataBasePlayer(type, database.GetLevelCharacter(type));
  m_DataCurrentCharacater.m_Lock = false;
  for (const TypeItem slot : kItemSlots) {
    const DataItem item = database.GetDataItem(slot);
    if (item.m_playerEquip == baseData.m_typePlayer) m_DataCurrentCharacater.AddBonuses(item);
  }
  m_dataSkill1 = database.GetDataSkill(type, TypeSkill::Skill1);
  m_dataskill2 = database.GetDataSkill(type, TypeSkill::Skill2);
  m_dataskill3 = database.GetDataSkill(type, TypeSkill::Skill3);
  ShowExperience();
}

// Models of other classes are left as they are; nothing here switches them off.
void DataCharacterIngame::ShowCharacterCurrent() {
  for (const CharacterModel& model : m_ListCharacter) {
    if (model.m_type != m_TypecharacterCurrent) continue;
    m_ObjCharacterCurrent = model.m_Character;
    model.m_Character->SetActive(true);
  }
}

// Saves the experience and refreshes the progress display, but leaves the assembled stats as they
// were, even if the new total reaches another level.
void DataCharacterIngame::AddEXP(int exp) {
  APIDatabase::Instance()->AddEXP(m_TypecharacterCurrent, exp);
  ShowExperience();
}

void DataCharacterIngame::ShowExperience() {
  if (m_UiCharacterIngame) m_UiCharacterIngame->UpdateProcessLv();
}

void RegenDataCharacterIngame::Describe(Description& d) { d.Field("m_thisAgent", m_thisAgent); }

void RegenDataCharacterIngame::Check(ContentCheck& check) const {
  check.RequireSet(m_thisAgent, "m_thisAgent");
}

void RegenDataCharacterIngame::EveryFrame() {
  m_coutTime += Time::Delta();
  if (m_coutTime < kSecondsBetweenGains) return;
  // Restarting from zero allows one gain per frame at most, even after a 10-second frame. The
  // timer also restarts while the agent is dead.
  m_coutTime = 0;
  if (!m_thisAgent->IsAlive()) return;
  const DataPlayer& stats = DataCharacterIngame::Instance()->m_DataCurrentCharacater;
  BlackBoard& board = m_thisAgent->BlackBoard;
  board.SetHealth(board.Health() + kRegenPerGain * stats.m_HealthRegen);
  board.SetMana(board.Mana() + kRegenPerGain * stats.m_ManaRegen);
}

}  // namespace fb
