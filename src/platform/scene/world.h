#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scheduler.h"

namespace fb {

/// Owns every object of the loaded scene and those kept across scenes, and runs their steps.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current() { return *current_; }

  /// Every component of the type on an active object, in the order in which the objects were made.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const auto& object : Current().objects_) {
      if (!object->IsActive()) continue;
      for (const auto& component : object->Components()) {
        if (T* match = SceneObject::As<T>(component)) found.push_back(match);
      }
    }
    return found;
  }
  template <class T>
  static Ref<T> FindFirst() {
    const std::vector<Ref<T>> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  /// The first object, active or not, that "name" or "name/child" fits.
  static Ref<SceneObject> Find(std::string_view path);
  /// Active or not.
  static std::vector<Ref<SceneObject>> AllObjects();

  // The engine's side.

  /// Takes built objects, parents before children, and runs the creation steps of the active ones.
  void Adopt(std::span<std::unique_ptr<SceneObject>> objects);
  void Enlist(Component& component);
  void QueueStart(Component& component) { starting_.push_back(&component); }
  void DestroyLater(SceneObject& object, float delay);
  void NoteGarbage() { hasGarbage_ = true; }
  Scheduler& Timers() { return scheduler_; }

  void RunStarts();
  void Run(Step step);
  void NotifyFocus(bool focused);
  /// Destroys what is due and frees what has been destroyed. No callback may be running.
  void CollectGarbage();

  bool IsSceneLeaving() const { return sceneLeaving_; }
  void BeginLeavingScene() { sceneLeaving_ = true; }
  void DestroyScene();

 private:
  void DestroyRoots(bool keptOnesToo);

  static inline World* current_ = nullptr;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::array<std::vector<Component*>, static_cast<int>(Step::Count)> stepped_;
  std::vector<Ref<Component>> starting_;
  std::vector<std::pair<Ref<SceneObject>, double>> doomed_;
  Scheduler scheduler_;
  bool hasGarbage_ = false;
  bool sceneLeaving_ = false;
};

}  // namespace fb
