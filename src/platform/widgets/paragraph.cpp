#include "platform/widgets/paragraph.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <tuple>
#include <utility>

namespace fb {
namespace {

constexpr float kShrinkStep = 0.94f;
/// Ties the words on each side of it: it is as wide as a space, but a line never ends or starts at it.
constexpr char32_t kNoBreakSpace = 0xa0;

bool IsDigit(char32_t letter) { return letter >= '0' && letter <= '9'; }

/// Digits stand alone so that a running number needs no new pictures. A no-break space stands alone as a
/// space does, in every script, so that the words it ties keep pictures of their own.
bool StandsAlone(char32_t letter) {
  return letter <= ' ' || letter == kNoBreakSpace || IsDigit(letter) || ScriptOf(letter) == Script::Han;
}

// A dash goes with the word before it: a line that begins with one reads as a list.
bool MayBreakBetween(char32_t before, char32_t letter) {
  constexpr std::u32string_view kClosing = U"，。、！？：；）》」』”…,.!?:;)%—–", kOpening = U"（《「『“(";
  if (letter == ' ' || kClosing.find(letter) != kClosing.npos || kOpening.find(before) != kOpening.npos)
    return false;
  if (before == kNoBreakSpace || letter == kNoBreakSpace) return false;
  return before == ' ' || ScriptOf(before) == Script::Han || ScriptOf(letter) == Script::Han;
}

/// Takes `<size=N>` or `</size>` off the front of the text, if it starts with one.
bool TakeSizeTag(std::string_view& text, float plainSize, float& size) {
  constexpr std::string_view kOpen = "<size=", kClose = "</size>";
  const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
  if (end == text.npos) return false;
  if (text.starts_with(kClose)) {
    size = plainSize;
  } else if (!text.starts_with(kOpen) ||
             std::from_chars(&text[kOpen.size()], &text[end], size).ptr != &text[end]) {
    return false;
  }
  text.remove_prefix(end + 1);
  return true;
}

/// Without the spaces and the line break at their end, which take no room on a line.
std::span<const Paragraph::Piece> Inked(std::span<const Paragraph::Piece> pieces) {
  while (!pieces.empty() && (pieces.back().IsSpace() || pieces.back().text == "\n")) {
    pieces = pieces.first(pieces.size() - 1);
  }
  return pieces;
}

/// Whether it is a no-break space, which ties the words on each side of it.
bool IsTie(const Paragraph::Piece& piece) { return piece.text == "\u00a0"; }

float WidthOf(std::span<const Paragraph::Piece> pieces) {
  float width = 0;
  for (const Paragraph::Piece& piece : pieces) width += piece.width;
  return width;
}

}  // namespace

/// What a way of breaking a paragraph costs, weighed field by field: a line that sticks out of the box is
/// worst, then a line more, then a line that reads as one word, then breaks where the text runs on, then
/// uneven lines.
struct Paragraph::Cost {
  Cost operator+(const Cost& other) const {
    return {overflow + other.overflow, lines + other.lines, lone + other.lone, runOn + other.runOn,
            ragged + other.ragged};
  }
  auto operator<=>(const Cost&) const = default;

  /// Of the box's units.
  float overflow = 0;
  int lines = 0;
  int lone = 0;
  /// The charges of the breaks where the text does not pause.
  int runOn = 0;
  /// The squares of the room that each line leaves, in square units of the box.
  float ragged = 0;
};

char32_t TakeLetter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const int ones = std::countl_one(lead);
  const std::string_view bytes = text.substr(0, std::clamp(ones, 1, 4));
  char32_t letter = lead & (0x7f >> ones);
  for (const char byte : bytes.substr(1)) letter = letter << 6 | (byte & 0x3f);
  text.remove_prefix(bytes.size());
  return letter;
}

void Paragraph::Set(std::string_view text, const TextStyle& style, const Vec2& box) {
  style_ = style;
  box_ = box;
  Cut(text);
  Break();
  for (float share = kShrinkStep; !Fits() && share >= style.leastShrink; share *= kShrinkStep) {
    style_.size *= kShrinkStep;
    for (Piece& piece : pieces_) {
      piece.size *= kShrinkStep;
      piece.width *= kShrinkStep;
    }
    Break();
  }
}

float Paragraph::Height() const {
  float height = 0;
  for (const Line& line : lines_) height += line.size * style_.lineHeight;
  return height;
}

bool Paragraph::Fits() const {
  if (box_ == Vec2(0) || lines_.empty()) return true;
  // The space above the first line and below the last is empty and may stick out.
  const float inked = Height() - lines_.front().size * (style_.lineHeight - 1);
  return inked <= box_.y && std::ranges::max(lines_, {}, &Line::width).width <= box_.x;
}

void Paragraph::Cut(std::string_view text) {
  pieces_.clear();
  float size = style_.size;
  for (char32_t before = 0; !text.empty();) {
    if (TakeSizeTag(text, style_.size, size)) continue;
    const char* start = text.data();
    const char32_t letter = TakeLetter(text);
    Append({start, text.data()}, letter, std::exchange(before, letter), size);
  }
  for (Piece& piece : pieces_) {
    if (piece.text != "\n") piece.width = piece.size * piece.typeface.Advance(std::string(piece.text));
  }
}

void Paragraph::Append(std::string_view bytes, char32_t letter, char32_t before, float size) {
  const bool sameWord = !StandsAlone(before) && !StandsAlone(letter) && ScriptOf(before) == ScriptOf(letter);
  if (sameWord && pieces_.back().text.end() == bytes.begin()) {
    pieces_.back().text = {pieces_.back().text.begin(), bytes.end()};
  } else {
    pieces_.push_back({bytes, {style_.face, ScriptOf(letter)}, size, MayBreakBetween(before, letter)});
  }
}

// Every way of breaking a paragraph is weighed, so that its lines come out even over the whole of it: lines
// filled one at a time leave a short last line, often of one word.
void Paragraph::Break() {
  widthBefore_.assign(1, 0);
  for (const Piece& piece : pieces_) widthBefore_.push_back(widthBefore_.back() + piece.width);
  lines_.clear();
  for (std::size_t first = 0, end = 0; first < pieces_.size(); first = end) {
    end = EndOfParagraph(first);
    const std::vector<std::size_t> starts = style_.wrap ? BalancedStarts(first, end) : std::vector{first};
    for (std::size_t line = 0; line < starts.size(); ++line) {
      AddLine(Pieces(starts[line], line + 1 < starts.size() ? starts[line + 1] : end));
    }
  }
}

std::size_t Paragraph::EndOfParagraph(std::size_t first) const {
  const auto lineBreak = std::find_if(pieces_.begin() + static_cast<std::ptrdiff_t>(first), pieces_.end(),
                                      [](const Piece& piece) { return piece.text == "\n"; });
  return lineBreak == pieces_.end() ? pieces_.size()
                                    : static_cast<std::size_t>(lineBreak - pieces_.begin()) + 1;
}

std::vector<std::size_t> Paragraph::BalancedStarts(std::size_t first, std::size_t end) const {
  const std::vector<std::size_t> openings = Openings(first, end);
  const std::size_t last = openings.size() - 1;
  // For each opening, the cheapest lines from the paragraph's start up to it, and where the last of them
  // starts.
  std::vector<Cost> best(openings.size());
  std::vector<std::size_t> from(openings.size(), 0);
  for (std::size_t to = 1; to <= last; ++to) {
    const int charge = to == last ? 0 : BreakCharge(openings, to);
    // Once a line sticks out of the box, one that starts further back sticks out by all that it adds: it
    // cannot cost less. Of lines that cost the same, the one that starts furthest back wins.
    for (std::size_t at = to; at-- > 0;) {
      const Cost line = LineCost(openings, at, to, charge), cost = best[at] + line;
      if (at == to - 1 || cost <= best[to]) std::tie(best[to], from[to]) = std::pair(cost, at);
      if (line.overflow > 0) break;
    }
  }
  std::vector<std::size_t> starts;
  for (std::size_t to = last; to > 0; to = from[to]) starts.push_back(openings[from[to]]);
  std::ranges::reverse(starts);
  return starts;
}

std::vector<std::size_t> Paragraph::Openings(std::size_t first, std::size_t end) const {
  std::vector<std::size_t> openings{first};
  for (std::size_t i = first + 1; i < end; ++i) {
    if (pieces_[i].mayStartLine && !pieces_[i].IsSpace() && pieces_[i].text != "\n") openings.push_back(i);
  }
  openings.push_back(end);
  return openings;
}

Paragraph::Cost Paragraph::LineCost(std::span<const std::size_t> openings, std::size_t from, std::size_t to,
                                    int charge) const {
  const float width = InkedWidth(openings[from], openings[to]), room = box_.x - width;
  return {std::max(0.0f, -room), 1, IsLone(openings, from, to) ? 1 : 0, charge, room * room};
}

// Words tied by no-break spaces are still words of their own: "и сундуки." is not one. Most words of Chinese
// are two characters, and nothing marks where they end: a line of two characters reads as one word.
bool Paragraph::IsLone(std::span<const std::size_t> openings, std::size_t from, std::size_t to) const {
  const auto isHan = [&](std::size_t opening) {
    return pieces_[openings[opening]].typeface.script == Script::Han;
  };
  if (to - from == 1) return std::ranges::none_of(Pieces(openings[from], openings[to]), IsTie);
  return to - from == 2 && isHan(from) && isHan(from + 1);
}

// A number is read with the word before it, and a list of numbers as one: "keys 1, 2 and 3". A line that
// starts with the last word of a clause cuts that word off from its own; in Chinese the character before a
// comma ends a word, which is most often two characters long.
int Paragraph::BreakCharge(std::span<const std::size_t> openings, std::size_t to) const {
  std::string_view next = pieces_[openings[to]].text;
  if (IsDigit(TakeLetter(next))) return 2;
  const bool strandsClauseEnd = to + 2 < openings.size() && PausesBefore(openings[to + 1]);
  return (PausesBefore(openings[to]) ? 0 : 1) + (strandsClauseEnd ? 1 : 0);
}

bool Paragraph::PausesBefore(std::size_t piece) const {
  constexpr std::u32string_view kPauses = U"，。、！？：；…,.!?:;—–।";
  while (piece > 0 && (pieces_[piece - 1].IsSpace() || pieces_[piece - 1].text == "\n")) --piece;
  if (piece == 0) return true;
  std::string_view text = pieces_[piece - 1].text;
  char32_t letter = 0;
  while (!text.empty()) letter = TakeLetter(text);
  return kPauses.find(letter) != kPauses.npos;
}

float Paragraph::InkedWidth(std::size_t first, std::size_t end) const {
  const std::size_t inked = first + Inked(Pieces(first, end)).size();
  return widthBefore_[inked] - widthBefore_[first];
}

std::span<const Paragraph::Piece> Paragraph::Pieces(std::size_t first, std::size_t end) const {
  return std::span(pieces_).subspan(first, end - first);
}

void Paragraph::AddLine(std::span<const Piece> pieces) {
  const std::span<const Piece> inked = Inked(pieces);
  lines_.push_back({inked, WidthOf(inked), std::ranges::max(pieces, {}, &Piece::size).size});
}

}  // namespace fb
