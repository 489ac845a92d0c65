#pragma once

#include "ui/overlay/gui_element_data.h"

namespace fb {

/// The joystick's base, before the player has moved it.
inline constexpr GuiElementData GuiJoystick{.08f, .14f, .12f, GuiElementData::kSquare, {192, 170, 170, 170}};
/// The ring that lights up while it is held.
inline constexpr GuiElementData GuiButtonSelect{
    .08f, .14f, .12f, GuiElementData::kSquare, {484, 342, 114, 114}};
inline constexpr GuiElementData GuiButtonInGameMenu{};

/// The knob, at rest in the middle of the base.
namespace GuiJoystickHat {

inline constexpr GuiElementData kLayout{0, 0, .07f, GuiElementData::kSquare, {484, 114, 114, 114}};

inline Vec2 Size() { return kLayout.Size(); }
inline Vec2 Corner() { return GuiJoystick.Center() - kLayout.Center(); }

}  // namespace GuiJoystickHat
}  // namespace fb
