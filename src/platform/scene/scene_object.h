#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/description.h"
#include "platform/math/math.h"
#include "platform/scene/pool.h"
#include "platform/scene/ref.h"

namespace fb {

class Component;
struct ComponentType;
template <class T>
const ComponentType& TypeOf();

/// A named place in a scene, with components and children. The scene owns it.
class SceneObject final : public Tracked, public Pooled {
 public:
  /// Makes an empty, active object in the loaded scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  explicit SceneObject(std::string objectName);
  ~SceneObject();

  std::string name;
  std::string tag;
  int layer = 0;

  // Activation

  bool IsActiveSelf() const { return activeSelf_; }
  /// Its own flag and those of all its ancestors are set.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  /// Sets the own flag of every descendant too.
  void SetActiveWithChildren(bool active);

  /// At the end of the frame, or after a delay in scaled seconds.
  void Destroy(float delay = 0);
  /// At once: no further step reaches it and every Ref to it is empty.
  void DestroyNow();
  /// Moves it to the top of the hierarchy, where scene loads leave it alone.
  void KeepAcrossScenes();
  bool IsKeptAcrossScenes() const { return parent_ ? parent_->IsKeptAcrossScenes() : kept_; }

  // Hierarchy

  SceneObject* Parent() const { return parent_; }
  const std::vector<SceneObject*>& Children() const { return children_; }
  void SetParent(SceneObject* parent, bool keepWorldPlace = true);
  /// A child by name, or a descendant by "child/grandchild".
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// "Zone1/Fight/Gate", for messages.
  std::string Path() const;

  // Place. Setters ignore values that are not finite, and normalise rotations.

  const Vec3& LocalPosition() const { return localPosition_; }
  const Quat& LocalRotation() const { return localRotation_; }
  const Vec3& LocalScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);

  Vec3 Position() const { return parent_ ? Vec3(Matrix()[3]) : localPosition_; }
  Quat Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }
  Vec3 Scale() const { return parent_ ? parent_->Scale() * localScale_ : localScale_; }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  /// The zero vector changes nothing.
  void SetForward(const Vec3& direction, const Vec3& up = kUp);
  void LookAt(const Vec3& point, const Vec3& up = kUp) { SetForward(point - Position(), up); }
  /// Euler degrees about its own axes.
  void Rotate(const Vec3& degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }

  /// From its own space to the world.
  const Mat4& Matrix() const;
  Vec3 TransformPoint(const Vec3& local) const { return Vec3(Matrix() * Vec4(local, 1)); }
  Vec3 InverseTransformPoint(const Vec3& world) const;
  /// Changes whenever its place in the world may have changed.
  unsigned PlaceVersion() const { return placeVersion_; }

  // Components

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// On an active object the component's creation step runs inside this call.
  Component& Add(const ComponentType& type);
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }

  /// The first component of the type or a subclass; empty when there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = As<T>(component)) return match;
    }
    return nullptr;
  }
  /// On itself or the nearest ancestor.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }
  /// On itself and every descendant, active or not, parents first.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  /// Calls the named method on every component that has it, in order, whether active or not.
  void Send(std::string_view method);
  void Send(std::string_view method, const Argument& argument);
  bool Answers(std::string_view method, const Argument& argument);

  /// The keys of an object in content, besides its components and children.
  void Describe(Description& d);

 private:
  friend class World;

  template <class T, class Owned>
  static T* As(const Owned& component) {
    return component->IsGone() ? nullptr : dynamic_cast<T*>(component.get());
  }
  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (T* match = As<T>(component)) found.push_back(match);
    }
    for (const SceneObject* child : children_) child->Collect(found);
  }

  void PlaceChanged();
  void SetOwnFlags(bool active);
  void RefreshActive();
  void UpdateActiveFlags();
  void NotifyComponents();
  void TearDown();

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1, 1, 1};
  mutable Mat4 matrix_{1};
  mutable bool matrixStale_ = true;
  unsigned placeVersion_ = 1;
  bool activeSelf_ = true;
  bool active_ = false;
  /// False while it is being built, and again once it is being destroyed.
  bool inWorld_ = false;
  bool kept_ = false;
};

/// Finds the object that content means by a path, seen from `origin`. "." is the origin, ".." its parent
/// and a leading "/" the top of the file. Any other first name is the nearest object of that name: among the
/// origin's descendants, then its parent's, and so on up. Null when there is none.
SceneObject* LookUpObject(std::string_view path, SceneObject& origin);
/// The same; throws ContentError when there is none.
SceneObject& ResolveObject(const Data& path, const ReadContext& context);

/// By the path of an object; a reference to a component takes that object's.
template <class T>
void Read(const Data& data, Ref<T>& value, const ReadContext& context) {
  if (data.IsNull()) return static_cast<void>(value = nullptr);
  SceneObject& object = ResolveObject(data, context);
  if constexpr (std::is_same_v<T, SceneObject>) {
    value = &object;
  } else {
    value = object.Get<T>();
    if (!value) data.Fail('"' + object.Path() + "\" has no " + std::string(TypeName<T>()));
  }
}

}  // namespace fb
