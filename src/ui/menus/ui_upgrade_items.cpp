/*
 * Shows an item beside its next level and sells that step for gold, with a chance of failure.
 * ShowDataUpgarade chooses the item and looks up its upgrade row; UpgradeItem takes the gold,
 * draws the result and starts the bar, which EveryFrame moves to the end already decided. The item
 * is shared with whoever passed it in, so a success changes their copy too. EndBar puts the panel
 * back in order, whether the bar ran out, the panel was disabled or another item was shown.
 */
#include "ui/menus/ui_upgrade_items.h"

#include "game/progression/api_database.h"
#include "game/progression/manager_player_pref.h"
#include "game/walkthrough/audio_manger.h"
#include "platform/math/number_text.h"
#include "platform/math/random.h"
#include "platform/storage/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/popup.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/text.h"
#include "ui/menus/character_screen.h"
#include "ui/menus/notice.h"
#include "ui/menus/ui_menu_controll.h"

namespace fb {
namespace {

// Works on a copy, and serves both the preview and the purchase, so the numbers shown are the ones
// bought. The level is taken from the row, not counted up; the rarity is left to the caller.
DataItem Upgraded(DataItem item, const AddValueItemUpgrade& row) {
  item.LevelItem = row.lvItem;
  item.m_ArmorItem += row.m_AddvalueArmor;
  item.m_AtkSpeedItem += row.m_AddvalueAtkSpeed;
  item.m_AvoidItem += row.m_AddvalueAvoid;
  item.m_DamageItem += row.m_AddvalueDamage;
  item.m_HealthItem += row.m_AddvalueHealth;
  item.m_HealthRegenItem += row.m_AddvalueHealthRegen;
  item.m_ManaItem += row.m_AddvalueMana;
  item.m_RegenManaItem += row.m_AddvalueManaregen;
  item.m_CriptRateItem += row.m_AddvalueCritrate;
  return item;
}

}  // namespace

TypeItemRate UIUpgradeItems::CheckRateItem(int level) {
  Log::Info("{}", level);
  // Integer division makes bands of four: levels 1 to 3 give 0, 4 to 7 give 1, 8 to 11 give 2 and
  // 12 to 15 give 3. The top level thus stays within the four colours of ShowRarity.
  return level >= 1 && level <= kTopLevel ? static_cast<TypeItemRate>(level / 4) : TypeItemRate::Common;
}

void UIUpgradeItems::Describe(Description& d) {
  current.Describe(d, {"m_txtHealth", "m_txtDamge", "m_txtArmor", "m_txtMana", "m_txtAtkSpeed",
                       "m_txtHpRegen", "m_txtMPregen", "m_txtAvoid", "m_txtCritrate"});
  next.Describe(d, {"m_txtHealthNextLv", "m_txtDamgeNextLv", "m_txtArmorNextLv", "m_txtManaNextLv",
                    "m_txtAtkSpeedNextLv", "m_txtHpRegenNextLv", "m_txtMPregenNextLv", "m_txtAvoidNextLv",
                    "m_txtCrirateNextLv"});
  d.Field("m_txtRateSuccess", m_txtRateSuccess);
  d.Field("m_txtGoldNeed", m_txtGoldNeed);
  d.Field("m_txlvl", m_txlvl);
  d.Field("m_txtnextLvl", m_txtnextLvl);
  d.Field("m_txtRateItem", m_txtRateItem);
  d.Field("m_iconItem", m_iconItem);
  d.Field("m_btUpgrade", m_btUpgrade);
  d.Field("m_BtClose", m_BtClose);
  d.Field("m_popupNotGold", m_popupNotGold);
  d.Field("m_EquiItemCharacter", m_EquiItemCharacter);
  d.Field("m_progress", m_progress);
  d.Field("m_ObjProcess", m_ObjProcess);
  d.Method("UpgradeItem", this, &UIUpgradeItems::UpgradeItem);
}

void UIUpgradeItems::ShowDataUpgarade(std::shared_ptr<DataItem> item) {
  // Must run before the item is replaced: after a success, EndBar still uses the old
  // m_DataItemCurrent to refresh the equipped icon.
  EndBar();
  m_DataItemCurrent = item;
  m_txlvl->text = NumberText(item->LevelItem);
  m_iconItem->sprite = APIDatabase::Instance()->GetIconItem(*item);
  ShowRarity(*m_txtRateItem, item->m_RateItem);
  PerStat<const char*> units = kStatUnits;
  units.back() = "/%";
  current.Show(StatsOf(*item), units);
  current.HideRowsOfZero(StatsOf(*item));
  // Caps the shared item itself, so the lookup below asks for level 16 at most.
  item->LevelItem = std::min(item->LevelItem, kTopLevel);
  UpdateNextValueUpgarade(APIDatabase::Instance()->GetDataNextLvItem(item->m_typeItem, item->LevelItem + 1));
}

// A null row means there is no further level. The cost and success rate then keep their old
// values, which does no harm because UpgradeItem returns on a null row before reading them.
void UIUpgradeItems::UpdateNextValueUpgarade(const AddValueItemUpgrade* row) {
  m_dataAddUpgrade = row;
  m_btUpgrade->interactable = row != nullptr;
  if (!row) {
    for (const Ref<Text>& text : next.texts) text->text = "Max";
    m_txtnextLvl->text = "Max";
    m_txtRateSuccess->text = m_txtGoldNeed->text = "-";
    return;
  }
  next.Show(StatsOf(Upgraded(*m_DataItemCurrent, *row)), kStatUnits);
  m_txtnextLvl->text = NumberText(row->lvItem);
  m_txtRateSuccess->text = NumberText(m_rateSuccess = row->m_RateSuccess) + "%";
  m_txtGoldNeed->text = NumberText(m_GoldUpgrade = row->m_costUpgrade);
}

void UIUpgradeItems::UpgradeItem() {
  // An active bar means an upgrade is still being played out, so a second press cannot pay again.
  if (!m_dataAddUpgrade || m_ObjProcess->IsActiveSelf()) return;
  if (Settings::GetInt(ManagerPlayerPref::Gold) < m_GoldUpgrade) return ShowTooPoor(*m_popupNotGold);
  m_BtClose->interactable = m_btUpgrade->interactable = false;
  Settings::AddInt(ManagerPlayerPref::Gold, -m_GoldUpgrade);
  UIMenuControll::m_instace->UpdateGold();
  m_ObjProcess->SetActive(true);
  // The rate must be strictly above the draw: a rate of 30 wins on 29 and loses on 30.
  m_upgradeSucess = m_rateSuccess > static_cast<float>(Random::Int(0, 100));
  // A failure picks a turning point near the end of the bar. It must not be negative, since
  // StepFailure reads a negative value as already falling.
  m_upgradeSucess ? AddValueDataItem() : static_cast<void>(valueRandom = Random::Float(0.9f, 0.98f));
  m_startUpgrade = true;
}

void UIUpgradeItems::AddValueDataItem() {
  DataItem& item = *m_DataItemCurrent;
  item = Upgraded(item, *m_dataAddUpgrade);
  // The rarity is worked out after Upgraded has set the new level and before the item is saved.
  // Going from level 3 to 4, for instance, moves it from 0 to 1.
  const TypeItemRate before = std::exchange(item.m_RateItem, CheckRateItem(item.LevelItem));
  APIDatabase::Instance()->SaveDataItem(item.m_typeItem, item);
  if (item.m_RateItem != before) Log::Info("Update)");
}

void UIUpgradeItems::EveryFrame() {
  if (m_startUpgrade) m_upgradeSucess ? StepSuccess() : StepFailure();
}

void UIUpgradeItems::StepSuccess() {
  m_progress->SetValue(m_progress->Value() + 0.01f);
  // Stopping at 0.99 allows for rounding in the repeated additions; the bar is then set to exactly
  // 1.
  if (m_progress->Value() < 0.99f) return;
  m_progress->SetValue(1);
  // Cleared before the sequence starts, so the next frame does not start it again.
  m_startUpgrade = false;
  Run(ShowSuccess());
}

Sequence UIUpgradeItems::ShowSuccess() {
  m_BtClose->interactable = true;
  AudioManger::Instance()->PlayShootAudio(AudioManger::Instance()->m_UpdagradeDone);
  co_await Seconds(1);
  // Ends the bar and redraws the panel with the new level. If the panel is disabled during the
  // wait, EndBar stops this sequence first.
  ShowDataUpgarade(m_DataItemCurrent);
}

// With a turning point of 0.95, the bar climbs by 0.01 a frame until it reaches 0.95. It is then
// set to 0.96 and valueRandom to -1, the failure sound plays and closing is allowed. From there it
// drops by 0.02 a frame, and at 0.02 or less EndBar finishes.
void UIUpgradeItems::StepFailure() {
  const bool rising = valueRandom >= 0;
  m_progress->SetValue(m_progress->Value() + (rising ? 0.01f : -0.02f));
  if (!rising && m_progress->Value() <= 0.02f) return EndBar();
  if (!rising || m_progress->Value() < valueRandom) return;
  m_BtClose->interactable = true;
  m_progress->SetValue(std::exchange(valueRandom, -1.0f) + 0.01f);
  AudioManger::Instance()->PlayShootAudio(AudioManger::Instance()->m_UpgradeFalie);
}

void UIUpgradeItems::EndBar() {
  // Makes repeated calls harmless, and keeps the icon from being refreshed when no upgrade has
  // run.
  if (!m_ObjProcess->IsActiveSelf()) return;
  StopAllSequences();
  m_startUpgrade = false;
  m_progress->SetValue(0);
  m_ObjProcess->SetActive(false);
  // The upgrade button comes back on here; when ShowDataUpgarade is the caller, it decides again
  // from the new row.
  m_BtClose->interactable = m_btUpgrade->interactable = true;
  if (m_upgradeSucess && m_EquiItemCharacter->IsLive())
    m_EquiItemCharacter->UpdateIconItem(m_DataItemCurrent->m_typeItem);
}

}  // namespace fb
