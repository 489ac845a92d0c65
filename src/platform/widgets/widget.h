#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace fb {

class CanvasBatch;
class Texture;

/// A point of a rectangle: (0, 0) is its lower left corner and (1, 1) its upper right one.
struct Anchor {
  Vec2 at{0.5f, 0.5f};
};
/// `Center`, `Left`, `Top`, `BottomRight` and so on, or [x, y].
void Read(const Data& data, Anchor& anchor, const ReadContext& context);

enum class Look { Normal, Pressed, Disabled };

/// Where and how an object of a canvas shows, with all that it takes over from its ancestors.
struct Placement {
  Vec2 ToScreen(const Vec2& local) const { return origin + right * local.x + up * local.y; }
  /// Not finite when the object is scaled to nothing.
  Vec2 ToLocal(const Vec2& screen) const;
  bool Contains(const Vec2& screen) const { return rect.Contains(ToLocal(screen)); }
  Rect ScreenBounds() const;
  /// About the middle of the rectangle.
  void Scale(float factor);
  void AddQuad(CanvasBatch& batch, const Texture* texture, const Rect& local, const Rect& uv,
               const Color& color) const;

  /// In the object's own units, about its pivot.
  Rect rect;
  /// The pivot and the object's unit axes, in screen pixels.
  Vec2 origin{}, right{1, 0}, up{0, 1};
  /// The canvas's scale, without that of any object.
  float pixelsPerUnit = 1;
  Color tint;
  Look look = Look::Normal;
  bool interactable = true;
  bool blocks = true;
};

/// Gives an object of a canvas its rectangle, in units of the 1280 x 720 design with y up. An object without
/// one fills its parent. The object's own position, roll and scale apply on top, about the pivot.
class Widget : public Component {
 public:
  void Describe(Description& d) override;

  /// A control is never less tall than its canvas's `LeastControlSide`; a square one keeps its shape.
  Vec2 SizeIn(const Rect& parent) const;
  Vec2 Pivot() const { return pivot.value_or(anchor).at; }

  /// The point of the parent that the pivot is tied to.
  Anchor anchor;
  /// The same point of its own rectangle when not given.
  std::optional<Anchor> pivot;
  Vec2 offset{};
  Vec2 size{};
  /// The share of the parent's size that is added to `size`.
  Vec2 stretch{};
};
void Read(const Data& data, std::optional<Anchor>& anchor, const ReadContext& context);

/// A component that shows, changes the look of, or takes presses for an object of a canvas.
class WidgetPart : public Component {
 public:
  /// What it changes holds for the object and all below it.
  virtual void Adjust(Placement&) const {}
  /// Under everything else of its object.
  virtual void PaintBehind(CanvasBatch&, const Placement&) const {}
  virtual void Paint(CanvasBatch&, const Placement&) {}
  /// Whether a finger at this screen point stops here.
  virtual bool Covers(const Placement&, const Vec2& /*point*/) const { return false; }
};

/// Visits the live parts of an object, in order.
template <class Visit>
void ForEachPart(const SceneObject& object, Visit&& visit) {
  for (const auto& component : object.Components()) {
    if (auto* part = dynamic_cast<WidgetPart*>(component.get()); part && part->IsLive()) visit(*part);
  }
}

}  // namespace fb
