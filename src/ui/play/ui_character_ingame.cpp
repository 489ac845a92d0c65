/*
 * Fills the portrait panel from the current character's record and the saved progress. The health
 * and mana bars turn an absolute amount into a share of the record's maximum, while the level and
 * its ring come from the experience kept in APIDatabase. Only the icon is set at the start; the
 * rest changes when its update method is called.
 */
#include "ui/play/ui_character_ingame.h"

#include "game/progression/api_database.h"
#include "game/progression/data_character_ingame.h"
#include "platform/math/number_text.h"
#include "platform/scene/content_check.h"
#include "platform/widgets/image.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/text.h"

namespace fb {
namespace {

const DataPlayer& Stats() { return DataCharacterIngame::Instance()->m_DataCurrentCharacater; }

}  // namespace

void UICharacterIngame::Describe(Description& d) {
  d.Field("m_barHP", m_barHP);
  d.Field("m_barMP", m_barMP);
  d.Field("m_iconCharacter", m_iconCharacter);
  d.Field("m_txtLv", m_txtLv);
  d.Field("m_BoderLv", m_BoderLv);
}

void UICharacterIngame::Check(ContentCheck& check) const {
  check.RequireSet(m_barHP, "m_barHP");
  check.RequireSet(m_barMP, "m_barMP");
  check.RequireSet(m_iconCharacter, "m_iconCharacter");
  check.RequireSet(m_txtLv, "m_txtLv");
  check.RequireSet(m_BoderLv, "m_BoderLv");
}

void UICharacterIngame::WhenStarted() { UpdateIconCharacter(Stats().m_typePlayer); }

void UICharacterIngame::UPdateBarHealth(float HP) { m_barHP->SetValue(HP / Stats().m_Health); }
void UICharacterIngame::UPdateBarMana(float MP) { m_barMP->SetValue(MP / Stats().m_Mana); }

// Measures the ring from the start of the level, not from zero. With 150 earned in all, a level
// that starts at 100 and a next one at 300, earned is 50, needed is 200 and the ring is a quarter
// full.
void UICharacterIngame::UpdateProcessLv() {
  const APIDatabase& database = *APIDatabase::Instance();
  const int lv = database.GetLevelCharacter(Stats().m_typePlayer);
  const int base = database.m_DataLevelExp->GetEXPCurrentLv(lv);
  const int earned = database.m_SaveDataCharacter->GetEXPPlayer(Stats().m_typePlayer) - base;
  const int needed = database.m_DataLevelExp->GetEXPNextLv(lv + 1) - base;
  Log::Info("EXP:{} : EXPMAX:{}", earned, needed);
  // With no further experience to gain the ring is full, and the division by zero is avoided.
  const bool atTopLevel = needed <= 0;
  // Without the cast this would be integer division, and 50 / 200 would give 0.
  m_BoderLv->fillAmount = atTopLevel ? 1 : static_cast<float>(earned) / needed;
  UpdateLvCharacter(lv);
}

void UICharacterIngame::UpdateLvCharacter(int lv) { m_txtLv->text = NumberText(lv); }

void UICharacterIngame::UpdateIconCharacter(TypePlayer character) {
  m_iconCharacter->sprite = APIDatabase::Instance()->GetIconCharacter(character);
}

}  // namespace fb
