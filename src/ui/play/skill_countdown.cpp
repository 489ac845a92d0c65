/*
 * Takes one skill button from press to cooldown. InvokeSkill tests whether the skill may be used,
 * and Order marks it as waiting and passes it to the player. ProcessSkill ends the wait, takes the
 * mana and starts the cooldown, which EveryFrame counts down before it returns to showing
 * availability. The buttons share m_WaitDoStatus in UIControllCharacter, so an order from one
 * blocks the others too.
 */
#include "ui/play/skill_countdown.h"

#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "game/progression/data_character_ingame.h"
#include "platform/math/number_text.h"
#include "platform/scene/content_check.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/play/ui_controll_character.h"

namespace fb {
namespace {

/// Seconds for which an ordered skill keeps its button from being pressed again.
constexpr float kWaitForStart = 0.3f;

const DataSkill& RecordOf(TypeSkill skill) {
  const DataCharacterIngame& data = *DataCharacterIngame::Instance();
  return skill == TypeSkill::Skill1   ? data.m_dataSkill1
         : skill == TypeSkill::Skill2 ? data.m_dataskill2
                                      : data.m_dataskill3;
}

}  // namespace

void SkillCountdown::Describe(Description& d) {
  d.Field("m_ImageBlock", m_ImageBlock);
  d.Field("m_TypeSkill", m_TypeSkill);
  d.Field("m_txtCountdown", m_txtCountdown);
  d.Method("InvokeSkill", this, &SkillCountdown::InvokeSkill);
  d.Method("GiveUpWaiting", this, &SkillCountdown::GiveUpWaiting);
}

void SkillCountdown::Check(ContentCheck& check) const {
  check.RequireSet(m_ImageBlock, "m_ImageBlock");
  check.RequireSet(m_txtCountdown, "m_txtCountdown");
}

// Needs the current character to exist already, because the player and agent are looked up once
// and kept.
void SkillCountdown::WhenStarted() {
  const SceneObject& character = *DataCharacterIngame::Instance()->m_ObjCharacterCurrent;
  m_player = character.Get<ComponentPlayer>();
  m_BaseDataPlayer = character.Get<Agent>();
  m_ImageBlock->fillAmount = 0;
  m_BaseCountDownSkill = RecordOf(m_TypeSkill).m_Countdown;
  m_ManaCost = static_cast<float>(RecordOf(m_TypeSkill).m_ManaCost);
}

void SkillCountdown::EveryFrame() { m_IsReady ? ShowAvailability() : CoolDown(); }

// A cost equal to the mana left can still be paid: 30 against 30 does not lack.
bool SkillCountdown::LacksMana() const { return m_ManaCost > m_BaseDataPlayer->BlackBoard.Mana(); }

void SkillCountdown::InvokeSkill(int id) {
  if (!m_BaseDataPlayer->IsAlive()) return;
  // Comes before the cooldown test, so the warning also shows for a skill that is still cooling
  // down.
  if (LacksMana()) return UIControllCharacter::Instance()->ShowWarringNomana();
  if (!m_BaseDataPlayer->m_Skilled && m_IsReady && !m_statusWait) Order(id);
}

void SkillCountdown::Order(int id) {
  UIControllCharacter& buttons = *UIControllCharacter::Instance();
  buttons.m_lastSkill = this;
  buttons.m_WaitDoStatus = m_statusWait = true;
  // Cleared for each order, so that GiveUpWaiting can tell whether this one has begun.
  m_DoStatus = false;
  m_ImageBlock->fillAmount = 1;
  m_BaseDataPlayer->m_IdSkill = idSkill = id;
  CallLater("GiveUpWaiting", kWaitForStart);
  // Last, because an order that is refused ends the buttons' wait inside this call.
  m_player->CreateOrderSkin(E_AttackType::O, static_cast<int>(m_TypeSkill) + 1);
}

// Ends this button's own wait if ProcessSkill has not run by then; if it has, the wait is already
// over.
void SkillCountdown::GiveUpWaiting() {
  if (!m_DoStatus) m_statusWait = false;
}

void SkillCountdown::ProcessSkill() {
  UIControllCharacter::Instance()->m_WaitDoStatus = m_statusWait = false;
  m_DoStatus = true;
  BlackBoard& board = m_BaseDataPlayer->BlackBoard;
  board.SetMana(board.Mana() - m_ManaCost);
  ShowCountDown();
}

// Does not touch the mana, which ProcessSkill takes before calling this.
void SkillCountdown::ShowCountDown() {
  m_IsReady = false;
  m_CountDown = 0;
  m_ImageBlock->fillAmount = 1;
}

void SkillCountdown::ShowAvailability() {
  const bool busy = m_BaseDataPlayer->m_Skilled || UIControllCharacter::Instance()->m_WaitDoStatus;
  m_ImageBlock->fillAmount = busy || m_statusWait || LacksMana() ? 1 : 0;
}

void SkillCountdown::CoolDown() {
  m_CountDown += Time::Delta();
  const float remaining = m_BaseCountDownSkill - m_CountDown;
  m_IsReady = remaining <= 0;
  // The last second shows one decimal and the time before it none: 0.6 left is written with one,
  // 3.2 with none.
  m_txtCountdown->text = m_IsReady ? "" : FixedText(remaining, remaining < 1 ? 1 : 0);
  if (m_IsReady) m_ImageBlock->fillAmount = 0;
}

}  // namespace fb
