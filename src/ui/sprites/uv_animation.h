#pragma once

#include <string>
#include <vector>

#include "platform/math/math.h"

namespace fb {

/// A flip-book: the atlas cells that a sprite steps through.
class UVAnimation {
 public:
  static constexpr int kForever = -1;

  const std::vector<Vec2>& BuildUVAnim(Vec2 start, Vec2 cellSize, int cols, int rows, int totalCells,
                                       float fps);
  void SetAnim(std::vector<Vec2> anim) { frames = std::move(anim); }
  void AppendAnim(const std::vector<Vec2>& anim) { frames.insert(frames.end(), anim.begin(), anim.end()); }

  void Reset();
  void PlayInReverse();
  /// False once the last loop has ended.
  bool GetNextFrame(Vec2& uv);

  /// The lower left corner of each cell.
  std::vector<Vec2> frames;
  int curFrame = 0;
  int stepDir = 1;
  int numLoops = 0;
  std::string name;
  int loopCycles = 0;
  /// There and back again.
  bool loopReverse = false;
  /// Frames a second.
  float framerate = 15;

 private:
  int LastFrame() const { return static_cast<int>(frames.size()) - 1; }
  bool TurnAtEnd();
};

}  // namespace fb
