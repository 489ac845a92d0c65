/*
 * Holds the geometry of canvas objects: reading named anchors, sizing a rectangle within its
 * parent, and mapping between an object's units and screen pixels. A Placement does the mapping
 * with an origin and two axes, which may be turned or scaled.
 */
#include "platform/widgets/widget.h"

#include "platform/render/canvas_batch.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/control.h"

namespace fb {
namespace {

enum class Compass { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

}  // namespace

void Read(const Data& data, Anchor& anchor, const ReadContext& context) {
  if (data.IsList()) return Read(data, anchor.at, context);
  const int point = static_cast<int>(ReadAs<Compass>(data));
  // The names run in rows of three from the bottom left, so their order matters: Bottom is 1 and
  // gives (0.5, 0), TopRight is 8 and gives (1, 1).
  anchor.at = Vec2(point % 3, point / 3) / 2.0f;
}

void Read(const Data& data, std::optional<Anchor>& anchor, const ReadContext& context) {
  Read(data, anchor.emplace(), context);
}

Vec2 Placement::ToLocal(const Vec2& screen) const {
  const auto cross = [](const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; };
  // Solves origin + right * x + up * y = screen by Cramer's rule; the divisor is 0 when an axis
  // has shrunk to nothing.
  return Vec2(cross(screen - origin, up), cross(right, screen - origin)) / cross(right, up);
}

Rect Placement::ScreenBounds() const {
  // The absolute values of both axes add up to the upright box around a turned rectangle.
  const Vec2 size = glm::abs(right * rect.width) + glm::abs(up * rect.height);
  const Vec2 corner = ToScreen(rect.Center()) - size / 2.0f;
  return {corner.x, corner.y, size.x, size.y};
}

void Placement::Scale(float factor) {
  // Must come before the axes shrink. With the middle at x = 50 and a factor of 0.8, the origin
  // moves by 10 units and the middle lands at 10 + 40 = 50 again.
  origin = ToScreen(rect.Center() * (1 - factor));
  right *= factor;
  up *= factor;
}

void Placement::AddQuad(CanvasBatch& batch, const Texture* texture, const Rect& local, const Rect& uv,
                        const Color& color) const {
  const auto corner = [&](float x, float y) {
    return CanvasBatch::Vertex{ToScreen({local.x + local.width * x, local.y + local.height * y}),
                               {uv.x + uv.width * x, uv.y + uv.height * y},
                               color * tint};
  };
  batch.AddQuad(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

Vec2 Widget::SizeIn(const Rect& parent) const {
  const Vec2 own = size + stretch * Vec2(parent.width, parent.height);
  const Ref<Canvas> canvas = Object().Get<Control>() ? Object().GetInParents<Canvas>() : nullptr;
  if (!canvas) return own;
  const float least = canvas->LeastControlSide();
  // With a least side of 44, a control of 30 x 30 becomes 44 x 44, while one of 100 x 30 becomes
  // 100 x 44.
  return own.x == own.y ? Vec2(std::max(own.x, least)) : Vec2(own.x, std::max(own.y, least));
}

void Widget::Describe(Description& d) {
  d.Field("anchor", anchor);
  d.Field("pivot", pivot);
  d.Field("offset", offset);
  d.Field("size", size);
  d.Field("stretch", stretch);
}

}  // namespace fb
