/*
 * Sends one quad for its object to the draw list, unless it has no sprite or the list does not see
 * it.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"

namespace fb {

void SpriteRenderer::Describe(Description& d) {
  d.Field("sprite", sprite);
  d.Field("color", color);
  d.Field("size", size);
  d.Field("faceCamera", faceCamera);
  d.Field("additive", additive);
  d.Field("onTop", onTop);
}

void SpriteRenderer::Submit(DrawList& list) {
  if (!sprite) return;
  const SceneObject& object = Object();
  // At scale 1, a sprite of 200 by 100 pixels without a size is 2 by 1 units, so half is 1 by 0.5.
  const Vec2 half = (size == Vec2(0) ? Vec2(sprite->Size()) / 100.f : size) * Vec2(object.Scale()) / 2.f;
  if (!list.Sees({object.Position(), Vec3(2 * Length(half))})) return;
  list.AddSprite({sprite.get(), additive, onTop},
                 {object.Position(), (faceCamera ? list.Right() : object.Right()) * half.x,
                  (faceCamera ? list.Up() : object.Up()) * half.y, color});
}

}  // namespace fb
