#pragma once

#include <vector>

#include "platform/physics/collider_body.h"

namespace fb {

/// Knows where every enabled collider is, and which character stands in which trigger volume. Characters,
/// other shapes and query-only volumes lie in three trees, so that nothing walks what it never meets.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld() { current_ = nullptr; }

  static PhysicsWorld& Current() { return *current_; }

  void Add(ColliderBody& body);
  void Remove(ColliderBody& body);
  void Follow(ColliderBody& body);
  /// Catches up with moved objects, and carries characters along with the ground that they stand on.
  void FollowAll();
  void ReportTriggers();

  /// Each answer holds until the same question is asked again.
  /// Solid shapes and trigger volumes; neither characters nor query-only volumes.
  const std::vector<ColliderBody*>& ShapesNear(const Box& box) { return Query(shapes_, box, nearShapes_); }
  const std::vector<ColliderBody*>& CharactersNear(const Box& box) {
    return Query(characters_, box, nearCharacters_);
  }
  /// What only casts meet.
  const std::vector<ColliderBody*>& QueryVolumesNear(const Box& box) {
    return Query(queryVolumes_, box, nearQueryVolumes_);
  }
  const std::vector<ColliderBody*>& Shapes() const { return shapes_.bodies; }

 private:
  struct Visit {
    bool operator==(const Visit& other) const { return serials == other.serials; }

    std::pair<long, long> serials;
    Ref<Collider> character;
    Ref<Collider> volume;
  };

  struct Tree {
    btDbvt tree;
    std::vector<ColliderBody*> bodies;
    /// Shapes added since the tree was last balanced.
    std::size_t unbalanced = 0;
  };

  Tree& TreeOf(const ColliderBody& body);
  const std::vector<ColliderBody*>& Query(const Tree& tree, const Box& box,
                                          std::vector<ColliderBody*>& found);
  static void Balance(Tree& tree);
  void FindVisits();
  static void Report(const Visit& visit, void (Component::*step)(Collider&));

  static inline PhysicsWorld* current_ = nullptr;

  Tree shapes_, characters_, queryVolumes_;
  btNodeStack stack_;
  std::vector<ColliderBody*> nearShapes_, nearCharacters_, nearQueryVolumes_;
  std::vector<Visit> visits_, earlierVisits_;
  long nextSerial_ = 0;
};

/// Reaches disabled components too.
template <class Step>
void TellComponents(SceneObject& object, Step step) {
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (!component.IsGone() && !component.IsLeavingWithScene()) component.Guarded([&] { step(component); });
  }
}

}  // namespace fb
