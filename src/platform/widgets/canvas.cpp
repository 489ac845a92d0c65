/*
 * Flattens the object trees of the enabled canvases into one list in painting order, each object
 * with its placement on the screen. Placements are handed down from parent to child, so position,
 * axes and adjustments add up along the way. Painting and lookups both go through this survey.
 */
#include "platform/widgets/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/widgets/layout.h"

namespace fb {
namespace {

// Sorted by the rank in WhenEnabled; later ones paint over earlier ones.
std::vector<Canvas*> liveCanvases;
// One buffer for all surveys: a span of it holds only until the next, so nothing called while
// walking one may survey again.
std::vector<Canvas::Entry> entries;

float PixelsPerUnit() {
  const Vec2 scales = Vec2(Device::Facts().screenSize) / Canvas::kDesignSize;
  // The smaller scale makes the whole design fit: of 2 and 1.5 it takes 1.5, and the wider axis
  // gets spare units.
  return std::min(scales.x, scales.y);
}

Placement OnScreen() {
  const Vec2 screen = Device::Facts().screenSize;
  Placement placement;
  placement.pixelsPerUnit = PixelsPerUnit();
  const Vec2 size = screen / placement.pixelsPerUnit;
  // Centred on the origin: 3000 by 1500 pixels at 1.5 per unit give a rectangle of 2000 by 1000
  // from (-1000, -500).
  placement.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
  placement.origin = screen / 2.0f;
  placement.Scale(placement.pixelsPerUnit);
  return placement;
}

/// Gives the placement the widget's rectangle, and returns where its pivot lies in the parent.
Vec2 Frame(const Widget& widget, Placement& placement) {
  const Rect parent = placement.rect;
  const Vec2 size = widget.SizeIn(parent), toPivot = size * widget.Pivot();
  // Puts the pivot at zero: a size of 100 by 40 with pivot (0.5, 0) starts at (-50, 0).
  placement.rect = {-toPivot.x, -toPivot.y, size.x, size.y};
  // A layout on the parent takes the place of the anchor; the offset counts either way.
  if (const Ref<Layout> layout = widget.Object().Parent()->Get<Layout>()) {
    return layout->CornerOf(widget, parent) + toPivot + widget.offset;
  }
  return Vec2(parent.x, parent.y) + Vec2(parent.width, parent.height) * widget.anchor.at + widget.offset;
}

Placement PlaceChild(const SceneObject& object, Placement placement) {
  const Ref<Widget> widget = object.Get<Widget>();
  // An object without a widget keeps its parent's rectangle and is placed from the parent's
  // origin.
  const Vec2 pivot = (widget ? Frame(*widget, placement) : Vec2(0)) + Vec2(object.LocalPosition());
  const auto axis = [&](const Vec3& own) {
    const Vec3 turned = object.LocalRotation() * (own * object.LocalScale());
    return placement.right * turned.x + placement.up * turned.y;
  };
  // The tuple is complete before anything is assigned, so all three values are worked out from the
  // parent's origin and axes.
  std::tie(placement.origin, placement.right, placement.up) =
      std::tuple(placement.ToScreen(pivot), axis(kRight), axis(kUp));
  return placement;
}

void SurveyTree(SceneObject& object, Placement placement) {
  // Before the entry and the children, so that both get the adjusted placement.
  ForEachPart(object, [&](const WidgetPart& part) { part.Adjust(placement); });
  entries.push_back({&object, placement});
  for (SceneObject* child : object.Children()) {
    // A child with a canvas of its own is left to that canvas's survey.
    if (child->IsActive() && !child->Get<Canvas>()) SurveyTree(*child, PlaceChild(*child, placement));
  }
}

}  // namespace

float Canvas::LeastControlSide() const {
  // Rounds up to whole pixels first: a share of 0.1 of 1085 pixels gives 109, which at 2 pixels
  // per unit is 54.5 units.
  return std::ceil(leastControlShare * static_cast<float>(Device::Facts().screenSize.y)) / PixelsPerUnit();
}

std::span<const Canvas::Entry> Canvas::Survey() { return Survey({}); }

std::span<const Canvas::Entry> Canvas::Survey(const CanvasBatch::Orders& orders) {
  entries.clear();
  for (const Canvas* canvas : liveCanvases) {
    if (!orders.Holds(canvas->order, canvas->world)) continue;
    if (const auto root = canvas->world ? canvas->InWorld() : OnScreen()) SurveyTree(canvas->Object(), *root);
  }
  return entries;
}

std::optional<Placement> Canvas::PlacementOf(const SceneObject& object) {
  const std::span<const Entry> all = Survey();
  const auto found = std::ranges::find(all, &object, &Entry::object);
  return found == all.end() ? std::nullopt : std::optional(found->placement);
}

void Canvas::PaintAll(CanvasBatch& batch, const CanvasBatch::Orders& orders) {
  for (const Entry& entry : Survey(orders)) {
    // Skips just this object; its children have entries and tints of their own.
    if (entry.placement.tint.a <= 0) continue;
    ForEachPart(*entry.object, [&](const WidgetPart& part) { part.PaintBehind(batch, entry.placement); });
    ForEachPart(*entry.object, [&](WidgetPart& part) { part.Paint(batch, entry.placement); });
  }
}

void Canvas::Describe(Description& d) {
  d.Field("order", order);
  d.Field("world", world);
  d.Field("size", size);
  d.Field("metresPerUnit", metresPerUnit);
  d.Field("leastControlShare", leastControlShare);
}

void Canvas::WhenEnabled() {
  // False sorts before true, so a world canvas of order 5 comes before a screen canvas of order 0.
  // Among equals, the one enabled last goes on top.
  const auto rank = [](const Canvas* canvas) { return std::pair(!canvas->world, canvas->order); };
  liveCanvases.insert(std::ranges::upper_bound(liveCanvases, rank(this), {}, rank), this);
}

void Canvas::WhenDisabled() { std::erase(liveCanvases, this); }

std::optional<Placement> Canvas::InWorld() const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const auto project = [&](const Vec3& local) {
    return camera->WorldToScreen(Object().TransformPoint(local * metresPerUnit));
  };
  // A centre behind the camera or nearer than its near plane has no usable projection.
  if (project(kZero).z < camera->nearPlane) return std::nullopt;
  Placement placement = OnScreen();
  placement.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
  placement.origin = project(kZero);
  // One unit's step on the screen, measured at the centre: if that is at (400, 300) and one unit
  // to the right lands at (402, 300), right is (2, 0). The canvas is thus drawn flat, without
  // perspective across it.
  placement.right = Vec2(project(kRight)) - placement.origin;
  placement.up = Vec2(project(kUp)) - placement.origin;
  placement.blocks = false;
  return placement;
}

}  // namespace fb
