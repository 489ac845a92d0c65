/*
 * Lays the shown wording out into quads when it is painted, and keeps them until the wording or a
 * setting changes. Paint then draws the same quads in up to three passes, back to front: shadow,
 * outline, letters.
 */
#include "platform/widgets/text.h"

#include "platform/widgets/canvas.h"

namespace fb {

void Text::Describe(Description& d) {
  d.Field("text", text);
  d.Field("key", key);
  d.Field("color", color);
  d.Field("face", face);
  d.Field("size", size);
  d.Field("shrink", shrink);
  d.Field("lineHeight", lineHeight);
  d.Field("align", align);
  d.Field("wrap", wrap);
  d.Field("outline", outline);
  d.Field("outlineColor", outlineColor);
  d.Field("shadow", shadow);
  d.Field("shadowColor", shadowColor);
}

void Text::Paint(CanvasBatch& batch, const Placement& placement) {
  LayOut(placement);
  const auto paint = [&](const Vec2& offset, bool outlines, const Color& ink) {
    Placement moved = placement;
    // Rounding puts the origin on a whole pixel; the shadow's offset is in the object's units and
    // is scaled and turned with it.
    moved.origin = glm::round(placement.ToScreen(offset));
    for (const TextQuad& quad : quads_) {
      if (quad.isOutline == outlines) moved.AddQuad(batch, quad.texture, quad.place, quad.uv, ink);
    }
  };
  // With an outline the shadow is cast by the outline quads, otherwise by the letters. Its alpha
  // follows the text's: 0.5 under text of alpha 0.4 gives 0.2.
  if (shadow != Vec2(0)) paint(shadow, outline > 0, shadowColor.WithAlpha(shadowColor.a * color.a));
  paint({}, true, outlineColor.WithAlpha(outlineColor.a * color.a));
  paint({}, false, color);
}

bool Text::Overflows() const {
  const auto placement = Canvas::PlacementOf(Object());
  return placement && Font::Overflows(Shown(), Style(), {placement->rect.width, placement->rect.height});
}

TextStyle Text::Style() const { return {face, size, shrink, lineHeight, align.at, wrap, outline}; }

void Text::LayOut(const Placement& placement) {
  const Rect& box = placement.rect;
  // The font's generation is part of the setting, so a new generation forces a new layout even
  // when the text itself has not changed.
  const Setting setting{
      Style(), {box.x, box.y, box.width, box.height}, placement.pixelsPerUnit, Font::Generation()};
  if (setting == laidSetting_ && Shown() == laidText_) return;
  laidSetting_ = setting;
  laidText_ = Shown();
  Font::Lay(laidText_, setting.style, box, setting.pixelsPerUnit, quads_);
}

}  // namespace fb
