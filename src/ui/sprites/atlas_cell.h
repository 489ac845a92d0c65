#pragma once

namespace fb {

/// A rectangle of an atlas, in its pixels.
struct AtlasCell {
  /// The cell that many places to the right.
  constexpr AtlasCell Along(int places) const { return {left + places * width, bottom, width, height}; }

  int left = 0;
  /// The distance of its bottom edge from the top of the picture.
  int bottom = 0;
  int width = 0;
  int height = 0;
};

}  // namespace fb
