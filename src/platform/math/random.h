#pragma once

#include <cstdint>
#include <iterator>

namespace fb {

/// A seeded generator that gives the same numbers on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

  /// In [min, max); min when the range is empty.
  int Int(int min, int max);
  float Float(float min, float max);

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

/// The numbers that the game's rules draw. Whatever is only for the eye (particles) keeps a
/// RandomSource of its own, so that a run is the same with and without drawing.
namespace Random {

void Seed(std::uint64_t seed);
int Int(int min, int max);
float Float(float min, float max);

/// Throws for an empty list.
template <class List>
decltype(auto) Pick(List& list) {
  return list.at(static_cast<std::size_t>(Int(0, static_cast<int>(std::size(list)))));
}

}  // namespace Random
}  // namespace fb
