/*
 * Keeps one sprite as a quad around its client and passes each change of place, cell or colour on
 * to the manager that draws it. The corners stay in the client's space, and Place and Face turn
 * copies of them into world positions. Animations change only the lower left UV, one frame for
 * each repeat of StepAnim.
 */
#include "ui/sprites/sprite_game_ui.h"

#include "ai/ground.h"
#include "platform/physics/physics.h"
#include "ui/sprites/sprite_manager.h"

namespace fb {
namespace {

constexpr float kGroundReach = 5;

}  // namespace

void SpriteGameUI::SetClient(Ref<SceneObject> client) {
  m_client = client;
  // Without a client the old name stays.
  if (client) Object().name = client->name;
}

void SpriteGameUI::SetLowerLeftUV(const Vec2& uv) {
  m_lowerLeftUV = uv;
  m_manager->UpdateUV(*this);
}

void SpriteGameUI::SetUvDimensions(const Vec2& size) {
  m_UVDimensions = size;
  m_manager->UpdateUV(*this);
}

void SpriteGameUI::SetHidden(bool hide) {
  // Only the change to hidden reaches the manager; showing merely clears the flag.
  if (hide && !hidden()) m_manager->HideSprite(*this);
  m_hidden___DoNotAccessExternally = hide;
}

void SpriteGameUI::SetColor(const Color& value) {
  color = value;
  m_manager->UpdateColors(*this);
}

void SpriteGameUI::SetSize(float width, float height, const Vec3& across, const Vec3& up) {
  m_width = width;
  m_height = height;
  const Vec3 x = across * (width / 2), y = up * (height / 2);
  // The order is upper left, lower left, lower right, upper right. Width 2 and height 1 around a
  // zero offset start at -1, .5. The offset is baked in, so a later change of it needs a new size.
  corners = {offset - x + y, offset - x - y, offset + x - y, offset + x + y};
  Transform();
}

void SpriteGameUI::SetWidthHeightXY(float width, float height) {
  m_width = width;
  m_height = height;
  corners[2] = corners[1] + kRight * width;
  corners[3] = corners[2] + kUp * height;
  Transform();
}

void SpriteGameUI::Place(const Vec3& shift) {
  if (!m_client || hidden()) return;
  // Works on a copy, so shifts do not add up from frame to frame.
  Corners placed = corners;
  for (Vec3& corner : placed) corner = m_client->TransformPoint(corner) + shift;
  m_manager->WriteVertices(*this, placed);
}

void SpriteGameUI::TransformToGround() {
  // Needs a client. One that stands 1.5 above the ground shifts the quad down by 1.5; with no
  // ground within reach it stays at the client's height.
  const auto hit = Physics::Raycast({m_client->Position(), kDown}, kGroundReach, kGroundLayer);
  Place(hit ? kDown * hit->distance : kZero);
}

// Uses the given rotation in place of the client's own, and ignores its scale.
void SpriteGameUI::Face(const Quat& rotation) {
  Corners placed = corners;
  for (Vec3& corner : placed) corner = m_client->Position() + rotation * corner;
  m_manager->WriteVertices(*this, placed);
}

void SpriteGameUI::PlayAnim(std::shared_ptr<UVAnimation> anim) {
  curAnim = std::move(anim);
  curAnim->Reset();
  UnpauseAnim();
}

void SpriteGameUI::PlayAnimInReverse(std::shared_ptr<UVAnimation> anim) {
  curAnim = std::move(anim);
  curAnim->Reset();
  curAnim->PlayInReverse();
  UnpauseAnim();
}

void SpriteGameUI::PlayAnim(std::string_view name) {
  // Does not stop at a match, so of several with one name the last plays. An unknown name leaves
  // the current animation alone.
  for (const auto& anim : animations) {
    if (anim->name == name) PlayAnim(anim);
  }
}

void SpriteGameUI::PlayAnimInReverse(std::string_view name) {
  for (const auto& anim : animations) {
    if (anim->name == name) PlayAnimInReverse(anim);
  }
}

void SpriteGameUI::UnpauseAnim() {
  if (!curAnim) return;
  // Ends the earlier repeat, so that two do not step the same animation.
  PauseAnim();
  CallRepeatedly("StepAnim", 1 / curAnim->framerate, 1 / curAnim->framerate);
  // The repeat first fires after one interval, 0.05 seconds at 20 frames a second, so the first
  // frame is shown here.
  StepAnim();
}

void SpriteGameUI::StepAnim() {
  if (Vec2 uv; curAnim->GetNextFrame(uv)) return SetLowerLeftUV(uv);
  // Pauses before the delegate runs, so an animation that the delegate starts is not stopped
  // again.
  PauseAnim();
  if (animCompleteDelegate) animCompleteDelegate();
}

}  // namespace fb
