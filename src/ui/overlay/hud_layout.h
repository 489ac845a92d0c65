/*
 * Holds the places of the HUD's sprites, as fractions of the screen, together with their atlas
 * cells. All of it is constant data; pixels are worked out only when GuiElementData's methods are
 * called.
 */
#pragma once

#include <array>

#include "ui/overlay/gui_element_data.h"

namespace fb {

namespace GuiHealthBar {
// In pixels and shared by the three parts of the health bar, which therefore stay aligned at every
// screen height.
inline constexpr float kDrop = 50;
inline constexpr GuiElementData kFrame{.028f, .78f, .36f, .166f, {0, 594, 360, 96}, kDrop};
// The cell is one pixel wide and gets stretched, so the bar can take any length without distorting
// a picture.
inline constexpr GuiElementData kHealth{.124f, .858f, .212f, .04f, {372, 594, 1, 24}, kDrop};
inline constexpr GuiElementData kEmptyBar{.124f, .858f, .212f, .04f, {378, 594, 1, 24}, kDrop};
}  // namespace GuiHealthBar

namespace GuiCombatProgress {
// Carries no cell of its own. Being square, it measures 39 by 39 pixels on a screen 1280 wide.
inline constexpr GuiElementData kProgress{.896f, .604f, .03f, GuiElementData::kSquare};
/// X, O, locked and finished.
inline constexpr std::array<AtlasCell, 4> kProgressCells{
    {{346, 866, 30, 36}, {376, 866, 30, 36}, {436, 866, 30, 36}, {406, 866, 30, 36}}};
// All are 170 by 88, so a sprite can change from one to another and keep its size.
inline constexpr std::array<AtlasCell, 6> kComboCells{{{684, 554, 170, 88},
                                                       {854, 554, 170, 88},
                                                       {856, 936, 170, 88},
                                                       {514, 554, 170, 88},
                                                       {856, 1024, 170, 88},
                                                       {686, 984, 170, 88}}};
inline constexpr GuiElementData kComboMessage{.712f, .742f, .17f, .11f, kComboCells[0]};
inline constexpr GuiElementData kHitsCaption{.73f, .68f, .16f, .16f, {366, 416, 144, 72}};
}  // namespace GuiCombatProgress

inline constexpr GuiElementData GuiHitNumbers{};
inline constexpr GuiElementData GuiMoneyNumbers{.272f, .73f, .026f, .05f, {252, 782, 26, 36}};
inline constexpr GuiElementData GuiSaving{.04f, .7f, .154f, .064f, {336, 742, 154, 44}};
// The three messages share their left edge, bottom and width; this one is taller.
inline constexpr GuiElementData GuiMessageDeath{.334f, .508f, .36f, .148f, {0, 418, 360, 98}};
inline constexpr GuiElementData GuiMessageHajime{.334f, .508f, .36f, .118f, {0, 320, 360, 72}};
inline constexpr GuiElementData GuiMessageRoundDone{.334f, .508f, .36f, .118f, {0, 246, 360, 72}};
inline constexpr GuiElementData GuiFPS{.96f, .8f, .026f, GuiElementData::kSquare, {254, 785, 26, 42}};

}  // namespace fb
