#pragma once

#include <vector>

#include "ui/overlay/gui_element_data.h"

namespace fb {

/// A row of digits. One that was never built has no sprites and draws nothing.
class GuiNumbers {
 public:
  static constexpr int kHidden = -1;
  static constexpr int kMostMoney = 99999;

  GuiNumbers() = default;
  /// The further digits lie to the left of the ones.
  GuiNumbers(SpriteUI& overlay, const UiRect& ones, const AtlasCell& zero, int digits);

  bool Exists() const { return !Sprites.empty(); }
  /// Without leading zeros.
  void Show(int number, int max);
  void Hide() { Show(kHidden, 0); }
  void SetDigit(int place, int digit);
  void SetColor(const Color& color);

  /// The ones first.
  std::vector<Ref<SpriteGameUI>> Sprites;
  /// The cell of 0; the other digits follow it.
  AtlasCell Uv;
  Ref<SpriteGameUI> Minus;
  int MinusLeftScreen = 0, MinusBottomScreen = 0;
};

}  // namespace fb
