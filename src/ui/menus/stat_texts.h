#pragma once

#include <array>
#include <string_view>

#include "game/progression/progression_types.h"
#include "platform/scene/component.h"

namespace fb {

class Text;

/// The nine stats, always in this order: health, damage, armour, mana, attack speed, health regeneration,
/// mana regeneration, avoidance, critical rate.
template <class T>
using PerStat = std::array<T, 9>;

PerStat<float> StatsOf(const DataPlayer& player);
PerStat<float> StatsOf(const DataItem& item);
PerStat<float> StatsOf(const AddValueItemUpgrade& upgrade);

inline constexpr PerStat<const char*> kStatUnits{"", "", "", "", "%", "/s", "/s", "%", "%"};

/// A column of texts, one for each stat. A text's parent is its row.
struct StatTexts {
  void Describe(Description& d, const PerStat<std::string_view>& names);
  void Show(const PerStat<float>& values, const PerStat<const char*>& units) const;
  void HideRowsOfZero(const PerStat<float>& values) const;

  PerStat<Ref<Text>> texts;
};

/// The rarity's name, in its colour.
void ShowRarity(Text& text, TypeItemRate rate);

}  // namespace fb
