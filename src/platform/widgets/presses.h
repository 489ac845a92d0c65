#pragma once

#include "platform/math/math.h"

namespace fb {

class SceneObject;

/// Hands fingers and keys to the controls. A finger belongs to the control that it went down on; one that
/// meets no widget presses the collider under it.
namespace Presses {

/// Whether a widget keeps a finger at this screen point from the world behind it.
bool IsCovered(const Vec2& point);
/// The pixels around an object of a canvas; empty when it is not shown.
Rect ScreenRect(const SceneObject& widget);
/// Whether a finger in the middle of the object would press its control.
bool CanReach(const SceneObject& widget);

// The engine's side.
void Reset();
void Dispatch();

}  // namespace Presses
}  // namespace fb
