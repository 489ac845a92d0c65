#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/overlay/fading_overlay.h"
#include "ui/overlay/gui_numbers.h"

namespace fb {

class AudioClip;
class Text;

/// The screen after a level or an arena run. It pays the score out as gold and goes on by itself.
class ScoreManager : public FadingOverlay {
 public:
  static constexpr int CritPoint = 25;
  static constexpr int KnockdownPoint = 50;
  static constexpr int BreakBlockPoint = 10;
  static constexpr int BlockedPoint = -2;
  static constexpr int InjuryPoint = -2;
  static constexpr int DeathPoint = -100;

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenStarted() override;

  void PlayButtonSound();
  static void ShowNumbers(Text& cell, std::string numbers);

  std::vector<Asset<AudioClip>> ControlSounds;
  Ref<Text> m_txtScoreKill;
  Ref<Text> m_txtFinalScore;
  GuiNumbers FinalScore;

 private:
  struct Row {
    Ref<Text> count;
    Ref<Text> score;
  };

  /// Both add to the saved settings.
  void PayOut();
  /// Gives the sum of the rows.
  int FillRows();
  Sequence Close(Ref<SpriteGameUI> loading);

  std::array<Row, 6> rows_;
};

}  // namespace fb
