/*
 * Steps a sprite's UVs through a list of atlas cells. GetNextFrame moves one cell along in the
 * current direction, and when that would leave the list, TurnAtEnd counts the loop and either
 * starts another or ends the animation.
 */
#include "ui/sprites/uv_animation.h"

#include <algorithm>

namespace fb {

const std::vector<Vec2>& UVAnimation::BuildUVAnim(Vec2 start, Vec2 cellSize, int cols, int rows,
                                                  int totalCells, float fps) {
  frames.assign(totalCells, {});
  for (int i = 0; i < std::min(totalCells, cols * rows); ++i)
    frames[i] = start + Vec2(i % cols, i / cols) * cellSize;
  framerate = fps;
  return frames;
}

void UVAnimation::Reset() {
  curFrame = numLoops = 0;
  stepDir = 1;
}

void UVAnimation::PlayInReverse() {
  stepDir = -1;
  curFrame = LastFrame();
}

bool UVAnimation::GetNextFrame(Vec2& uv) {
  const int next = curFrame + stepDir;
  if (next >= 0 && next <= LastFrame()) {
    curFrame = next;
  } else if (frames.empty() || !TurnAtEnd()) {
    return false;
  }
  uv = frames[curFrame];
  return true;
}

// With loopReverse the far end is only halfway and is not counted. Three frames with loopCycles 0
// go from 0 to 1, 2, 1, 0 and then stop, as numLoops reaches 1. The clamp keeps a single frame in
// range.
bool UVAnimation::TurnAtEnd() {
  const bool halfway = loopReverse && stepDir > 0;
  if (!halfway && ++numLoops > loopCycles && loopCycles != kForever) return false;
  if (loopReverse) stepDir = -stepDir;
  curFrame = loopReverse ? std::clamp(curFrame + stepDir, 0, LastFrame()) : 0;
  return true;
}

}  // namespace fb
