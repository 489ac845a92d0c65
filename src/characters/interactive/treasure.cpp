/*
 * Pays gold from chests and coins. A chest the player stands at registers itself in
 * TriggerButton::m_chestCurrent and shows the button; pressing it calls OpenChest, which opens
 * whichever chest is registered. Coins need no button and pay on touch. Both pay through PayGold,
 * which adds the gold and floats the amount over the source.
 */
#include "characters/interactive/treasure.h"

#include "game/pooling_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/content_check.h"
#include "platform/widgets/popup.h"
#include "ui/menus/currencies.h"
#include "ui/play/ui_ingame.h"

namespace fb {
namespace {

constexpr const char* kOpeningClip = "chest_medium_open";
constexpr int kChestGold = 1000;

void PayGold(int amount, const SceneObject& source) {
  Currencies::Instance()->AddGold(amount);
  PoolingManager::Instance()->PoolingDamageText(source.Position(), kNoRotation, static_cast<float>(amount),
                                                TypetextFloat::Gold);
}

}  // namespace

void ChestControll::Describe(Description& d) {
  d.Field("m_TargetMove", m_TargetMove);
  d.Field("m_aim", m_aim);
  d.Field("m_box", m_box);
  d.Field("m_EfectGold", m_EfectGold);
  d.Field("m_AudioSource", m_AudioSource);
  d.Field("m_Clipcoin", m_Clipcoin);
  d.Method("CollectCoin", this, &ChestControll::CollectCoin);
}

void ChestControll::Check(ContentCheck& check) const {
  check.RequireSet(m_box, "m_box");
  check.RequireSet(m_EfectGold, "m_EfectGold");
  check.RequireSet(m_AudioSource, "m_AudioSource");
  m_aim->CheckClip(check, kOpeningClip);
}

void ChestControll::WhenTriggerEntered(Collider& other) {
  if (!other.HasTag("Player")) return;
  UIIngame::Instance()->m_ButtonOpoenChest->SetActive(true);
  // The one button serves all chests, so the last one entered takes it over.
  TriggerButton::Instance()->m_chestCurrent = this;
}

void ChestControll::WhenTriggerLeft(Collider& other) {
  if (other.HasTag("Player")) Withdraw();
}

void ChestControll::Withdraw() {
  // If the player enters chest B before leaving A, A's leaving must not take B's button away. This
  // also runs on disabling, when there may be no TriggerButton.
  if (!TriggerButton::Instance() || TriggerButton::Instance()->m_chestCurrent != this) return;
  UIIngame::Instance()->m_ButtonOpoenChest->SetActive(false);
  TriggerButton::Instance()->m_chestCurrent = nullptr;
}

void ChestControll::Openchest() {
  Withdraw();
  m_aim->Play(kOpeningClip);
  m_EfectGold->SetActive(true);
  m_AudioSource->Play();
  PayGold(kChestGold, Object());
}

void ChestControll::CollectCoin() { m_AudioSource->PlayOneShot(m_Clipcoin); }

void TriggerButton::Describe(Description& d) {
  d.Method("OpenChest", this, &TriggerButton::OpenChest);
  d.Method("ShowPopup", this, &TriggerButton::ShowPopup);
}

void TriggerButton::OpenChest() {
  // A copy is needed, because Openchest calls Withdraw, which clears m_chestCurrent before the box
  // is switched off below.
  const Ref<ChestControll> chest = m_chestCurrent;
  if (!chest) return;
  chest->Openchest();
  // With its box off the chest is not offered again, which is what limits it to one payment.
  chest->m_box->SetEnabled(false);
}

void TriggerButton::ShowPopup(Ref<Popup> popup) {
  if (popup) popup->Show();
}

void CoinCollect::Describe(Description& d) {
  d.Field("m_GroupGold", m_GroupGold);
  d.Field("m_clipCollectcoin", m_clipCollectcoin);
  d.Field("m_AudioSource", m_AudioSource);
  d.Field("m_GoldAdd", m_GoldAdd);
}

void CoinCollect::Check(ContentCheck& check) const {
  check.RequireSet(m_GroupGold, "m_GroupGold");
  check.RequireSet(m_AudioSource, "m_AudioSource");
}

// A replay switches the zone on with all its children, this coin's gold among them.
void CoinCollect::WhenEnabled() { m_GroupGold->SetActive(!collected_); }

void CoinCollect::WhenTriggerEntered(Collider& other) {
  // The tag is tested first, so other colliders do not use the coin up. The player's first touch
  // finds false and pays, 200 by default; a second finds true and returns. Nothing resets the
  // flag, so a replay of the zone does not pay again.
  if (!other.HasTag("Player") || std::exchange(collected_, true)) return;
  m_AudioSource->PlayOneShot(m_clipCollectcoin);
  m_GroupGold->SetActive(false);
  PayGold(m_GoldAdd, Object());
}

}  // namespace fb
