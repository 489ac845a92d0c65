#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/texture.h"

namespace fb {

/// The flat layer over the cameras' picture, in screen pixels from the lower left corner. What is added later
/// lies on top; neighbours with the same texture and clip are one draw call. A null texture is white.
class CanvasBatch {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
  };
  struct Run {
    const Texture* texture;
    std::optional<Rect> clip;
    int first;
    int count;
  };
  /// The canvases that one stretch of the layer paints: the screen's of an order from `from` up to `below`
  /// (the greatest `below` takes every order up from `from`), and the world's with the stretch that starts
  /// lowest, since they stand in the world under the screen's.
  struct Orders {
    static constexpr int kLeast = std::numeric_limits<int>::min();
    static constexpr int kMost = std::numeric_limits<int>::max();
    int from = kLeast;
    int below = kMost;

    bool Holds(int order, bool world) const {
      return world ? from == kLeast : order >= from && (order < below || below == kMost);
    }
  };
  using Painter = void (*)(CanvasBatch&, const Orders&);

  /// Called for every picture, after the cameras that lie under every canvas, once for each stretch of the
  /// layer between the cameras drawn among the canvases, and before the immediate-mode pass.
  static inline Painter painter = nullptr;

  /// Holds for what is added from now on.
  void SetClip(const std::optional<Rect>& clip) { clip_ = clip; }
  const std::optional<Rect>& Clip() const { return clip_; }

  void AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c);
  /// The corners go round, either way.
  void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
  void AddRect(const Texture* texture, const Rect& place, const Color& color, const Rect& uv = {0, 0, 1, 1});

  /// Ends the last run, so that what comes next starts one of its own, to be drawn after something else.
  void EndRun() { ended_ = true; }
  void Clear();
  /// Three for each triangle.
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const Run> Runs() const { return runs_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  std::optional<Rect> clip_;
  bool ended_ = false;
};

}  // namespace fb
