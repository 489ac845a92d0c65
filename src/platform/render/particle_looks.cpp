/*
 * Paints every built-in particle shape into one white strip of square cells whose alpha holds the
 * shape, and tells where each cell lies. PaintLooks asks Coverage for each pixel, and
 * ParticleLooks does this once, on its first call. Cells follow the order of the Look enum, which
 * the painting and CellOf must share.
 */
#include "platform/render/particle_looks.h"

namespace fb {
namespace {

using Look = Particles::Look;

// Counts on puff being the last look; one added after it would get no cell.
constexpr int kLooks = static_cast<int>(Look::puff) + 1;
constexpr int kCell = 96;

/// 1 inside a shape and 0 outside, over about a pixel.
float Inside(float signedDistance) { return Clamp01(0.5f - signedDistance * kCell / 3); }

/// For a point from -1 to 1.
float Coverage(Look look, const Vec2& point) {
  const Vec2 p = glm::abs(point);
  const float radius = Length(point);
  switch (look) {
    case Look::soft: return std::pow(Clamp01(1 - radius * radius), 2.5f);
    case Look::disc: return Inside(radius - 0.95f);
    case Look::ring: return Inside(radius - 0.95f) * std::pow(Clamp01((radius - 0.66f) / 0.22f), 2.f);
    case Look::spark: return Inside(p.x - 0.7f * std::pow(Clamp01(1 - p.y), 1.3f) + 0.02f);
    case Look::star: return Inside((std::sqrt(p.x) + std::sqrt(p.y) - 1) * 0.4f);
    case Look::leaf: return Inside(std::abs(point.x + 0.15f * p.y * p.y) - 0.5f * (0.92f - p.y * p.y));
    case Look::square: return Inside(std::max(p.x, p.y) - 0.9f);
    // Taking |sin| of 2.5 times the angle gives five bulges, and both ends of atan2's range meet
    // at the same value, so no seam shows.
    case Look::puff:
      return Inside(radius - 0.76f - 0.19f * std::abs(std::sin(2.5f * std::atan2(point.y, point.x))));
  }
  return 0;
}

std::vector<std::uint8_t> PaintLooks() {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell * kLooks; ++x) {
      // Samples at pixel centres: x = 0 becomes 0.5 * 2 / 96 - 1, about -0.99.
      const Vec2 point = (Vec2(x % kCell, y) + 0.5f) * (2.f / kCell) - 1.f;
      pixels.insert(
          pixels.end(),
          {255, 255, 255, static_cast<std::uint8_t>(255 * Coverage(static_cast<Look>(x / kCell), point))});
    }
  }
  return pixels;
}

}  // namespace

const Texture& ParticleLooks() {
  static const Texture looks("particle looks", {kCell * kLooks, kCell}, PaintLooks());
  return looks;
}

Rect CellOf(Look look) { return {static_cast<float>(look) / kLooks, 0, 1.f / kLooks, 1}; }

}  // namespace fb
