/*
 * Holds the places and atlas cells of the shop, as fractions of the screen and pixels of the
 * atlas. Fixed parts are constants, while parts that repeat for each tile come from functions of
 * an index. Tile and Caption count all eight tiles from 0, whereas FirstStep, Lock and
 * GuiComboNumbers count only the six combos. In both counts an odd index stands in the right
 * column and half the index gives the row.
 */
#pragma once

#include <array>

#include "ui/overlay/gui_element_data.h"

namespace fb {

inline constexpr GuiElementData GuiShopBackgroundTop{.112f, .925f, .8f, .006f, {0, 1010, 800, 6}};
inline constexpr GuiElementData GuiShopBackgroundTopTop{.112f, .92f, .8f, .002f, {0, 1004, 800, 2}};
// Each of the three bands is a middle with a thin line at either end. Here .71 + .21 = .92, where
// the top line begins; a new height has to move that line too.
inline constexpr GuiElementData GuiShopBackgroundTopMiddle{.112f, .71f, .8f, .21f, {0, 998, 800, 2}};
inline constexpr GuiElementData GuiShopBackgroundTopBottom{.112f, .71f, .8f, .002f, {0, 1004, 800, 2}};
// Lies behind the bands and reaches .116 + .815 = .931, the upper edge of the top border at .925 +
// .006.
inline constexpr GuiElementData GuiShopBackgroundMiddle{.112f, .116f, .8f, .815f, {0, 1016, 800, 2}};
inline constexpr GuiElementData GuiShopBackgroundBottom{.112f, .112f, .8f, .006f, {0, 1024, 800, 6}};
inline constexpr GuiElementData GuiShopBackgroundMiddleTop{.112f, .698f, .8f, .002f, {0, 1004, 800, 2}};
inline constexpr GuiElementData GuiShopBackgroundMiddleMiddle{.112f, .196f, .8f, .502f, {0, 998, 800, 2}};
inline constexpr GuiElementData GuiShopBackgroundMiddleBottom{.112f, .194f, .8f, .002f, {0, 1004, 800, 2}};
inline constexpr GuiElementData GuiShopBackgroundDownTop{.112f, .184f, .8f, .002f, {0, 1004, 800, 2}};
inline constexpr GuiElementData GuiShopBackgroundDownMiddle{.112f, .126f, .8f, .058f, {0, 998, 800, 2}};
inline constexpr GuiElementData GuiShopBackgroundDownBottom{.112f, .124f, .8f, .002f, {0, 1004, 800, 2}};
inline constexpr GuiElementData GuiShopKarmaCaption{.16f, .065f, .14f, .05f, {348, 824, 140, 40}};
// Gives the place and size of one digit. It names no atlas cell, since the digits come from
// GuiShopNumbers.
inline constexpr GuiElementData GuiShopKarmaNumbers{.444f, .065f, .03f, .034f};
inline constexpr GuiElementData GuiShopComboCaption{.16f, .648f, .22f, .04f, {0, 824, 230, 40}};
inline constexpr GuiElementData GuiShopButtonOk{.698f, .136f, .18f, .05f, {330, 694, 180, 40}};
inline constexpr GuiElementData GuiShopButtonBack{.16f, .136f, .16f, .05f, {528, 762, 160, 40}};
inline constexpr GuiElementData GuiButtonShop{
    .06f, .85f, .06f, GuiElementData::kSquare, {364, 114, 114, 114}};

inline constexpr GuiElementData GuiHealthNumbers{.388f, .778f, .024f, .03f};
inline constexpr GuiElementData GuiHealthLevel{.342f, .778f, .022f, .03f};
inline constexpr GuiElementData GuiSwordNumbers{.754f, .778f, .024f, GuiElementData::kSquare};
inline constexpr GuiElementData GuiSwordLevel{.698f, .778f, .02f, GuiElementData::kSquare};

inline constexpr AtlasCell GuiShopNumbers{346, 894, 24, 26};
inline constexpr AtlasCell GuiShopIconX{346, 924, 32, 30};
inline constexpr AtlasCell GuiShopIconY{378, 924, 32, 30};
inline constexpr AtlasCell GuiShopIconLock{410, 924, 32, 30};
inline constexpr AtlasCell GuiShopIconBigLock{254, 744, 62, 64};

/// The tiles stand in two columns: health and sword in the top row, the combos in the three below.
namespace GuiShopComboButtons {

// The values are indices into the tables below, and GuiShopInfo keeps one as its ButtonIndex.
// Money is the health tile. The combos have to stay last and in sequence, as their tiles are found
// by Combo1 + index.
enum E_Button { Money, SwordLv, Combo1, Combo2, Combo3, Combo4, Combo5, Combo6 };

inline constexpr GuiElementData kSwordLock{.668f, .55f, .06f, GuiElementData::kSquare, GuiShopIconBigLock};

// Tile 5 is odd and 5 / 2 = 2, so it stands at left .524 and bottom .346. Past tile 7 the lookup
// throws.
constexpr GuiElementData Tile(int tile) {
  constexpr std::array kBottoms{.716f, .488f, .346f, .204f};
  return {tile % 2 ? .524f : .158f, kBottoms.at(tile / 2), .346f, .14f, {0, 984, 346, 80}};
}

// The first two captions lie in the atlas at 348, the combos' at 0. Tile 3 takes the cell {0, 754,
// 248, 30}.
constexpr GuiElementData Caption(int tile) {
  constexpr std::array kBottoms{.766f, .56f, .42f, .28f};
  constexpr std::array kRows{956, 984, 634, 754, 724, 694, 664, 784};
  const AtlasCell cell{tile < Combo1 ? 348 : 0, kRows.at(tile), 248, 30};
  return {tile % 2 ? .532f : .166f, kBottoms.at(tile / 2), .248f, .04f, cell};
}

// The leftmost step of a combo; the others follow to its right. Combo 3 begins at .546, .376.
constexpr GuiElementData FirstStep(int combo) {
  constexpr std::array kBottoms{.516f, .376f, .236f};
  return {combo % 2 ? .546f : .178f, kBottoms.at(combo / 2), .024f, GuiElementData::kSquare};
}

// The zeros keep the indices in line for combos 0 and 1. Combo 2 is the first with a place of its
// own, .304, .38.
constexpr GuiElementData Lock(int combo) {
  constexpr std::array kLefts{0.f, 0.f, .304f, .668f, .304f, .668f};
  constexpr std::array kBottoms{0.f, .38f, .24f};
  return {kLefts.at(combo), kBottoms.at(combo / 2), .064f, GuiElementData::kSquare, GuiShopIconLock};
}

}  // namespace GuiShopComboButtons

// Takes row and size from the steps and changes only the left edge, so the price stays level with
// them when a row moves.
constexpr GuiElementData GuiComboNumbers(int combo) {
  GuiElementData layout = GuiShopComboButtons::FirstStep(combo);
  layout._ScreenLeft = combo % 2 ? .754f : .388f;
  return layout;
}

namespace GuiShopBuyInfo {

inline constexpr GuiElementData kShade{0, 0, 1, GuiElementData::kSquare, {816, 1022, 1, 1}};
inline constexpr GuiElementData kBox{.25f, .35f, .5f, .3f, {0, 1270, 512, 230}};
// The cell of tile 0 is only a start; GuiShopInfo::Show puts in that of the chosen tile.
inline constexpr GuiElementData kCaption{.375f, .564f, .25f, .04f, GuiShopComboButtons::Caption(0).Uv};
inline constexpr GuiElementData kBuy{.652f, .345f, .08f, .118f, {514, 448, 80, 88}};
inline constexpr GuiElementData kCancel{.27f, .366f, .116f, .08f};

// The place is the same for every tile and only the atlas row changes. The combos' texts come
// first, 58 pixels apart from 58 to 348, then health at 406 and sword at 464.
constexpr GuiElementData Information(int tile) {
  constexpr std::array kRows{406, 464, 58, 116, 174, 232, 290, 348};
  return {.29f, .472f, .42f, .08f, {602, kRows.at(tile), 424, 58}};
}

}  // namespace GuiShopBuyInfo
}  // namespace fb
