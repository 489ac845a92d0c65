#pragma once

#include "game/access_compoment.h"

namespace fb {

class FadeCameraArena;
class Group;
class Text;

/// The arena's banner and wave counter. It takes the controls away between waves.
class ArenaUI : public Published<ArenaUI> {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void EveryFrame() override;

  /// The first wave is 0.
  void UpdateStartRound(int wave);
  void HudRoundClear();
  void ShowControll() { FadeControls(true); }
  void HidenControll() { FadeControls(false); }

  Ref<Text> m_txtRoundCurrent;
  Ref<Text> m_txtBestRound;
  Ref<Text> m_txtStatrRound;
  Ref<FadeCameraArena> m_FadeCamera;
  Ref<Group> m_GroupControll;
  Ref<SceneObject> m_paneNotificationStarROund;
  bool m_StareFade = false;
  /// Alpha a frame.
  float m_SpeedFade = 0;

 private:
  void FadeControls(bool in);
};

}  // namespace fb
