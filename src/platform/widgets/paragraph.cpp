#include "platform/widgets/paragraph.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>

namespace fb {
namespace {

constexpr float kShrinkStep = 0.94f;

bool IsDigit(char32_t letter) { return letter >= '0' && letter <= '9'; }

/// Digits stand alone so that a running number needs no new pictures.
bool StandsAlone(char32_t letter) {
  return letter <= ' ' || IsDigit(letter) || ScriptOf(letter) == Script::Han;
}

bool MayBreakBetween(char32_t before, char32_t letter) {
  constexpr std::u32string_view kClosing = U"，。、！？：；）》」』”…,.!?:;)%", kOpening = U"（《「『“(";
  if (letter == ' ' || kClosing.find(letter) != kClosing.npos || kOpening.find(before) != kOpening.npos)
    return false;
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

float WidthOf(std::span<const Paragraph::Piece> pieces) {
  float width = 0;
  for (const Paragraph::Piece& piece : pieces) width += piece.width;
  return width;
}

}  // namespace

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

void Paragraph::Break() {
  std::vector<std::size_t> starts;
  for (std::size_t first = 0; first < pieces_.size(); first = EndOfLine(first)) starts.push_back(first);
  starts.push_back(pieces_.size());
  if (style_.wrap) KeepLastWordCompany(starts);
  lines_.clear();
  for (std::size_t line = 0; line + 1 < starts.size(); ++line) {
    AddLine(Pieces(starts[line], starts[line + 1]));
  }
}

// A word left alone under a full line reads as a mistake; two words on the last line cost no more lines.
void Paragraph::KeepLastWordCompany(std::vector<std::size_t>& starts) const {
  for (std::size_t line = 1; line + 1 < starts.size(); ++line) {
    const std::size_t first = starts[line], end = starts[line + 1];
    const bool endsParagraph = end == pieces_.size() || pieces_[end - 1].text == "\n";
    if (!endsParagraph || pieces_[first - 1].text == "\n" || LastWordOf(first, end) != first) continue;
    const std::size_t moved = LastWordOf(starts[line - 1], first);
    if (moved != starts[line - 1] && WidthOf(Inked(Pieces(moved, end))) <= box_.x) starts[line] = moved;
  }
}

std::size_t Paragraph::LastWordOf(std::size_t first, std::size_t end) const {
  for (std::size_t i = end; i-- > first + 1;) {
    if (pieces_[i].mayStartLine && !pieces_[i].IsSpace() && pieces_[i].text != "\n") return i;
  }
  return first;
}

std::span<const Paragraph::Piece> Paragraph::Pieces(std::size_t first, std::size_t end) const {
  return std::span(pieces_).subspan(first, end - first);
}

std::size_t Paragraph::EndOfLine(std::size_t first) const {
  std::size_t lastBreak = first;
  float width = 0;
  for (std::size_t i = first; i < pieces_.size(); ++i) {
    const Piece& piece = pieces_[i];
    if (piece.text == "\n") return i + 1;
    if (piece.mayStartLine) lastBreak = i;
    width += piece.width;
    if (style_.wrap && width > box_.x && !piece.IsSpace() && lastBreak > first) return lastBreak;
  }
  return pieces_.size();
}

void Paragraph::AddLine(std::span<const Piece> pieces) {
  const std::span<const Piece> inked = Inked(pieces);
  lines_.push_back({inked, WidthOf(inked), std::ranges::max(pieces, {}, &Piece::size).size});
}

}  // namespace fb
