/*
 * Fixes at compile time where the parts of the score screen stand, as fractions of the screen, and
 * which atlas pixels fill them.
 */
#pragma once

#include "ui/overlay/gui_element_data.h"

namespace fb {

inline constexpr GuiElementData GuiScore{0, 0, 1, 1, {0, 766, 1024, 768}};
inline constexpr GuiElementData GuiScoreContinue{.799f, .038f, .227f, .077f, {799, 940, 227, 47}};
inline constexpr GuiElementData GuiScoreLoading{.324f, .396f, .398f, .118f, {586, 88, 398, 118}};
inline constexpr GuiElementData GuiScoreAchievements{.405f, .038f, .227f, .47f, {405, 940, 227, 47}};
inline constexpr GuiElementData GuiScoreLeaderboard{.016f, .038f, .227f, .047f, {16, 940, 227, 47}};
inline constexpr AtlasCell GuiScoreBlack{1020, 828, 1, 1};
inline constexpr AtlasCell GuiScoreNumbers{2, 837, 16, 32};
inline constexpr AtlasCell GuiScoreNumbersFinal{2, 805, 24, 35};

namespace GuiScoreTable {
// The count and the score of a row share the bottom .685 and the height .041, so they stand on one
// line.
inline constexpr GuiElementData kCount{.58f, .685f, .016f, .041f};
inline constexpr GuiElementData kScore{.764f, .685f, .016f, .041f};
inline constexpr GuiElementData kFinalScore{.764f, .27f, .02f, .05f};
inline constexpr float RowHeight = .041f;
}  // namespace GuiScoreTable

}  // namespace fb
