/*
 * Opens one SDL_ttf font per typeface on first use and keeps it, then measures and draws words
 * with it. Since the size and outline are state of that shared font, each measuring or drawing
 * sets them anew. Advance caches widths per word, while Draw renders afresh on each call, crops
 * the result to its inked pixels and thickens Chinese where the face asks for more weight.
 */
#include "platform/widgets/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/device/log.h"

namespace fb {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/";
/// By script, then by face.
constexpr const char* kFontFiles[3][3] = {
    {"noto/NotoSans-Regular.ttf", "noto/NotoSans-Bold.ttf", "noto/NotoSerif-Bold.ttf"},
    {"noto/NotoSansDevanagari-Regular.ttf", "noto/NotoSansDevanagari-Bold.ttf",
     "noto/NotoSerifDevanagari-Bold.ttf"},
    {"wqy/wqy-microhei.ttc", "wqy/wqy-microhei.ttc", "wqy/wqy-microhei.ttc"}};
// In the order of `Script`, like the rows of `kFontFiles`; a new script needs an entry in both.
constexpr const char* kScriptTags[] = {"Latn", "Deva", "Hani"};
/// Words are measured at this size, so that lines break alike on every screen.
constexpr int kMeasuringSize = 200;

using OwnedFont = std::unique_ptr<TTF_Font, decltype([](TTF_Font* font) { TTF_CloseFont(font); })>;
using OwnedSurface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;

OwnedFont Open(const Typeface& typeface) {
  if (!TTF_WasInit()) TTF_Init();
  const int script = static_cast<int>(typeface.script);
  const std::string file = std::string(kFontFolder) + kFontFiles[script][static_cast<int>(typeface.face)];
  OwnedFont font(TTF_OpenFont(file.c_str(), kMeasuringSize));
  if (!font) {
    Log::Error("Cannot open {}: install fonts-noto-core and fonts-wqy-microhei", file);
    return font;
  }
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  TTF_SetFontScriptName(font.get(), kScriptTags[script]);
  return font;
}

TTF_Font* FontOf(const Typeface& typeface) {
  static std::map<Typeface, OwnedFont> fonts;
  // A font that failed to open stays in the map as null, so the file is tried and the error logged
  // only once per typeface.
  const auto [entry, isNew] = fonts.try_emplace(typeface);
  if (isNew) entry->second = Open(typeface);
  return entry->second.get();
}

// The result is the shared font, so its size and outline hold only until the next call for the
// same typeface.
TTF_Font* FontOf(const Typeface& typeface, int size, int outline) {
  TTF_Font* font = FontOf(typeface);
  if (!font) return nullptr;
  TTF_SetFontSize(font, size);
  TTF_SetFontOutline(font, outline);
  return font;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  // The pitch is in bytes and a pixel takes four, hence the division; alpha is the top byte of the
  // pixel.
  return static_cast<std::uint8_t>(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >>
                                   24);
}

Ink Crop(const SDL_Surface& surface, const IVec2& baseline) {
  // Starts inside out. If no pixel has ink, `most` stays at -1, the size is clamped to 0 and the
  // copying loops below do not run.
  IVec2 least{surface.w, surface.h}, most{-1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      least = glm::min(least, {x, y});
      most = glm::max(most, {x, y});
    }
  }
  // The surface counts y downwards and the ink upwards: with the baseline at row 40 and the
  // topmost ink at row 10, the corner's y is 30.
  Ink ink{{least.x - baseline.x, baseline.y - least.y}, glm::max(most - least + 1, 0), {}};
  for (int y = least.y; y <= most.y; ++y) {
    for (int x = least.x; x <= most.x; ++x)
      ink.pixels.insert(ink.pixels.end(), {255, 255, 255, AlphaAt(surface, x, y)});
  }
  return ink;
}

/// The Chinese font has only one weight: this widens its strokes by about half a pixel.
void Thicken(Ink& ink) {
  // Reads from a copy, or each widened pixel would feed the next and smear along the row.
  const std::vector<std::uint8_t> thin = ink.pixels;
  const std::size_t row = ink.size.x * 4;
  for (std::size_t alpha = 3; alpha < thin.size(); alpha += 4) {
    // Pixels in the first column have no left neighbour and those in the top row none above, which
    // count as 0. An alpha of 100 with 200 to the left and 90 above becomes 100 + 100 + 30 = 230.
    const int left = alpha % row > 4 ? thin[alpha - 4] : 0, above = alpha > row ? thin[alpha - row] : 0;
    ink.pixels[alpha] = static_cast<std::uint8_t>(std::min(255, thin[alpha] + left / 2 + above / 3));
  }
}

}  // namespace

Script ScriptOf(char32_t letter) {
  // The zero-width joiners lie outside the Devanagari block but shape its letters, so they must
  // stay in the same script; otherwise they would cut a word in two.
  const bool joiner = letter == 0x200c || letter == 0x200d;
  if ((letter >= 0x900 && letter <= 0x97f) || joiner) return Script::Devanagari;
  return letter >= 0x2e80 ? Script::Han : Script::Western;
}

bool Typeface::Provides(char32_t letter) const {
  TTF_Font* font = FontOf(*this);
  return font && TTF_GlyphIsProvided32(font, letter);
}

float Typeface::Advance(const std::string& word) const {
  static std::map<Typeface, std::map<std::string, float>> known;
  const auto [entry, isNew] = known[*this].try_emplace(word, 0.0f);
  if (!isNew) return entry->second;
  int width = 0;
  if (TTF_Font* font = FontOf(*this, kMeasuringSize, 0)) TTF_SizeUTF8(font, word.c_str(), &width, nullptr);
  // A word 500 pixels wide at size 200 is 2.5 ems. Without a font the width stays 0, and that is
  // cached as well.
  return entry->second = static_cast<float>(width) / kMeasuringSize;
}

Ink Typeface::Draw(const std::string& word, int size, int outline) const {
  TTF_Font* font = FontOf(*this, size, 0);
  if (!font) return {};
  // The ascent is read with the outline at 0; the outline then shifts the baseline's start by its
  // width, both right and down, so that outline and letters line up.
  const int ascent = TTF_FontAscent(font);
  TTF_SetFontOutline(font, outline);
  const OwnedSurface surface(TTF_RenderUTF8_Blended(font, word.c_str(), {255, 255, 255, 255}));
  Ink ink = surface ? Crop(*surface, {outline, ascent + outline}) : Ink{};
  if (script == Script::Han && face != Face::Body) Thicken(ink);
  return ink;
}

}  // namespace fb
