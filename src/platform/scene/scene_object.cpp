/*
 * Keeps a tree of objects whose world place and activity both derive from their ancestors. Place
 * is lazy: a setter marks the whole subtree stale, and Matrix recomputes on demand. Activity is
 * eager: RefreshActive settles the flags of the subtree first and tells the components afterwards.
 * An object outside the world, as inWorld_ records, is inactive whatever its own flag says.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace fb {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  auto made = std::make_unique<SceneObject>(std::move(name));
  SceneObject& object = *made;
  object.SetParent(parent, false);
  World::Current().Adopt({&made, 1});
  return object;
}

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}
SceneObject::~SceneObject() = default;

void SceneObject::Describe(Description& d) {
  d.Field("at", localPosition_);
  d.Field("turn", localRotation_);
  d.Field("scale", localScale_);
  d.Field("layer", layer);
  d.Field("tag", tag);
  d.Field("active", activeSelf_);
  d.Method("SetActive", this, &SceneObject::SetActive);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void SceneObject::SetActiveWithChildren(bool active) {
  SetOwnFlags(active);
  RefreshActive();
}

void SceneObject::SetOwnFlags(bool active) {
  activeSelf_ = active;
  for (SceneObject* child : children_) child->SetOwnFlags(active);
}

// All flags are settled before any callback runs, so a callback sees the hierarchy as it will be.
void SceneObject::RefreshActive() {
  UpdateActiveFlags();
  NotifyComponents();
}

void SceneObject::UpdateActiveFlags() {
  // Reads the parent's result, so parents must be updated before their children. An object with
  // its own flag set under an inactive parent comes out inactive.
  const bool active = inWorld_ && activeSelf_ && (!parent_ || parent_->active_);
  if (active_ && !active) {
    for (const auto& component : components_) component->StopAllSequences();
  }
  active_ = active;
  for (SceneObject* child : children_) child->UpdateActiveFlags();
}

void SceneObject::NotifyComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->FollowObject();
  for (std::size_t i = 0; i < children_.size();) {
    SceneObject* child = children_[i];
    child->NotifyComponents();
    // A callback may have taken the child away; its successor then stands in its place.
    if (i < children_.size() && children_[i] == child) ++i;
  }
}

void SceneObject::Destroy(float delay) { World::Current().DestroyLater(*this, delay); }

// Does nothing on a second call. The subtree is switched off before it is taken apart, so
// components hear of the deactivation while the hierarchy still stands.
void SceneObject::DestroyNow() {
  if (!inWorld_) return;
  inWorld_ = false;
  RefreshActive();
  TearDown();
  World::Current().NoteGarbage();
}

// Each child erases itself from children_, which is what ends the loop. Untrack waits until the
// components are destroyed.
void SceneObject::TearDown() {
  inWorld_ = false;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->DestroyNow();
  while (!children_.empty()) children_.back()->TearDown();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
  Untrack();
}

// The flag counts only at the top of a hierarchy: under a parent, IsKeptAcrossScenes gives the
// parent's answer.
void SceneObject::KeepAcrossScenes() {
  SetParent(nullptr);
  kept_ = true;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlace) {
  if (parent == parent_) return;
  // Starts at the new parent itself, so an object cannot be its own parent either; nothing has
  // changed yet when this throws.
  for (const SceneObject* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(name + " cannot become its own descendant");
  }
  // Taken before parent_ changes, as all three are computed through it.
  const Vec3 position = Position(), scale = Scale();
  const Quat rotation = Rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  PlaceChanged();
  if (keepWorldPlace) {
    SetPosition(position);
    SetRotation(rotation);
    // World scale 2 under a parent of scale 4 becomes 0.5. A parent scale of 0 gives a value that
    // is not finite, which the setter ignores.
    SetLocalScale(parent_ ? scale / parent_->Scale() : scale);
  }
  if (inWorld_) RefreshActive();
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // The first child of the name decides: if it lacks the rest of the path, a later namesake is not
  // tried.
  const auto child = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name);
  if (child == children_.end()) return nullptr;
  return slash == std::string_view::npos ? Ref<SceneObject>(*child)
                                         : (*child)->FindChild(path.substr(slash + 1));
}

std::string SceneObject::Path() const {
  // A nameless parent, such as the builder's root, ends the path without a leading slash.
  return parent_ && !parent_->name.empty() ? parent_->Path() + '/' + name : name;
}

void SceneObject::SetLocalPosition(const Vec3& position) {
  if (!IsFinite(position)) return;
  localPosition_ = position;
  PlaceChanged();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
  // A value that is not finite in any of the four parts spoils at least one of the products.
  if (!IsFinite(Vec3(rotation.x, rotation.y, rotation.z) * rotation.w)) return;
  localRotation_ = Normalized(rotation);
  PlaceChanged();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
  if (!IsFinite(scale)) return;
  localScale_ = scale;
  PlaceChanged();
}

void SceneObject::SetPosition(const Vec3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::SetForward(const Vec3& direction, const Vec3& up) {
  if (Normalized(direction) != kZero) SetRotation(LookRotation(direction, up));
}

// Runs through already stale objects too, because placeVersion_ has to change every time.
void SceneObject::PlaceChanged() {
  ++placeVersion_;
  matrixStale_ = true;
  for (SceneObject* child : children_) child->PlaceChanged();
}

const Mat4& SceneObject::Matrix() const {
  if (matrixStale_) {
    matrix_ = Compose(localPosition_, localRotation_, localScale_);
    if (parent_) matrix_ = parent_->Matrix() * matrix_;
    matrixStale_ = false;
  }
  return matrix_;
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
  return Vec3(glm::inverse(Matrix()) * Vec4(world, 1));
}

Component& SceneObject::Add(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.make());
  component.Attach(*this, type);
  component.FollowObject();
  return component;
}

void SceneObject::Send(std::string_view method) { Send(method, Argument()); }

void SceneObject::Send(std::string_view method, const Argument& argument) {
  Description own = Description::Calling(method, argument);
  Describe(own);
  // Components added by a receiver during the loop get the call too.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Receive(method, argument);
}

bool SceneObject::Answers(std::string_view method, const Argument& argument) {
  const auto answers = [&](auto& receiver) {
    Description description = Description::Calling(method, argument, true);
    receiver.Describe(description);
    return description.FoundMethod();
  };
  return answers(*this) ||
         std::ranges::any_of(components_, [&](const auto& owned) { return answers(*owned); });
}

}  // namespace fb
