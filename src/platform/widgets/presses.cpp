/*
 * Routes each frame's touches and key presses to controls. A new touch looks up the topmost
 * covering widget: with none it goes to the physics world, otherwise the control found there is
 * pressed and remembered in `holds` by finger. Later phases of that finger go to the remembered
 * control, wherever the finger has moved, until it is over. Keys are turned into a press and
 * release of a reachable control in one go.
 */
#include "platform/widgets/presses.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/math/reversed.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/control.h"

namespace fb {
namespace {

// The reference may have become null by the time the finger moves or lifts, so Follow checks it.
struct Hold {
  int fingerId;
  Ref<Control> control;
};
std::vector<Hold> holds;

const Canvas::Entry* TopmostAt(const Vec2& point) {
  // Goes through the canvas entries from last to first; an entry whose placement does not block is
  // passed over, and the one behind it gets its chance.
  for (const Canvas::Entry& entry : Reversed(Canvas::Survey())) {
    bool covers = false;
    ForEachPart(*entry.object,
                [&](const WidgetPart& part) { covers |= part.Covers(entry.placement, point); });
    if (covers && entry.placement.blocks) return &entry;
  }
  return nullptr;
}

/// What a finger there would press: the control of the topmost widget, or of its nearest ancestor with one.
Ref<Control> ControlAt(const Vec2& point) {
  const Canvas::Entry* top = TopmostAt(point);
  // A topmost widget that is not interactable ends the search, so nothing behind it is pressed
  // through it.
  if (!top || !top->placement.interactable) return nullptr;
  const Ref<Control> control = top->object->GetInParents<Control>();
  return control && control->IsLive() && control->interactable ? control : nullptr;
}

bool IsSceneLeaving() { return World::Current().IsSceneLeaving(); }

void PressWorld(const Vec2& point) {
  if (const Ref<Camera> camera = Camera::Main()) Physics::Press(camera->ScreenPointToRay(point));
}

void Begin(const Touch& touch) {
  // A covered touch never reaches the world, even when the covering widget has no control to
  // press.
  if (!Presses::IsCovered(touch.position)) return PressWorld(touch.position);
  const Ref<Control> control = ControlAt(touch.position);
  // A control is held by one finger at a time; a second finger on it is ignored until it lifts and
  // touches again.
  if (!control || control->IsHeld()) return;
  holds.push_back({touch.fingerId, control});
  control->Press(touch.position);
}

void Follow(const Touch& touch) {
  const auto hold = std::ranges::find(holds, touch.fingerId, &Hold::fingerId);
  if (hold == holds.end()) return;
  const Ref<Control> control = hold->control;
  // The hold goes before Release runs, and `control` was copied out because erasing invalidates
  // the iterator.
  if (touch.IsOver()) holds.erase(hold);
  if (!control) return;
  const bool lifted = touch.phase == TouchPhase::Ended && !IsSceneLeaving();
  // It is a tap only if the finger ended, rather than being cancelled, over the same control while
  // the scene stays. Otherwise the control is still released, but without a tap.
  if (touch.IsOver()) return control->Release(lifted && ControlAt(touch.position) == control);
  if (touch.phase == TouchPhase::Moved) control->Drag(touch.position);
}

/// Taps the first control that has the key and that a finger could reach.
void TapByKey(Key key) {
  for (const Ref<Control>& control : World::FindAll<Control>()) {
    if (control->key != key || control->IsHeld() || !Presses::CanReach(control->Object())) continue;
    control->Press(Presses::ScreenRect(control->Object()).Center());
    // Press can lead to the control's removal, so the reference is checked again before the
    // release.
    if (control) control->Release(!IsSceneLeaving());
    return;
  }
}

}  // namespace

bool Presses::IsCovered(const Vec2& point) { return TopmostAt(point) != nullptr; }

Rect Presses::ScreenRect(const SceneObject& widget) {
  const auto placement = Canvas::PlacementOf(widget);
  return placement ? placement->ScreenBounds() : Rect{};
}

bool Presses::CanReach(const SceneObject& widget) {
  const Vec2 middle = ScreenRect(widget).Center();
  const Ref<Control> control = widget.GetInParents<Control>();
  const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  return widget.IsActive() && control && screen.Contains(middle) && ControlAt(middle) == control;
}

void Presses::Reset() {
  holds.clear();
  holds.reserve(16);
}

void Presses::Dispatch() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.fingerId == Input::kArrowFinger) continue;
    // Touches already under way are followed even while the scene is leaving, so that held
    // controls are let go; only new ones are refused.
    if (touch.phase != TouchPhase::Began) {
      Follow(touch);
    } else if (!IsSceneLeaving()) {
      Begin(touch);
    }
  }
  // The scene is checked before each key, since a tap by an earlier key may have made it leave.
  for (int key = 0; key < static_cast<int>(Key::Count) && !IsSceneLeaving(); ++key) {
    if (Input::WasKeyPressed(static_cast<Key>(key))) TapByKey(static_cast<Key>(key));
  }
}

}  // namespace fb
