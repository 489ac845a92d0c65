#pragma once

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
  using Painter = void (*)(CanvasBatch&);

  /// Called for every picture, after the cameras and before the immediate-mode pass.
  static inline Painter painter = nullptr;

  /// Holds for what is added from now on.
  void SetClip(const std::optional<Rect>& clip) { clip_ = clip; }
  const std::optional<Rect>& Clip() const { return clip_; }

  void AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c);
  /// The corners go round, either way.
  void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
  void AddRect(const Texture* texture, const Rect& place, const Color& color, const Rect& uv = {0, 0, 1, 1});

  void Clear();
  /// Three for each triangle.
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const Run> Runs() const { return runs_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  std::optional<Rect> clip_;
};

}  // namespace fb
