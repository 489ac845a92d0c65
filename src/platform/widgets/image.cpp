/*
 * Paint picks the texture for the control's look and goes one of two ways. Straight fills cut each
 * axis into border, middle and border and draw up to nine quads; radial fills draw a fan of
 * triangles and ignore the slice. Both start from Area, which may shrink the rectangle to the
 * picture's proportions. Cutting a fill moves the texture coordinates along with the edges, so the
 * picture is uncovered rather than squeezed.
 */
#include "platform/widgets/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/canvas_batch.h"

namespace fb {
namespace {

/// A stretch of one axis of an image, in units and in texture coordinates.
struct Band {
  /// The part between two places.
  Band Within(float least, float most) const {
    const auto uvAt = [&](float place) { return Lerp(uvFrom, uvTo, (place - from) / (to - from)); };
    const float first = std::max(from, least), last = std::min(to, most);
    return {first, last, uvAt(first), uvAt(last)};
  }

  float from, to, uvFrom, uvTo;
};

/// The two borders and the middle of one axis, cut to the share from `shown.x` to `shown.y`.
std::array<Band, 3> Bands(float start, float length, float border, float uvBorder, const Vec2& shown) {
  // For a length of 100 from 0, borders of 20 and a share from 0 to 0.5, the bands are 0 to 20, 20
  // to 50, and 80 to 50, which is empty.
  const float end = start + length, least = start + length * shown.x, most = start + length * shown.y;
  return {Band{start, start + border, 0, uvBorder}.Within(least, most),
          Band{start + border, end - border, uvBorder, 1 - uvBorder}.Within(least, most),
          Band{end - border, end, 1 - uvBorder, 1}.Within(least, most)};
}

/// Where a ray from the middle of the unit square leaves it, after a share of a clockwise turn from the top.
Vec2 OnRim(float turn) {
  const Vec2 ray{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
  // Dividing by the longer side stretches the ray to the rim: a turn of 0.125 gives the corner (1,
  // 1), a turn of 0 the middle of the top.
  return 0.5f + ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

void Image::Describe(Description& d) {
  d.Field("sprite", sprite);
  d.Field("pressed", pressed);
  d.Field("disabled", disabled);
  d.Field("color", color);
  d.Field("fillAmount", fillAmount);
  d.Field("fill", fill);
  d.Field("slice", slice);
  d.Field("sliceScale", sliceScale);
  d.Field("keepAspect", keepAspect);
  d.Field("blocks", blocks);
}

void Image::Paint(CanvasBatch& batch, const Placement& placement) {
  if (color.a <= 0) return;
  const Texture* texture = SpriteFor(placement.look);
  if (fill == Fill::Clockwise || fill == Fill::CounterClockwise)
    return PaintRadial(batch, placement, texture);
  PaintSliced(batch, placement, texture);
}

bool Image::Covers(const Placement& placement, const Vec2& point) const {
  return blocks && placement.Contains(point);
}

const Texture* Image::SpriteFor(Look look) const {
  if (look == Look::Pressed && pressed) return pressed.get();
  if (look == Look::Disabled && disabled) return disabled.get();
  return sprite.get();
}

Rect Image::Area(const Rect& rect, const Texture* texture) const {
  if (!keepAspect || !texture) return rect;
  // A picture of 200 by 100 pixels in a square of 100 units takes the smaller ratio, 0.5, and lies
  // centred as 100 by 50.
  const Vec2 pixels = texture->Size(),
             size = pixels * std::min(rect.width / pixels.x, rect.height / pixels.y);
  const Vec2 corner = rect.Center() - size / 2.0f;
  return {corner.x, corner.y, size.x, size.y};
}

void Image::PaintSliced(CanvasBatch& batch, const Placement& placement, const Texture* texture) const {
  const Rect area = Area(placement.rect, texture);
  // The share of the two borders that each axis has room for. The floor of 1e-3 keeps an axis
  // without a slice from dividing by zero.
  const Vec2 wanted = slice * sliceScale,
             room = Vec2(area.width, area.height) / glm::max(wanted * 2.0f, 1e-3f);
  // One factor for both axes keeps the corners in proportion. Borders of 20 in a height of 30
  // shrink by 0.75 to 15, while their texture coordinates stay, so the corners are drawn smaller,
  // not cropped.
  const Vec2 border = wanted * std::min({1.0f, room.x, room.y});
  const Vec2 uvBorder = texture ? slice / Vec2(texture->Size()) : Vec2(0);
  const auto shown = [&, amount = Clamp01(fillAmount)](Fill forward, Fill backward) {
    // Start and end of the visible share. At an amount of 0.3, Rightward gives 0 to 0.3 and
    // Leftward 0.7 to 1; the axis that the fill does not run along gets 0 to 1.
    return Vec2(fill == backward ? 1 - amount : 0, fill == forward ? amount : 1);
  };
  for (const Band& y :
       Bands(area.y, area.height, border.y, uvBorder.y, shown(Fill::Upward, Fill::Downward))) {
    for (const Band& x :
         Bands(area.x, area.width, border.x, uvBorder.x, shown(Fill::Rightward, Fill::Leftward))) {
      // Must come before the texture coordinates are used: a border of 0 has divided zero by zero
      // in Within.
      if (x.to <= x.from || y.to <= y.from) continue;
      placement.AddQuad(batch, texture, {x.from, y.from, x.to - x.from, y.to - y.from},
                        {x.uvFrom, y.uvFrom, x.uvTo - x.uvFrom, y.uvTo - y.uvFrom}, color);
    }
  }
}

void Image::PaintRadial(CanvasBatch& batch, const Placement& placement, const Texture* texture) const {
  constexpr float kEighth = 0.125f;
  const Rect area = Area(placement.rect, texture);
  const float amount = Clamp01(fillAmount), way = fill == Fill::Clockwise ? 1 : -1;
  const auto vertex = [&](const Vec2& uv) {
    const Vec2 local = Vec2(area.x, area.y) + Vec2(area.width, area.height) * uv;
    return CanvasBatch::Vertex{placement.ToScreen(local), uv, color * placement.tint};
  };
  // Steps of an eighth end at every corner of the square; a longer one would cut a corner off. An
  // amount of 0.3 takes three triangles, the last from 0.25 to 0.3, and 0 takes none.
  for (float turn = 0; turn < amount; turn += kEighth) {
    const float next = std::min(turn + kEighth, amount);
    batch.AddTriangle(texture, vertex(Vec2(0.5f)), vertex(OnRim(turn * way)), vertex(OnRim(next * way)));
  }
}

}  // namespace fb
