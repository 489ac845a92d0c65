/*
 * Paragraph breaks the text into lines of pieces, a Setter walks them with a pen, and the atlas
 * supplies a picture for each word, which becomes a quad. The paragraph and the atlas are shared
 * by all calls, so each call sets the paragraph anew before reading it. Quads point at the atlas's
 * textures; Reset replaces the atlas and raises the generation, and whoever keeps quads must then
 * lay them again.
 */
#include "platform/widgets/font.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/paragraph.h"
#include "platform/widgets/word_atlas.h"

namespace fb {
namespace {

constexpr std::size_t kMostPages = 3;
/// Ems by which the middle of a capital lies over the baseline.
constexpr float kHalfCapital = 0.36f;

WordAtlas atlas;
Paragraph paragraph;
unsigned generation = 1;

/// Adds the words of the paragraph, or with `outline` pixels their outlines.
struct Setter {
  void SetLines(const TextStyle& style, const Rect& box) {
    // With a box of height 100 at y 0, 30 of text and an align of 0.5, the top is 0 + 30 + 70 *
    // 0.5 = 65, so the text spans 35 to 65.
    float top = box.y + paragraph.Height() + (box.height - paragraph.Height()) * style.align.y;
    for (const Paragraph::Line& line : paragraph.Lines()) {
      Vec2 pen{box.x + (box.width - line.width) * style.align.x,
               top - line.size * (style.lineHeight / 2 + kHalfCapital)};
      for (const Paragraph::Piece& piece : line.pieces) {
        // Only the copy handed on is rounded; the pen keeps its fractions, or the errors would add
        // up along the line.
        if (!piece.IsSpace()) SetPiece(piece, glm::round(pen * pixelsPerUnit));
        pen.x += piece.width;
      }
      top -= line.size * style.lineHeight;
    }
  }

  void SetPiece(const Paragraph::Piece& piece, const Vec2& pixel) {
    // The fraction is cut off after a quarter is added, so 23.8 becomes 24 but 23.7 becomes 23: a
    // word is hardly ever drawn wider than the room measured for it.
    const int size = std::clamp(static_cast<int>(piece.size * pixelsPerUnit + 0.25f), 1, 512);
    const auto& [texture, place, uv] =
        atlas.PictureOf({piece.typeface, size, outline, std::string(piece.text)});
    const Vec4 at = Vec4(pixel.x + place.x, pixel.y + place.y, place.width, place.height) / pixelsPerUnit;
    if (texture) quads.push_back({texture, {at.x, at.y, at.z, at.w}, uv, outline > 0});
  }

  std::vector<TextQuad>& quads;
  float pixelsPerUnit;
  int outline;
};

}  // namespace

void Font::Lay(std::string_view text, const TextStyle& style, const Rect& box, float pixelsPerUnit,
               std::vector<TextQuad>& quads) {
  quads.clear();
  paragraph.Set(text, style, {box.width, box.height});
  // At least 1, because 0 asks the atlas for the filled word.
  const int outline = std::max(1, static_cast<int>(std::lround(style.outline * pixelsPerUnit)));
  // A pass of its own, so that no outline covers the letters of a neighbouring word.
  if (style.outline > 0) Setter{quads, pixelsPerUnit, outline}.SetLines(style, box);
  Setter{quads, pixelsPerUnit, 0}.SetLines(style, box);
}

unsigned Font::Generation() { return generation; }

bool Font::Overflows(std::string_view text, const TextStyle& style, const Vec2& box) {
  paragraph.Set(text, style, box);
  return !paragraph.Fits();
}

bool Font::LacksGlyph(std::string_view text, Face face) {
  while (!text.empty()) {
    const char32_t letter = TakeLetter(text);
    // Each letter is tested in the typeface of its own script. Size tags are not skipped here.
    if (letter != '\n' && !Typeface{face, ScriptOf(letter)}.Provides(letter)) return true;
  }
  return false;
}

void Font::Trim() {
  if (atlas.PageCount() > kMostPages) Reset();
}

void Font::Reset() {
  atlas = {};
  ++generation;
}

}  // namespace fb
