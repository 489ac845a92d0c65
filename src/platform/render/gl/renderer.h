#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/frame_statistics.h"
#include "platform/render/gl/programs.h"
#include "platform/render/gl/target.h"
#include "platform/render/gl/uploads.h"

namespace fb::gl {

/// Draws the world as it stands: every camera, then the flat layer.
class Renderer {
 public:
  FrameStatistics Draw(const Target& target);

 private:
  void Clear();
  void DrawCamera(const Camera& camera);
  void SetView(const Mat4& viewProjection, float fieldOfView);
  Features FeaturesOf(const DrawItem& item) const;
  void DrawWithOutline(const DrawItem& item);
  void DrawTriangles(const DrawItem& item, const Features& features);
  void DrawCanvas();
  void Count(int corners);

  Programs programs_;
  Buffer view_;
  DrawList list_;
  CanvasBatch canvas_;
  CanvasBuffer canvasBuffer_;
  Vec2 size_{};
  FrameStatistics statistics_;
};

}  // namespace fb::gl
