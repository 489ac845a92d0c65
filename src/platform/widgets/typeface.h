#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/widgets/font.h"

namespace fb {

/// Each has font files of its own. `Western` is Latin, Vietnamese, Cyrillic and all common signs.
enum class Script { Western, Devanagari, Han };

Script ScriptOf(char32_t letter);

/// The pixels of a shaped word, cropped to what it covers.
struct Ink {
  /// Of the upper left pixel, from the start of the baseline, y up.
  IVec2 corner{};
  IVec2 size{};
  /// White with alpha, top row first.
  std::vector<std::uint8_t> pixels;
};

/// One font file. Without the file it has no glyphs, after an error line.
struct Typeface {
  bool Provides(char32_t letter) const;
  /// In ems.
  float Advance(const std::string& word) const;
  /// Both lengths are pixels. With an outline, only that is drawn.
  Ink Draw(const std::string& word, int size, int outline) const;

  auto operator<=>(const Typeface&) const = default;

  Face face;
  Script script;
};

}  // namespace fb
