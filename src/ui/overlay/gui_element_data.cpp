/*
 * Turns a layout's fractions into whole pixels on every call, so nothing has to be updated when
 * the screen's size changes, and tests touches against the result.
 */
#include "ui/overlay/gui_element_data.h"

#include <cmath>

#include "platform/input/input.h"

namespace fb {
namespace {

int RoundedUp(float pixels) { return static_cast<int>(std::ceil(pixels)); }

}  // namespace

int GuiElementData::ScreenLeft() const { return RoundedUp(_ScreenLeft * Screen::Width()); }
// The drop comes off before rounding: .78 of 720 pixels less 50 is 511.6, which gives 512.
int GuiElementData::ScreenBottom() const { return RoundedUp(_ScreenBottom * Screen::Height() - Drop); }
int GuiElementData::ScreenWidth() const { return RoundedUp(_ScreenWidth * Screen::Width()); }

int GuiElementData::ScreenHeight() const {
  return _ScreenHeight == kSquare ? ScreenWidth() : RoundedUp(_ScreenHeight * Screen::Height());
}

bool GuiElementData::IsInside(const Touch& touch) const {
  const Vec2 point = touch.position - Corner(), size = Size();
  return point.x >= 0 && point.x <= size.x && point.y >= 0 && point.y <= size.y;
}

bool GuiElementData::IsInside(const Touch& touch, float radius) const {
  // Unlike the rectangle's edges, a point exactly at the radius is outside.
  return Length(touch.position - Center()) < radius;
}

SpriteGameUI& GuiElementData::AddTo(SpriteUI& overlay) const {
  return overlay.AddElement(Corner(), Size(), GuiDepth::kHud, Uv);
}

}  // namespace fb
