#pragma once

namespace fb {

/// What the last picture took. Outlines count once more.
struct FrameStatistics {
  int triangles = 0;
  int drawCalls = 0;
};

}  // namespace fb
