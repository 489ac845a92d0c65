#pragma once

#include "platform/scene/component.h"

namespace fb {

class Animator;
class AudioClip;
class AudioSource;

/// Offers the chest button while the player stands at it, and pays once.
class ChestControll : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenEnabled() override { HideGold(); }
  void WhenDisabled() override { Withdraw(); }
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerLeft(Collider& other) override;

  void Openchest();
  /// Opening its zone switches on every child, and the gold would burst from a shut chest. The zone calls
  /// this too: opening a zone that is already open, as every level start does, enables no chest.
  void HideGold() { m_EfectGold->SetActive(false); }
  void CollectCoin();

  Ref<SceneObject> m_TargetMove;
  Ref<Animator> m_aim;
  Ref<Collider> m_box;
  Ref<SceneObject> m_EfectGold;
  Ref<AudioSource> m_AudioSource;
  Asset<AudioClip> m_Clipcoin;

 private:
  void Withdraw();
};

class Popup;

/// The chest button.
class TriggerButton : public Component {
 public:
  static inline Ref<TriggerButton> m_instance;
  static Ref<TriggerButton> Instance() { return m_instance; }

  void Describe(Description& d) override;
  void WhenCreated() override { m_instance = this; }

  void OpenChest();
  void ShowPopup(Ref<Popup> popup);

  Ref<ChestControll> m_chestCurrent;
};

class CoinCollect : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenEnabled() override;
  void WhenTriggerEntered(Collider& other) override;

  Ref<SceneObject> m_GroupGold;
  Asset<AudioClip> m_clipCollectcoin;
  Ref<AudioSource> m_AudioSource;
  int m_GoldAdd = 200;

 private:
  bool collected_ = false;
};

}  // namespace fb
