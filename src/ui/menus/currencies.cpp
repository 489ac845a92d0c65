/*
 * Shows the saved gold and gem totals in two texts. WhenStarted reads them once, and afterwards
 * AddGold and AddGem store a change and show the total that the settings give back. Code that
 * changes the settings directly has to refresh these texts by other means.
 */
#include "ui/menus/currencies.h"

#include "game/progression/manager_player_pref.h"
#include "platform/math/number_text.h"
#include "platform/scene/content_check.h"
#include "platform/storage/settings.h"
#include "platform/widgets/text.h"

namespace fb {

void Currencies::Describe(Description& d) {
  d.Field("m_txtGold", m_txtGold);
  d.Field("m_txtGem", m_txtGem);
}

void Currencies::Check(ContentCheck& check) const {
  check.RequireSet(m_txtGold, "m_txtGold");
  check.RequireSet(m_txtGem, "m_txtGem");
}

void Currencies::WhenStarted() {
  m_txtGem->text = NumberText(Settings::GetInt(ManagerPlayerPref::Gems));
  m_txtGold->text = NumberText(Settings::GetInt(ManagerPlayerPref::Gold));
}

void Currencies::AddGold(int amount) {
  m_txtGold->text = NumberText(Settings::AddInt(ManagerPlayerPref::Gold, amount));
}
void Currencies::AddGem(int amount) {
  m_txtGem->text = NumberText(Settings::AddInt(ManagerPlayerPref::Gems, amount));
}

}  // namespace fb
