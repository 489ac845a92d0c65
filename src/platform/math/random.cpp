/*
 * Steps a 64-bit counter and mixes its bits for each draw, so the same seed and order of calls
 * repeat the same numbers.
 */
#include "platform/math/random.h"

namespace fb {
namespace {
RandomSource shared;
}

std::uint32_t RandomSource::Next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15u;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9u;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111ebu;
  return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomSource::Int(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits, since max - min can exceed an int. The draw is then scaled: 0x80000000 with
  // a span of 6 gives 3.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomSource::Float(float min, float max) {
  // A float holds 24 bits exactly, so the fraction stays below 1.
  return min + (max - min) * (static_cast<float>(Next() >> 8) * 0x1p-24f);
}

void Random::Seed(std::uint64_t seed) { shared = RandomSource(seed); }
int Random::Int(int min, int max) { return shared.Int(min, max); }
float Random::Float(float min, float max) { return shared.Float(min, max); }

}  // namespace fb
