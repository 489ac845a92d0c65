#pragma once

#include <optional>
#include <span>

#include "platform/render/canvas_batch.h"
#include "platform/widgets/widget.h"

namespace fb {

/// The root of a tree of widgets. Children lie over their parent, and later ones over earlier ones.
class Canvas : public Component {
 public:
  /// The design always fits on the screen; a wider or taller screen makes the canvas larger that way.
  static constexpr Vec2 kDesignSize{1280, 720};
  /// An active object and its place.
  struct Entry {
    SceneObject* object;
    Placement placement;
  };

  /// The objects of all live canvases, from the back to the front. It holds until the next call.
  static std::span<const Entry> Survey();
  /// Of the canvases of those orders only.
  static std::span<const Entry> Survey(const CanvasBatch::Orders& orders);
  /// Nothing for an object that is inactive or on no live canvas.
  static std::optional<Placement> PlacementOf(const SceneObject& object);
  static void PaintAll(CanvasBatch& batch, const CanvasBatch::Orders& orders = {});

  void Describe(Description& d) override;
  void WhenEnabled() override;
  void WhenDisabled() override;

  /// A higher one lies on top. A canvas inside another is a tree of its own.
  int order = 0;
  /// Stands at its object's place in the world, as the main camera sees it, and takes no presses.
  bool world = false;
  /// Of a canvas in the world.
  Vec2 size{200, 20};
  float metresPerUnit = 0.01f;
  /// The share of the screen's height below which none of its controls is drawn or touched, however narrow
  /// the screen and so small the design. 0 sets no floor; a share that a thumb cannot hit leaves controls
  /// that players miss.
  float leastControlShare = 0;

  /// In units: `leastControlShare` of the screen's height, rounded up to whole pixels.
  float LeastControlSide() const;

 private:
  std::optional<Placement> InWorld() const;
};

}  // namespace fb
