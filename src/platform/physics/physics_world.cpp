/*
 * Keeps the enabled colliders in three bounding-volume trees and works out which characters are in
 * which triggers. Add and Remove change the trees, Follow and FollowAll keep them level with moved
 * objects, and Query reads them. ReportTriggers compares this step's visits with those of the step
 * before and tells both sides about the differences. It uses the bounds as last followed, so
 * objects that have moved must be followed first.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/character_controller.h"

namespace fb {
namespace {

/// How far a shape may move before its place in the tree is worked out again.
constexpr double kSlack = 0.3;
constexpr std::size_t kFewShapes = 32;

bool IsCharacter(const ColliderBody& body) { return body.owner.Kind() == Collider::Shape::Capsule; }
btDbvtVolume VolumeOf(const Box& box) {
  return btDbvtVolume::FromCE(ToBullet(box.center), ToBullet(box.size * 0.5f));
}

struct Collector : btDbvt::ICollide {
  explicit Collector(std::vector<ColliderBody*>& list) : found(list) {}
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderBody*>(leaf->data)); }

  std::vector<ColliderBody*>& found;
};

}  // namespace

PhysicsWorld::PhysicsWorld() {
  current_ = this;
  for (auto* list : {&nearShapes_, &nearCharacters_, &nearQueryVolumes_, &characters_.bodies})
    list->reserve(256);
  for (auto* list : {&visits_, &earlierVisits_}) list->reserve(256);
}

PhysicsWorld::Tree& PhysicsWorld::TreeOf(const ColliderBody& body) {
  if (IsCharacter(body)) return characters_;
  return body.queryOnly ? queryVolumes_ : shapes_;
}

void PhysicsWorld::Add(ColliderBody& body) {
  body.placeVersion = 0;
  body.serial = ++nextSerial_;
  // The flag is copied before TreeOf reads it, and Remove uses the same copy. Changing the
  // collider's flag while it is enabled therefore cannot send Remove to the wrong tree.
  body.queryOnly = body.owner.queryOnly;
  // Must come before the insertion, which reads the bounds.
  body.FollowObject();
  Tree& tree = TreeOf(body);
  body.leaf = tree.tree.insert(VolumeOf(body.bounds), &body);
  tree.bodies.push_back(&body);
  ++tree.unbalanced;
}

void PhysicsWorld::Remove(ColliderBody& body) {
  Tree& tree = TreeOf(body);
  tree.tree.remove(std::exchange(body.leaf, nullptr));
  std::erase(tree.bodies, &body);
}

void PhysicsWorld::Follow(ColliderBody& body) {
  if (!body.FollowObject()) return;
  btDbvtVolume volume = VolumeOf(body.bounds);
  // Bullet leaves the leaf alone while its stored volume still contains the new one, and otherwise
  // stores the new one widened by kSlack. Queries can thus return bodies that lie a little outside
  // the box, and callers need an exact test of their own.
  TreeOf(body).tree.update(body.leaf, volume, kSlack);
}

/// A level's boxes arrive in the order of its road, which grows the tree into one long branch.
void PhysicsWorld::Balance(Tree& tree) {
  // With 100 bodies the tree is rebuilt after 75 additions; with 20 it takes 32, as the lower
  // limit applies. Removals do not lower the count.
  if (tree.unbalanced < std::max(kFewShapes, tree.bodies.size() * 3 / 4)) return;
  tree.tree.optimizeTopDown(kFewShapes);
  tree.unbalanced = 0;
}

void PhysicsWorld::FollowAll() {
  for (Tree* tree : {&shapes_, &queryVolumes_}) {
    Balance(*tree);
    for (ColliderBody* body : tree->bodies) Follow(*body);
  }
  for (ColliderBody* body : characters_.bodies) {
    // The ride comes before Follow, so that the bounds already include it.
    static_cast<CharacterController&>(body->owner).RideGround();
    Follow(*body);
  }
}

const std::vector<ColliderBody*>& PhysicsWorld::Query(const Tree& tree, const Box& box,
                                                      std::vector<ColliderBody*>& found) {
  found.clear();
  Collector collector(found);
  tree.tree.collideTVNoStackAlloc(tree.tree.m_root, VolumeOf(box), stack_, collector);
  // Makes the order depend on when colliders were enabled and not on the shape of the tree.
  std::ranges::sort(found, {}, &ColliderBody::serial);
  return found;
}

void PhysicsWorld::FindVisits() {
  std::swap(visits_, earlierVisits_);
  visits_.clear();
  for (ColliderBody* body : characters_.bodies) {
    const auto& character = static_cast<CharacterController&>(body->owner);
    if (!character.detectCollisions) continue;
    // The stem is what the two caps leave over: height 1.8 and radius 0.4 give 0.9 - 0.4 = 0.5. It
    // stops at 0 when the height is less than twice the radius.
    const UprightCapsule capsule{body->bounds.center, character.radius,
                                 std::max(0.0f, character.height / 2 - character.radius)};
    for (ColliderBody* volume : ShapesNear(capsule.Bounds())) {
      if (volume->owner.trigger && volume->GapTo(capsule).distance < 0) {
        visits_.push_back({{body->serial, volume->serial}, &body->owner, &volume->owner});
      }
    }
  }
}

void PhysicsWorld::ReportTriggers() {
  // The search is complete before any component is told, so a component that enables or disables
  // colliders does not disturb the lists being walked. Departures are then reported before
  // arrivals.
  FindVisits();
  for (const Visit& visit : earlierVisits_) {
    if (std::ranges::find(visits_, visit) == visits_.end()) Report(visit, &Component::WhenTriggerLeft);
  }
  for (const Visit& visit : visits_) {
    if (std::ranges::find(earlierVisits_, visit) == earlierVisits_.end())
      Report(visit, &Component::WhenTriggerEntered);
  }
}

void PhysicsWorld::Report(const Visit& visit, void (Component::*step)(Collider&)) {
  Collider *character = visit.character.Get(), *volume = visit.volume.Get();
  // Components told earlier in the same step may have removed either side, hence the check for
  // each visit. A visit also ends without a WhenTriggerLeft when one side is no longer live.
  if (!character || !volume || !character->IsLive() || !volume->IsLive()) return;
  // A volume that was switched off and on again has a new serial, and the old visit ends unreported.
  if (visit.serials != std::pair(character->Body().serial, volume->Body().serial)) return;
  TellComponents(volume->Object(), [&](Component& component) { (component.*step)(*character); });
  TellComponents(character->Object(), [&](Component& component) { (component.*step)(*volume); });
}

}  // namespace fb
