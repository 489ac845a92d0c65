#pragma once

#include "game/game.h"
#include "platform/render/mesh.h"
#include "platform/widgets/group.h"
#include "support/touch.h"
#include "ui/overlay/gui_manager.h"

namespace fb::test {

/// The pixels that a sprite of the overlay covers.
inline Rect ScreenRectOf(const SpriteGameUI& sprite) {
  const Vec3* corners = &sprite.m_manager->mesh().vertices[4 * sprite.index];
  return {corners[1].x + Screen::Width() / 2.0f, corners[1].y + Screen::Height() / 2.0f,
          corners[3].x - corners[1].x, corners[3].y - corners[1].y};
}

/// The lower left corner of a sprite of the overlay, in pixels.
inline Vec2 CornerOf(const SpriteGameUI& sprite) {
  const Rect rect = ScreenRectOf(sprite);
  return {rect.x, rect.y};
}

/// Whether the joystick's base and hat, by their lower left corners, stand where it rests.
inline bool IsJoystickHome(const Vec2& base, const Vec2& hat) {
  return base == Game::Instance->JoystickPositon() && hat == Game::Instance->JoystickHatPositon();
}

/// How much of a widget shows: nothing while it is off, else what every group that holds it lets through.
inline float ShownAlpha(const SceneObject& widget) {
  float alpha = widget.IsActive() ? 1 : 0;
  for (const SceneObject* object = &widget; object; object = object->Parent()) {
    if (const Ref<Group> group = object->Get<Group>()) alpha *= group->alpha;
  }
  return alpha;
}

/// Nearer the eye is drawn over what lies behind.
inline float DepthOf(const SpriteGameUI& sprite) {
  return sprite.m_manager->mesh().vertices[4 * sprite.index].z;
}

/// What a row of digits reads.
inline std::string TextOf(const GuiNumbers& row) {
  std::string text;
  for (const auto& digit : row.Sprites) {
    const float cell =
        (digit->lowerLeftUV() - digit->m_manager->CornerOf(row.Uv)).x / digit->uvDimensions().x;
    if (!digit->hidden()) text.insert(0, std::to_string(std::lround(cell)));
  }
  return text;
}

/// The sprite overlay, without a level.
class OverlayTest : public TouchTest {
 protected:
  void LoadOverlay(E_GameType type = E_GameType::SinglePlayer) {
    LoadObjects(R"(
      Game: {Game: {}}
      Camera: {turn: [50, 90, 0], Camera: {background: paper}}
      Overlay: {layer: 5, SpriteUI: {}, AudioSource: {}, GuiManager: {DefaultSpriteUI: .}})");
    Game::Instance->GameType = type;
  }
  void StartOverlay(E_GameType type = E_GameType::SinglePlayer) {
    LoadOverlay(type);
    RunFrames();
    Gui().Reset();
    RunSeconds(1.1f);
  }

  static GuiManager& Gui() { return *GuiManager::Instance; }
};

}  // namespace fb::test
