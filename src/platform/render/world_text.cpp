/*
 * Lays the text out in font units and turns each resulting quad into a sprite that faces the
 * camera, placed around the object's position.
 */
#include "platform/render/world_text.h"

#include "platform/render/draw_list.h"
#include "platform/widgets/font.h"

namespace fb {
namespace {

constexpr TextStyle kStyle{.face = Face::Bold, .size = 44, .outline = 4};

}  // namespace

void WorldText::Describe(Description& d) {
  d.Field("text", text);
  d.Field("color", color);
  d.Field("outline", outline);
  d.Field("size", size);
}

void WorldText::Submit(DrawList& list) {
  static std::vector<TextQuad> quads;
  Font::Lay(text, kStyle, {}, 1, quads);
  // Metres per unit of the layout: with size 0.5 and an object scale of 1 this is 0.5 / 44, about
  // 0.0114. Only the x scale counts, so uneven scaling does not stretch the text.
  const float scale = size * Object().Scale().x / kStyle.size;
  const Vec3 right = list.Right() * scale, up = list.Up() * scale;
  for (const TextQuad& quad : quads) {
    const Vec2 center = quad.place.Center();
    // The outline's alpha is multiplied by the text's, so fading `color` fades both.
    list.AddSprite({.texture = quad.texture, .onTop = true},
                   {Object().Position() + right * center.x + up * center.y, right * quad.place.width / 2.f,
                    up * quad.place.height / 2.f,
                    quad.isOutline ? outline.WithAlpha(outline.a * color.a) : color, quad.uv});
  }
}

}  // namespace fb
