#pragma once

#include <string>
#include <vector>

#include "platform/math/math.h"

namespace fb {
class MeshRenderer;
class SceneObject;
struct Mesh;
}  // namespace fb

namespace fb::test {

/// Something on the screen that a player must see whole, in screen pixels.
struct Sight {
  std::string what;
  Rect rect;
};

/// The controls, words and panels in view, and the models of `figures` as the main camera sees them. What a
/// popup dims, and whatever lies inside `besides`, does not count.
std::vector<Sight> SightsOnScreen(const SceneObject& besides, const SceneObject* figures = nullptr);

/// Drawn, and not dimmed by a popup over it.
bool IsInView(const SceneObject& object);

/// Around the models of the object and its children, as the main camera sees them; empty when none is drawn.
Rect ScreenRectOfModels(const SceneObject& object);

/// In the world, as the model's animator has posed them; the renderer's own bounds leave room for any pose.
std::vector<Vec3> PosedVertices(const MeshRenderer& renderer, const Mesh& mesh);

/// Where they share more than a pixel of width and of height.
bool Overlap(const Rect& a, const Rect& b);
/// Where no part of `inner` lies beyond `outer`.
bool Within(const Rect& inner, const Rect& outer);
/// The whole screen of that size, in pixels.
Rect ScreenOf(const IVec2& screen);

/// Of a control that is drawn: the least side of its rectangle, and that of all its pictures together, in
/// pixels.
struct ControlSize {
  std::string name;
  Rect rect;
  float touched = 0, drawn = 0;
  /// Under a popup's dimming.
  bool dimmed = false;
};
std::vector<ControlSize> ControlsOnScreen();
/// The game's rule: no control is drawn or touched less tall than this share of the screen's height.
constexpr float kLeastControlShare = 0.09f;

}  // namespace fb::test
