/*
 * Turns button presses and held keys into orders for the current player. UIControllCharacter also
 * sets the skill icons and holds the state that the SkillCountdown buttons share, while
 * UIControllCombat sends its skills to the player directly. Attacks and rolls of both classes go
 * through OrderAttack and OrderRoll, which drop them once the player is dead. Each class looks the
 * player up once, in WhenStarted, so the character has to exist by then.
 */
#include "ui/play/ui_controll_character.h"

#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "game/progression/api_database.h"
#include "game/progression/data_character_ingame.h"
#include "platform/input/input.h"
#include "platform/scene/content_check.h"
#include "platform/widgets/image.h"
#include "ui/play/ui_pause.h"
#include "ui/show_notice.h"

namespace fb {
namespace {

Ref<ComponentPlayer> CurrentPlayer() {
  return DataCharacterIngame::Instance()->m_ObjCharacterCurrent->Get<ComponentPlayer>();
}

// The icon depends on the character as well as the skill, so the same slot looks different for
// another character.
Asset<Texture> IconOf(TypeSkill skill) {
  const TypePlayer type = DataCharacterIngame::Instance()->m_DataCurrentCharacater.m_typePlayer;
  return APIDatabase::Instance()->GetICicleconSkill(type, skill);
}

void OrderAttack(ComponentPlayer& player, E_AttackType attack) {
  if (player.Owner->IsAlive()) player.CreateOrderAttack(attack);
}

void OrderRoll(ComponentPlayer& player) {
  if (player.Owner->IsAlive()) player.CreateOrderDodge();
}

}  // namespace

void UIControllCharacter::Describe(Description& d) {
  d.Field("m_IconSkill1", m_IconSkill1);
  d.Field("m_iconSkill2", m_iconSkill2);
  d.Field("m_IconSkill3", m_IconSkill3);
  d.Field("m_Nomana", m_Nomana);
  d.Method("AttackingClick", this, &UIControllCharacter::AttackingClick);
  d.Method("Roll", this, &UIControllCharacter::Roll);
}

void UIControllCharacter::Check(ContentCheck& check) const {
  check.RequireSet(m_IconSkill1, "m_IconSkill1");
  check.RequireSet(m_iconSkill2, "m_iconSkill2");
  check.RequireSet(m_IconSkill3, "m_IconSkill3");
  check.RequireSet(m_Nomana, "m_Nomana");
}

void UIControllCharacter::WhenStarted() {
  // Kept from here on: a character that replaced this one later would not get the orders.
  m_player = CurrentPlayer();
  m_IconSkill1->sprite = IconOf(TypeSkill::Skill1);
  m_iconSkill2->sprite = IconOf(TypeSkill::Skill2);
  m_IconSkill3->sprite = IconOf(TypeSkill::Skill3);
}

void UIControllCharacter::AttackingClick() { OrderAttack(*m_player, E_AttackType::O); }
void UIControllCharacter::Roll() { OrderRoll(*m_player); }
void UIControllCharacter::ShowWarringNomana() { Run(ShowNotice(m_Nomana, 1.3f)); }

void UIControllCombat::Describe(Description& d) {
  d.Method("AttackTypeO", this, &UIControllCombat::AttackTypeO);
  d.Method("AttackTypeX", this, &UIControllCombat::AttackTypeX);
  d.Method("Roll", this, &UIControllCombat::Roll);
  d.Method("Skin1", this, &UIControllCombat::Skin1);
  d.Method("Skin2", this, &UIControllCombat::Skin2);
  d.Method("Skin3", this, &UIControllCombat::Skin3);
}

void UIControllCombat::WhenStarted() { m_player = CurrentPlayer(); }

void UIControllCombat::EveryFrame() {
  // The pause screen may be absent, hence the first test. While it is open, held keys give no
  // orders.
  if (UIPause::Instance() && UIPause::Instance()->IsOpen()) return;
  // Tests for held keys, so an order goes out on each frame until the key is released. The three
  // tests are independent, and keys held together each give their order, in this sequence.
  if (Input::IsKeyHeld(Key::A)) AttackTypeO();
  if (Input::IsKeyHeld(Key::X)) AttackTypeX();
  if (Input::IsKeyHeld(Key::R)) Roll();
}

void UIControllCombat::AttackTypeO() { OrderAttack(*m_player, E_AttackType::O); }
void UIControllCombat::AttackTypeX() { OrderAttack(*m_player, E_AttackType::X); }
void UIControllCombat::Roll() { OrderRoll(*m_player); }

// Numbers run from 1 to 3, as in SkillCountdown, which adds 1 to its skill type. The shared
// m_lastSkill and m_WaitDoStatus are left as they are.
void UIControllCombat::OrderSkill(int number) {
  if (m_player->Owner->IsAlive()) m_player->CreateOrderSkin(E_AttackType::O, number);
}

}  // namespace fb
