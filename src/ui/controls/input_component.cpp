/*
 * Follows the first touch of each frame as a stroke and passes it to the receivers. `Begin` takes
 * an event from a shared pool, `Follow` extends it, and when the finger is lifted the event goes
 * back to the pool for reuse.
 */
#include "ui/controls/input_component.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace fb {
namespace {

ObjectPool<TouchEvent> UnusedEvents;

}  // namespace

TouchEvent& TouchEvent::Create(const Touch& touch) {
  TouchEvent& event = UnusedEvents.Take();
  event.Id = touch.fingerId;
  event.StartTime = Time::SinceLevelLoad();
  // Records the first position at once, so `GetStartPos` and `GetEndPos` have something to read
  // from the start.
  event.Update(touch);
  return event;
}

void TouchEvent::Return(TouchEvent& event) {
  event.Id = -1;
  event.Positions.clear();
  event.CurrentPhase = TouchPhase::Canceled;
  UnusedEvents.Return(event);
}

void TouchEvent::Update(const Touch& touch) {
  CurrentPhase = touch.phase;
  Positions.push_back(touch.position);
}

float TouchEvent::GetTouchTime() const { return Time::SinceLevelLoad() - StartTime; }

void InputComponent::WhenDestroyed() {
  for (TouchEvent* event : std::exchange(TouchEvents, {})) TouchEvent::Return(*event);
}

void InputComponent::EveryFrame() {
  if (Input::Touches().empty()) return;
  const Touch& touch = Input::Touches().front();
  touch.phase == TouchPhase::Began ? Begin(touch) : Follow(touch);
}

void InputComponent::Begin(const Touch& touch) {
  // With `MaxTouches` strokes open, a new one is dropped, and its later touches find no event in
  // `Follow`.
  if (TouchEvents.size() < MaxTouches) Send(*TouchEvents.emplace_back(&TouchEvent::Create(touch)));
}

void InputComponent::Follow(const Touch& touch) {
  const auto open = std::ranges::find(TouchEvents, touch.fingerId, &TouchEvent::Id);
  if (open == TouchEvents.end()) return;
  TouchEvent& event = **open;
  event.Update(touch);
  // Sent before the event is returned, so receivers see the final phase and the whole path. They
  // must not keep the reference, as the event is wiped and reused afterwards.
  Send(event);
  if (!touch.IsOver()) return;
  TouchEvents.erase(open);
  TouchEvent::Return(event);
}

void InputComponent::Send(const TouchEvent& event) const {
  for (InputInterface* receiver : Receivers) receiver->ReceiveInput(event);
}

}  // namespace fb
