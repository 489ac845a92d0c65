#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/frame_statistics.h"
#include "platform/render/gl/programs.h"
#include "platform/render/gl/target.h"
#include "platform/render/gl/uploads.h"

namespace fb::gl {

/// Draws the world as it stands: every camera, then the flat layer, with a camera that names canvases it lies
/// over drawn among them.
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
  void PaintCanvas();
  /// The cameras and the stretches of the layer, from the back to the front.
  void DrawInTurn();
  /// Runs from `first` up to `end`.
  void DrawCanvas(std::size_t first, std::size_t end);
  void Count(int corners);

  Programs programs_;
  Buffer view_;
  /// The runs of the layer up to `runsEnd` lie over the first `camerasBefore` cameras, under the rest.
  struct Stretch {
    std::size_t camerasBefore;
    std::size_t runsEnd;
  };

  DrawList list_;
  /// In the order of drawing.
  std::vector<const Camera*> cameras_;
  std::vector<Stretch> stretches_;
  CanvasBatch canvas_;
  CanvasBuffer canvasBuffer_;
  Vec2 size_{};
  FrameStatistics statistics_;
};

}  // namespace fb::gl
