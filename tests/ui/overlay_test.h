#pragma once

#include "game/game.h"
#include "platform/render/mesh.h"
#include "support/touch.h"
#include "ui/overlay/gui_manager.h"

namespace fb::test {

/// The pixels that a sprite of the overlay covers.
inline Rect ScreenRectOf(const SpriteGameUI& sprite) {
  const Vec3* corners = &sprite.m_manager->mesh().vertices[4 * sprite.index];
  return {corners[1].x + Screen::Width() / 2.0f, corners[1].y + Screen::Height() / 2.0f,
          corners[3].x - corners[1].x, corners[3].y - corners[1].y};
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
