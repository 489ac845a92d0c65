/*
 * Paints a 256 by 256 noise tile on the first call and returns the same texture from then on.
 */
#include "platform/render/gl/noise.h"

#include <glm/gtc/noise.hpp>

namespace fb::gl {
namespace {

constexpr int kSide = 256;

/// About -1 to 1, with so many waves across the tile.
float Waves(const Vec2& at, const Vec2& count) { return glm::perlin(at * count, count); }

// Takes -1 to 0, 0 to 127 and 1 to 255; the clamp catches sums of two waves that overshoot.
std::uint8_t ToByte(float noise) { return static_cast<std::uint8_t>(255 * Clamp01(0.5f + noise / 2)); }

std::vector<std::uint8_t> PaintNoise() {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < kSide * kSide; ++i) {
    const Vec2 at = Vec2(i % kSide, i / kSide) / static_cast<float>(kSide);
    // Whole counts also serve as the noise's period, so opposite edges meet when the tile repeats.
    pixels.insert(pixels.end(), {ToByte(Waves(at, {5, 5}) + 0.35f * Waves(at, {13, 13})),
                                 ToByte(Waves(at, {44, 116}) * 1.2f),
                                 ToByte(Waves(at, {14, 14}) + 0.3f * Waves(at, {31, 31})), 255});
  }
  return pixels;
}

}  // namespace

const Texture& NoiseTile() {
  static const Texture tile("noise", {kSide, kSide}, PaintNoise());
  return tile;
}

}  // namespace fb::gl
