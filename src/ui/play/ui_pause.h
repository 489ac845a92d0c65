#pragma once

#include "game/access_compoment.h"
#include "platform/math/color.h"

namespace fb {

class Popup;

/// The pause panel, and the popup at the end of a life or a run.
class UIPause : public Published<UIPause> {
 public:
  /// The menu is to open on the equipment screen.
  static inline bool m_isUgradeChoose = false;

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void WhenStarted() override;

  /// Time stands still for as long as this holds.
  bool IsOpen() const { return m_PanelPause->IsActiveSelf(); }
  void PauseGame();
  void Resume();

  void ExitGame();
  void ChooseUpgrade();
  void ExitArenaGame();
  void ChooseUpgradeArena();
  void ReplayGame();

  void ShowPopup(Ref<Popup> popup);
  void HidePopup(Ref<Popup> popup);
  void ShowNotificationDeath();

  Ref<SceneObject> m_PanelPause;
  Ref<Popup> m_PopupDeath;

 private:
  void SetOpen(bool open);
  void HandTheShadeToTheFade();

  /// The death popup's shade as the scene gives it; a replay lends its darkness to the fade.
  Color deathShade_;
};

class PanelDeathArena : public Component {};

}  // namespace fb
