/*
 * Shows, hides and fades sprites through the manager that each belongs to. ShowSprite makes the
 * sprite visible before its alpha rises, and DisappearSprite hides it only once the alpha has
 * reached 0.
 */
#include "ui/overlay/sprite_changes.h"

namespace fb {
namespace {

Sequence SlideAlpha(Ref<SpriteGameUI> s, float from, float to, float time) {
  s->SetColor(kWhite.WithAlpha(from));
  for (float alpha = from; alpha != to;) {
    // With a time of 4 and a frame of 0.02 seconds the step is 0.005. MoveTowards stops exactly at
    // the target, which lets the loop end.
    alpha = MoveTowards(alpha, to, Time::Delta() / time);
    s->SetColor(kWhite.WithAlpha(alpha));
    co_await EndOfFrame();
  }
}

}  // namespace

void SetShown(const Ref<SpriteGameUI>& sprite, bool shown) {
  if (!sprite) return;
  shown ? sprite->m_manager->ShowSprite(*sprite) : sprite->m_manager->HideSprite(*sprite);
}

void SetShown(std::initializer_list<Ref<SpriteGameUI>> sprites, bool shown) {
  for (const auto& sprite : sprites) SetShown(sprite, shown);
}

void SetCell(SpriteGameUI& sprite, const AtlasCell& cell) {
  sprite.SetLowerLeftUV(sprite.m_manager->CornerOf(cell));
}

Sequence ShowSprite(Ref<SpriteGameUI> s, float time) {
  SetShown(s, true);
  co_await SlideAlpha(s, 0, 1, time);
}

Sequence DisappearSprite(Ref<SpriteGameUI> s, float time) {
  co_await SlideAlpha(s, 1, 0, time);
  SetShown(s, false);
}

}  // namespace fb
