#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace fb {

class Texture;

enum class Face { Body, Bold, Title };

struct TextStyle {
  Face face = Face::Body;
  /// The height of the em, in the units of the box.
  float size = 24;
  /// Text that is too large for its box shrinks, down to this share of its size.
  float leastShrink = 1;
  /// From baseline to baseline, in ems.
  float lineHeight = 1.25f;
  /// 0 is left or bottom, 1 right or top.
  Vec2 align{0.5f, 0.5f};
  bool wrap = false;
  /// The width of the outline, in the units of the box.
  float outline = 0;

  bool operator==(const TextStyle&) const = default;
};

/// A shaped word, or its outline, in white with alpha.
struct TextQuad {
  const Texture* texture;
  /// In the units of the box, y up.
  Rect place;
  Rect uv;
  bool isOutline;
};

/// Turns UTF-8 text, which may hold line breaks and `<size=15>..</size>`, into pictures of its words.
namespace Font {

/// Replaces `quads`; outlines come first. An empty box is a point to align the text at. The words are drawn
/// for `pixelsPerUnit` and lie on whole pixels. The quads hold as long as `Generation` stays the same.
void Lay(std::string_view text, const TextStyle& style, const Rect& box, float pixelsPerUnit,
         std::vector<TextQuad>& quads);
unsigned Generation();

/// Whether the text sticks out of the box even when shrunk.
bool Overflows(std::string_view text, const TextStyle& style, const Vec2& box);
bool LacksGlyph(std::string_view text, Face face);

// The engine's side.

/// Between pictures: forgets all drawn words when they have come to take too much room.
void Trim();
void Reset();

}  // namespace Font
}  // namespace fb
