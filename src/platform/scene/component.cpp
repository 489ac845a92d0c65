/*
 * Drives a component through creation, enabling, disabling and destruction by comparing its flags
 * with its object's state. SetEnabled and DestroyNow change a flag and then let FollowObject run
 * whatever callback is due. Timed work is handed to the current World's timers, and calls by name
 * go through Describe. Lifecycle callbacks and received methods run inside Guarded, so a
 * std::exception from one is logged and not passed on.
 */
#include "platform/scene/component.h"

#include "platform/scene/world.h"

namespace fb {

void Component::Attach(SceneObject& object, const ComponentType& type) {
  object_ = &object;
  type_ = &type;
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  FollowObject();
}

void Component::FollowObject() {
  // WhenCreated may itself enable, disable or deactivate. Such nested calls stop here, and the
  // outer call works out the final state once creation is over.
  if (creating_) return;
  if (!created_ && !destroyed_ && object_->IsActive()) {
    created_ = creating_ = true;
    World::Current().Enlist(*this);
    Guarded([this] { WhenCreated(); });
    creating_ = false;
  }
  const bool live = enabled_ && !destroyed_ && object_->IsActive();
  if (live == live_) return;
  // Stored before the callback, so a change made inside WhenEnabled or WhenDisabled is compared
  // with the new state.
  live_ = live;
  if (live && !started_) World::Current().QueueStart(*this);
  Guarded([this, live] { live ? WhenEnabled() : WhenDisabled(); });
}

void Component::DestroyNow() {
  if (destroyed_) return;
  // Set first, so that FollowObject finds the component no longer live and runs WhenDisabled, if
  // it is due, before WhenDestroyed. A component that was never created gets neither.
  destroyed_ = true;
  FollowObject();
  if (created_) Guarded([this] { WhenDestroyed(); });
  Untrack();
  World::Current().NoteGarbage();
}

bool Component::IsLeavingWithScene() const {
  return World::Current().IsSceneLeaving() && !object_->IsKeptAcrossScenes();
}

void Component::Run(Sequence sequence, std::string_view name) {
  if (object_->IsActive() && !IsGone()) World::Current().Timers().Start(*this, std::move(sequence), name);
}

void Component::StopSequences(std::string_view name) { World::Current().Timers().Stop(*this, name); }
void Component::StopAllSequences() { StopSequences({}); }

void Component::CallLater(std::string_view method, float delay) { CallRepeatedly(method, delay, 0); }

void Component::CallRepeatedly(std::string_view method, float delay, float interval) {
  // An unknown name throws here, in the caller, before anything is scheduled.
  RequireMethod(method);
  World::Current().Timers().Schedule(*this, method, delay, interval);
}

void Component::CancelCalls(std::string_view method) { World::Current().Timers().Cancel(*this, method); }

void Component::RequireMethod(std::string_view method) {
  const Argument none;
  Description description = Description::Calling(method, none, true);
  Describe(description);
  if (!description.FoundMethod())
    throw std::logic_error(fmt::format("{} has no method {}", type_->name, method));
}

void Component::Receive(std::string_view method, const Argument& argument) {
  if (IsGone()) return;
  Guarded([&] {
    Description description = Description::Calling(method, argument);
    Describe(description);
  });
}

void Component::Report(const std::exception& exception) const {
  Log::Exception(exception, fmt::format("{} of {}", type_->name, object_->Path()));
}

}  // namespace fb
