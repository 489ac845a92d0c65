/*
 * Builds a row of digit sprites and writes a number into it by giving each sprite the atlas cell
 * of its digit.
 */
#include "ui/overlay/gui_numbers.h"

#include <algorithm>

#include "ui/overlay/sprite_changes.h"

namespace fb {

GuiNumbers::GuiNumbers(SpriteUI& overlay, const UiRect& ones, const AtlasCell& zero, int digits) : Uv(zero) {
  for (int i = 0; i < digits; ++i) {
    Sprites.push_back(&overlay.AddElement(ones.Along(-i).Corner(), ones.Size(), GuiDepth::kHud, zero));
  }
}

void GuiNumbers::Show(int number, int max) {
  int rest = std::clamp(number, 0, max);
  for (int place = 0; place < std::ssize(Sprites); ++place, rest /= 10) {
    // Tested on the number itself, as the clamp has turned kHidden into 0. For 305 the rest runs
    // 305, 30, 3, 0: three digits show, and the places beyond are hidden. A plain 0 keeps its ones
    // digit.
    SetShown(Sprites[place], number != kHidden && (place == 0 || rest > 0));
    SetDigit(place, rest % 10);
  }
}

void GuiNumbers::SetDigit(int place, int digit) { SetCell(*Sprites[place], Uv.Along(digit)); }

void GuiNumbers::SetColor(const Color& color) {
  for (const auto& sprite : Sprites) sprite->SetColor(color);
}

}  // namespace fb
