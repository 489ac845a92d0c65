/*
 * Lays sprites out in screen pixels in front of a camera made for them. CenterOf turns a
 * rectangle's corner and size into the position of the client, with the origin in the middle of
 * the screen, and adding, resizing and moving all go through it. Its offsets come from
 * UpdateUISize, which runs at creation and with each added element, so a new screen size counts
 * only from the next such call.
 */
#include "ui/sprites/sprite_ui.h"

#include <algorithm>
#include <bit>

#include "characters/mathfx.h"
#include "game/camera/camera_behaviour.h"
#include "platform/render/camera.h"

namespace fb {
namespace {

Vec2 SizeOnScreen(const SpriteGameUI& sprite) { return {sprite.m_width, sprite.m_height}; }

// The quad does not follow its client by itself, so Transform has to come after the move.
void MoveClient(SpriteGameUI& sprite, const Vec3& position) {
  sprite.client()->SetPosition(position);
  sprite.Transform();
}

}  // namespace

void SpriteUI::Describe(Description& d) {
  SpriteManager::Describe(d);
  d.Field("DrawDepth", DrawDepth);
  d.Field("OverCanvasesBelow", OverCanvasesBelow);
  d.Field("UILayer", UILayer);
  d.Field("ZeroLocation", ZeroLocation);
}

void SpriteUI::WhenCreated() {
  SpriteManager::WhenCreated();
  CreateCamera();
  UpdateUISize();
}

void SpriteUI::WhenStarted() {
  if (CameraBehaviour::Instance) CameraBehaviour::Instance->m_CameraUI = _uiCamera;
}

void SpriteUI::CreateCamera() {
  SceneObject& holder = SceneObject::Create("UI Camera");
  holder.SetPosition({0, 0, -10});
  _uiCamera = &holder.Add<Camera>();
  _uiCamera->overlay = _uiCamera->orthographic = true;
  _uiCamera->nearPlane = 0.3f;
  _uiCamera->farPlane = 100;
  _uiCamera->depth = DrawDepth;
  _uiCamera->overCanvasesBelow = OverCanvasesBelow;
  // Half the height, so that a unit is a pixel: a screen 960 pixels high reaches from -480 to 480.
  _uiCamera->orthographicSize = Screen::Height() / 2.0f;
  _uiCamera->layers = UILayer;
}

void SpriteUI::UpdateUISize() {
  _xOffset = -Screen::Width() / 2.0f;
  _yOffset = Screen::Height() / 2.0f;
}

// On a screen of 640 by 960, a rectangle of 100 by 50 at (0, 0) has its centre at (50, 25). That
// gives x = 50 - 320 = -270, and y = -455 for LowerLeft or 455 for UpperLeft.
Vec3 SpriteUI::CenterOf(Vec2 leftDown, Vec2 size, float depth) const {
  const Vec2 center = leftDown + size / 2.0f;
  return {center.x + _xOffset, (_yOffset - center.y) * static_cast<float>(ZeroLocation), depth};
}

SpriteGameUI& SpriteUI::AddElement(Vec2 leftDown, Vec2 size, float depth, const AtlasCell& cell) {
  return AddUIElement(leftDown, size, depth, CornerOf(cell), SizeOf(cell));
}

SpriteGameUI& SpriteUI::AddUIElement(Vec2 leftDown, Vec2 size, float depth, Vec2 lowerLeftUV, Vec2 uvSize) {
  UpdateUISize();
  SceneObject& client = SceneObject::Create("UI Element");
  client.SetPosition(CenterOf(leftDown, size, depth));
  // A mask becomes the number of its lowest layer: 1 << 5 gives 5. An empty mask would give its
  // width in bits, which is no layer, hence the 0.
  client.layer = UILayer.bits ? std::countr_zero(UILayer.bits) : 0;
  return AddSprite(client, size.x, size.y, lowerLeftUV, uvSize, false);
}

void SpriteUI::UpdateSpriteSize(SpriteGameUI& sprite, Vec2 leftDown, Vec2 size) {
  sprite.client()->SetPosition(CenterOf(leftDown, size, sprite.client()->Position().z));
  sprite.SetSizeXY(size.x, size.y);
}

void SpriteUI::UpdateSpriteSize(SpriteGameUI& sprite, Vec2 leftDown, Vec2 size, const AtlasCell& cell) {
  UpdateSpriteSize(sprite, leftDown, size, CornerOf(cell), SizeOf(cell));
}

void SpriteUI::UpdateSpriteSize(SpriteGameUI& sprite, Vec2 leftDown, Vec2 size, Vec2 lowerLeftUV,
                                Vec2 uvSize) {
  UpdateSpriteSize(sprite, leftDown, size);
  sprite.SetLowerLeftUV(lowerLeftUV);
  sprite.SetUvDimensions(uvSize);
}

void SpriteUI::SetSpritePosition(SpriteGameUI& sprite, Vec2 leftDown) {
  MoveClient(sprite, CenterOf(leftDown, SizeOnScreen(sprite), 0));
}

// The start is read after the delay, so a move made meanwhile is respected. With a time of 0 the
// loop is skipped and the sprite jumps, which also avoids dividing by zero. Capping elapsed at
// time makes the last step use exactly 1. The sprite needs its client until the end.
Sequence SpriteUI::MoveSprite(Ref<SpriteGameUI> sprite, float time, float delay, Vec2 leftDown) {
  co_await Seconds(delay);
  const Vec3 start = sprite->client()->Position();
  const Vec3 end = CenterOf(leftDown, SizeOnScreen(*sprite), 0);
  if (time == 0) MoveClient(*sprite, end);
  for (float elapsed = 0; elapsed < time;) {
    co_await EndOfFrame();
    elapsed = std::min(time, elapsed + Time::Delta());
    MoveClient(*sprite, Mathfx::Hermite(start, end, elapsed / time));
  }
}

}  // namespace fb
