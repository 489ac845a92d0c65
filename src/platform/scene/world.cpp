/*
 * Carries objects and their components from creation to release. New components start before they
 * get their first step, and each step walks its own list of raw pointers. What is destroyed stays
 * in memory, marked as gone, until CollectGarbage drops it from those lists and frees it, so the
 * pointers hold in between.
 */
#include "platform/scene/world.h"

namespace fb {
namespace {

// Indexed by Step and by the bits of a type's steps, so the order here must match that enum.
constexpr void (Component::*kStepFunctions[])() = {&Component::EveryPhysicsStep, &Component::EveryFrame,
                                                   &Component::Animate, &Component::AfterFrame,
                                                   &Component::DrawImmediate};

constexpr auto kIsGone = [](const auto& owned) { return owned->IsGone(); };

}  // namespace

World::World() {
  current_ = this;
  objects_.reserve(4096);
  starting_.reserve(256);
  doomed_.reserve(64);
}

World::~World() {
  // Callbacks set off by this may still ask for Current(), so the pointer is cleared afterwards.
  DestroyRoots(true);
  current_ = nullptr;
}

Ref<SceneObject> World::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  for (const auto& object : Current().objects_) {
    if (object->IsGone() || object->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return object.get();
    // For "a/b/c" this asks an object named a for "b/c"; if it has none, the next object named a
    // gets its turn.
    if (const Ref<SceneObject> found = object->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> World::AllObjects() {
  std::vector<Ref<SceneObject>> all;
  for (const auto& object : Current().objects_) {
    if (!object->IsGone()) all.emplace_back(object.get());
  }
  return all;
}

void World::Adopt(std::span<std::unique_ptr<SceneObject>> objects) {
  const std::size_t first = objects_.size(), end = first + objects.size();
  for (auto& object : objects) {
    object->inWorld_ = true;
    // Reads the parent's active_, which is why parents must come before their children.
    object->active_ = object->activeSelf_ && (!object->parent_ || object->parent_->active_);
    objects_.push_back(std::move(object));
  }
  // A second pass, so that creation steps find the whole batch in the world. Indexes and a fixed
  // end let such a step adopt more objects, which may move the contents of objects_.
  for (std::size_t i = first; i < end; ++i) {
    const SceneObject& object = *objects_[i];
    for (std::size_t c = 0; c < object.components_.size(); ++c) object.components_[c]->FollowObject();
  }
}

void World::Enlist(Component& component) {
  for (std::size_t step = 0; step < stepped_.size(); ++step) {
    // Steps of binary 101 put the component into lists 0 and 2.
    if (component.Type().steps >> step & 1u) stepped_[step].push_back(&component);
  }
}

void World::DestroyLater(SceneObject& object, float delay) {
  doomed_.emplace_back(&object, Time::SinceLaunch() + delay);
}

void World::RunStarts() {
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].Get();
    if (!component || !component->live_ || component->started_ || component->IsLeavingWithScene()) continue;
    // Set before the call, so a second entry in the queue is skipped. The loop reads size() anew,
    // so what is queued meanwhile starts in this pass too.
    component->started_ = true;
    component->Guarded([component] { component->WhenStarted(); });
  }
  starting_.clear();
}

void World::Run(Step step) {
  const auto function = kStepFunctions[static_cast<int>(step)];
  const std::vector<Component*>& list = stepped_[static_cast<int>(step)];
  // The count is taken once: a component enlisted during this step waits for the next run.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (!component->live_ || !component->started_ || (sceneLeaving_ && component->IsLeavingWithScene()))
      continue;
    component->Guarded([=] { (component->*function)(); });
  }
}

void World::NotifyFocus(bool focused) {
  for (const Ref<Component>& component : FindAll<Component>()) {
    if (component && component->live_) component->Guarded([&] { component->WhenFocusChanged(focused); });
  }
}

void World::CollectGarbage() {
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (doomed_[i].first && doomed_[i].second <= Time::SinceLaunch()) doomed_[i].first->DestroyNow();
  }
  std::erase_if(doomed_, [](const auto& entry) { return !entry.first; });
  if (!std::exchange(hasGarbage_, false)) return;
  // The raw pointers go first, while their components can still be asked whether they are gone.
  for (auto& list : stepped_) std::erase_if(list, kIsGone);
  std::erase_if(objects_, kIsGone);
  for (const auto& object : objects_) std::erase_if(object->components_, kIsGone);
}

// Everything is switched off before anything is destroyed, so that disabling steps still find each other.
void World::DestroyRoots(bool keptOnesToo) {
  // Held as Refs, since switching off or destroying one root may destroy another.
  std::vector<Ref<SceneObject>> roots;
  for (const auto& object : objects_) {
    if (!object->IsGone() && !object->parent_ && (keptOnesToo || !object->kept_))
      roots.push_back(object.get());
  }
  for (const Ref<SceneObject>& root : roots) {
    if (root) root->SetActive(false);
  }
  for (const Ref<SceneObject>& root : roots) {
    if (root) root->DestroyNow();
  }
  CollectGarbage();
}

void World::DestroyScene() {
  DestroyRoots(false);
  sceneLeaving_ = false;
}

}  // namespace fb
