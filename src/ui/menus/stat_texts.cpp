/*
 * Flattens players, items and upgrade rows into one nine-slot order, so that a column of texts can
 * be filled by index alone. Callers convert with StatsOf and pass the array on to Show or
 * HideRowsOfZero, both of which need every text to be set.
 */
#include "ui/menus/stat_texts.h"

#include "platform/math/number_text.h"
#include "platform/widgets/text.h"

namespace fb {

PerStat<float> StatsOf(const DataPlayer& p) {
  return {p.m_Health,      p.m_Damage,    p.m_Armor, p.m_Mana,    p.m_AtkSpeed,
          p.m_HealthRegen, p.m_ManaRegen, p.m_Avoid, p.m_critRate};
}

// The bonuses are added to a fresh DataPlayer, so anything a default player starts with is part of
// the result.
PerStat<float> StatsOf(const DataItem& item) {
  DataPlayer bonuses;
  bonuses.AddBonuses(item);
  return StatsOf(bonuses);
}

PerStat<float> StatsOf(const AddValueItemUpgrade& u) {
  return {u.m_AddvalueHealth,    u.m_AddvalueDamage,   u.m_AddvalueArmor,
          u.m_AddvalueMana,      u.m_AddvalueAtkSpeed, u.m_AddvalueHealthRegen,
          u.m_AddvalueManaregen, u.m_AddvalueAvoid,    u.m_AddvalueCritrate};
}

void StatTexts::Describe(Description& d, const PerStat<std::string_view>& names) {
  for (std::size_t i = 0; i < texts.size(); ++i) d.Field(names[i], texts[i]);
}

void StatTexts::Show(const PerStat<float>& values, const PerStat<const char*>& units) const {
  for (std::size_t i = 0; i < texts.size(); ++i)
    texts[i]->text = NumberText(values[i]) + (units[i] ? units[i] : "");
}

// The comparison is exact, so a negative stat keeps its row.
void StatTexts::HideRowsOfZero(const PerStat<float>& values) const {
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->Object().Parent()->SetActive(values[i] != 0);
}

void ShowRarity(Text& text, TypeItemRate rate) {
  text.text = EnumName(rate);
  // The colours are picked by the enum's number, and at() throws for a rate beyond the fourth.
  text.color = std::array{kWhite, kGreen, kRed, kYellow}.at(static_cast<std::size_t>(rate));
}

}  // namespace fb
