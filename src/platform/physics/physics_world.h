#pragma once

#include <vector>

#include "platform/physics/collider_body.h"

namespace fb {

/// Knows where every enabled collider is, and which character stands in which trigger volume.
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
  const std::vector<ColliderBody*>& ShapesNear(const Box& box) { return Query(shapeTree_, box, nearShapes_); }
  const std::vector<ColliderBody*>& CharactersNear(const Box& box) {
    return Query(characterTree_, box, nearCharacters_);
  }
  const std::vector<ColliderBody*>& Shapes() const { return shapes_; }

 private:
  struct Visit {
    bool operator==(const Visit& other) const { return serials == other.serials; }

    std::pair<long, long> serials;
    Ref<Collider> character;
    Ref<Collider> volume;
  };

  btDbvt& TreeOf(const ColliderBody& body);
  std::vector<ColliderBody*>& ListOf(const ColliderBody& body);
  const std::vector<ColliderBody*>& Query(const btDbvt& tree, const Box& box,
                                          std::vector<ColliderBody*>& found);
  void Balance();
  void FindVisits();
  static void Report(const Visit& visit, void (Component::*step)(Collider&));

  static inline PhysicsWorld* current_ = nullptr;

  btDbvt shapeTree_, characterTree_;
  btNodeStack stack_;
  std::vector<ColliderBody*> shapes_, characters_, nearShapes_, nearCharacters_;
  std::vector<Visit> visits_, earlierVisits_;
  long nextSerial_ = 0;
  /// Shapes added since their tree was last balanced.
  std::size_t unbalanced_ = 0;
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
