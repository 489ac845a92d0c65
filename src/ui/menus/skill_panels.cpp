/*
 * Shows a class's three skills and sells upgrades for them. UICharacterSkill remembers the class
 * given to UpdateSkill, and ShowDetails passes the chosen skill on to UISkillUpgrade. That panel
 * sets the current values beside those of the next level, and a purchase takes the gems, saves the
 * new values and shows the skill again, which also fetches the row for the level after.
 */
#include "ui/menus/skill_panels.h"

#include "game/progression/api_database.h"
#include "game/progression/manager_player_pref.h"
#include "game/walkthrough/master_tutorial.h"
#include "platform/math/number_text.h"
#include "platform/storage/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/popup.h"
#include "platform/widgets/text.h"
#include "ui/menus/character_preview.h"
#include "ui/menus/item_panels.h"
#include "ui/menus/notice.h"
#include "ui/menus/ui_menu_controll.h"
#include "ui/menus/ui_upgrade_items.h"

namespace fb {
namespace {

constexpr float kDoubleTapSeconds = 0.3f;

// Serves both the player's skill and a row of the upgrade table, which have these fields in
// common. The order of the column is fixed by the indices in UISkillUpgrade::Describe, so both
// must change together.
template <class Skill>
void ShowValues(const UISkillUpgrade::Column& column, const Skill& skill) {
  column[0]->text = NumberText(skill.m_damage) + "%";
  column[1]->text = NumberText(skill.m_Countdown) + "/s";
  column[2]->text = NumberText(skill.LvSkill);
  column[3]->text = NumberText(skill.m_CritRate) + "%";
  column[4]->text = NumberText(skill.m_ManaCost);
}

}  // namespace

void UISkillUpgrade::Describe(Description& d) {
  d.Field("m_txtDamage", current[0]);
  d.Field("m_txtCountDown", current[1]);
  d.Field("m_txtLevel", current[2]);
  d.Field("m_txtCritrate", current[3]);
  d.Field("m_txtManaCost", current[4]);
  d.Field("m_txtDamageNextLv", next[0]);
  d.Field("m_txtCountDownNextLv", next[1]);
  d.Field("m_txtLevelNextLv", next[2]);
  d.Field("m_txtCritrateNextLv", next[3]);
  d.Field("m_txtManaCostNextLv", next[4]);
  d.Field("m_txtCostUpgrade", m_txtCostUpgrade);
  d.Field("m_iconSkill", m_iconSkill);
  d.Field("m_popupNocoin", m_popupNocoin);
  d.Field("m_btUpgrade", m_btUpgrade);
  d.Method("UpgradeSkill", this, &UISkillUpgrade::UpgradeSkill);
}

void UISkillUpgrade::ShowDataSkill(const DataSkill& skill) {
  const APIDatabase& database = *APIDatabase::Instance();
  m_DataItemCurrent = skill;
  ShowValues(current, skill);
  m_iconSkill->sprite = database.GetIconSkill(skill.m_typeCharacter, skill.m_typeSkill);
  // Asks for the level above the present one: a skill at level 3 gets the row for level 4.
  UpdateNextValueUpgarade(
      database.GetNextLvDataSkill(skill.m_typeCharacter, skill.m_typeSkill, skill.LvSkill + 1));
  // Has to come last, since the update above enables the button whenever a next row exists.
  if (m_lockCharacter) m_btUpgrade->interactable = false;
}

// A null row means that there is no further level: the button is disabled, the price becomes a
// dash and the next column reads "Max". The pointer is kept for the purchase, so the row must
// outlive it.
void UISkillUpgrade::UpdateNextValueUpgarade(const DataAddUpgradeSkill* row) {
  m_dataAddUpgrade = row;
  m_btUpgrade->interactable = row != nullptr;
  // The price is stored while it is printed. Without a row the old price remains, but UpgradeSkill
  // returns before reading it.
  m_txtCostUpgrade->text = row ? NumberText(m_goldUpgrade = row->m_costUpgrade) : "-";
  if (row) return ShowValues(next, *row);
  for (const Ref<Text>& text : next) text->text = "Max";
}

void UISkillUpgrade::UpgradeSkill() {
  // After a purchase at 10.0 seconds, taps before 10.3 are ignored, so a double tap buys one
  // level.
  if (!m_dataAddUpgrade || Time::SinceLaunch() < deafUntil_) return;
  // The price is paid in gems, whatever the field is called. Having exactly the price is enough.
  if (Settings::GetInt(ManagerPlayerPref::Gems) < m_goldUpgrade) return ShowTooPoor(*m_popupNocoin);
  Settings::AddInt(ManagerPlayerPref::Gems, -m_goldUpgrade);
  // The settings were changed directly, so the gem display has to be told.
  UIMenuControll::m_instace->UpdateGem();
  AddValueSkill();
  deafUntil_ = Time::SinceLaunch() + kDoubleTapSeconds;
}

// The row holds complete values for the new level, not increments, so they replace the old ones.
// They are copied before ShowDataSkill, which points m_dataAddUpgrade at the following row.
void UISkillUpgrade::AddValueSkill() {
  DataSkill skill = m_DataItemCurrent;
  skill.m_CritRate = m_dataAddUpgrade->m_CritRate;
  skill.m_Countdown = m_dataAddUpgrade->m_Countdown;
  skill.m_damage = m_dataAddUpgrade->m_damage;
  skill.LvSkill = m_dataAddUpgrade->LvSkill;
  skill.m_ManaCost = m_dataAddUpgrade->m_ManaCost;
  APIDatabase::Instance()->SaveDataSkill(skill.m_typeCharacter, skill.m_typeSkill, skill);
  ShowDataSkill(skill);
}

void UICharacterSkill::Describe(Description& d) {
  d.Field("m_Upgradeskill", m_Upgradeskill);
  d.Field("m_IconSkkill1", m_IconSkkill1);
  d.Field("m_IconSkkill2", m_IconSkkill2);
  d.Field("m_IconSkkill3", m_IconSkkill3);
  d.Field("m_showSkill3D", m_showSkill3D);
  d.Field("m_UIInventory", m_UIInventory);
  d.Field("m_UIUpgradeItem", m_UIUpgradeItem);
  d.Method("ShowDetails", this, &UICharacterSkill::ShowDetails);
}

// Must run before ShowDetails, which takes its class from here.
void UICharacterSkill::UpdateSkill(TypePlayer type) {
  m_typecharacter = type;
  // The 3D preview is optional.
  if (m_showSkill3D) m_showSkill3D->ShowModel(type);
  m_IconSkkill1->sprite = APIDatabase::Instance()->GetIconSkill(type, TypeSkill::Skill1);
  m_IconSkkill2->sprite = APIDatabase::Instance()->GetIconSkill(type, TypeSkill::Skill2);
  m_IconSkkill3->sprite = APIDatabase::Instance()->GetIconSkill(type, TypeSkill::Skill3);
}

void UICharacterSkill::ShowDetails(TypeSkill slot) {
  const APIDatabase& database = *APIDatabase::Instance();
  MasterTutorial::Instance()->NextStep();
  if (m_showSkill3D) m_showSkill3D->ShowModel(m_typecharacter);
  m_UIInventory->Object().SetActive(false);
  m_UIUpgradeItem->Object().SetActive(false);
  m_typeskill = slot;
  // Set before ShowDataSkill, which reads it to decide whether the upgrade button may be pressed.
  m_Upgradeskill->m_lockCharacter = database.m_SaveDataCharacter->GetLockCharacter(m_typecharacter);
  m_Upgradeskill->ShowDataSkill(database.GetDataSkill(m_typecharacter, slot));
  m_Upgradeskill->Object().SetActive(true);
  if (m_showSkill3D) m_showSkill3D->ShowSkill(m_typecharacter, slot);
}

}  // namespace fb
