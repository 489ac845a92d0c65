#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/widgets/typeface.h"

namespace fb {

/// Takes the first letter off a UTF-8 text that is not empty.
char32_t TakeLetter(std::string_view& text);

/// A text cut into pieces that are shaped one by one, and broken into lines. Lengths are in the box's units.
class Paragraph {
 public:
  /// A word in one script, a digit, a Chinese character, a space, a no-break space or a line break.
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
  struct Cost;

  void Cut(std::string_view text);
  void Append(std::string_view bytes, char32_t letter, char32_t before, float size);
  void Break();
  /// Where the paragraph that starts at `first` ends: after its line break, or at the end of the pieces.
  std::size_t EndOfParagraph(std::size_t first) const;
  /// Where each line of pieces [first, end) starts, for the break that costs least of all.
  std::vector<std::size_t> BalancedStarts(std::size_t first, std::size_t end) const;
  /// `first`, each piece after it at which a line may start, then `end`.
  std::vector<std::size_t> Openings(std::size_t first, std::size_t end) const;
  /// Of the line from opening `from` to opening `to`, with the `charge` of the break that ends it.
  Cost LineCost(std::span<const std::size_t> openings, std::size_t from, std::size_t to, int charge) const;
  /// Whether the line from opening `from` to opening `to` reads as one word.
  bool IsLone(std::span<const std::size_t> openings, std::size_t from, std::size_t to) const;
  /// How badly a line that starts at opening `to` parts words that are read together: 0 where the text
  /// pauses.
  int BreakCharge(std::span<const std::size_t> openings, std::size_t to) const;
  /// Whether the text pauses before the piece: after a stop, a comma, a dash and the like.
  bool PausesBefore(std::size_t piece) const;
  float InkedWidth(std::size_t first, std::size_t end) const;
  std::span<const Piece> Pieces(std::size_t first, std::size_t end) const;
  void AddLine(std::span<const Piece> pieces);

  TextStyle style_;
  Vec2 box_{};
  std::vector<Piece> pieces_;
  std::vector<Line> lines_;
  /// Of the pieces before each piece, and of them all at the end.
  std::vector<float> widthBefore_;
};

}  // namespace fb
