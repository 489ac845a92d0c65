#pragma once

#include <span>
#include <string_view>

#include "platform/widgets/typeface.h"

namespace fb {

/// Takes the first letter off a UTF-8 text that is not empty.
char32_t TakeLetter(std::string_view& text);

/// A text cut into pieces that are shaped one by one, and broken into lines. Lengths are in the box's units.
class Paragraph {
 public:
  /// A word in one script, a digit, a Chinese character, a space or a line break.
  struct Piece {
    bool IsSpace() const { return text == " "; }

    std::string_view text;
    Typeface typeface;
    float size;
    bool mayStartLine;
    float width = 0;
  };
  struct Line {
    std::span<const Piece> pieces;
    float width = 0;
    /// That of its largest piece.
    float size = 0;
  };

  /// The text must outlive the lines.
  void Set(std::string_view text, const TextStyle& style, const Vec2& box);

  std::span<const Line> Lines() const { return lines_; }
  float Height() const;
  bool Fits() const;

 private:
  void Cut(std::string_view text);
  void Append(std::string_view bytes, char32_t letter, char32_t before, float size);
  void Break();
  /// The piece with which the next line starts.
  std::size_t EndOfLine(std::size_t first) const;
  /// Moves the last word of the line before down to a paragraph's last line that holds a lone word. `starts`
  /// holds where each line starts, then the end of the pieces.
  void KeepLastWordCompany(std::vector<std::size_t>& starts) const;
  /// Where the last word of pieces [first, end) starts; `first` when they hold one word.
  std::size_t LastWordOf(std::size_t first, std::size_t end) const;
  std::span<const Piece> Pieces(std::size_t first, std::size_t end) const;
  void AddLine(std::span<const Piece> pieces);

  TextStyle style_;
  Vec2 box_{};
  std::vector<Piece> pieces_;
  std::vector<Line> lines_;
};

}  // namespace fb
