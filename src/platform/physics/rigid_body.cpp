/*
 * Lets an object with a box or sphere collider fall and bounce in a private Bullet world. The
 * first physics step with a live collider builds that world, copying the solid shapes around it as
 * fixed obstacles. Each step then applies the gathered force, advances the world once and writes
 * the result back to the object. Disabling drops the world, and the next one starts from the
 * object's place at that time, without the old speed.
 */
#include "platform/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include <deque>

#include "platform/physics/physics_world.h"
#include "platform/scene/content_check.h"

namespace fb {
namespace {

// The full edge of the search box, so it reaches 15 to each side of the collider's centre.
constexpr float kSurroundings = 30;

btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
  btVector3 inertia;
  shape.calculateLocalInertia(mass, inertia);
  return inertia;
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
  return info;
}

}  // namespace

/// Debris is rare and never meets other debris, so each piece has a small world of its own.
struct RigidBody::Simulation {
  Simulation(const Collider& collider, float mass)
      : shape(collider.Kind(), collider.Body().size),
        body(mass, nullptr, shape.Get(), InertiaOf(*shape.Get(), mass)) {
    world.setGravity(ToBullet(Physics::kGravity));
    body.setCenterOfMassTransform(collider.Body().object.getWorldTransform());
    world.addRigidBody(&body);
    for (const ColliderBody* other :
         PhysicsWorld::Current().ShapesNear({collider.WorldCenter(), Vec3(kSurroundings)})) {
      // The second test leaves out other debris and also this object's own collider, which is in
      // the same list.
      if (!other->owner.trigger && !other->owner.Object().Get<RigidBody>()) AddObstacle(*other);
    }
  }

  void AddObstacle(const ColliderBody& source) {
    btCollisionObject& obstacle = obstacles.emplace_back();
    obstacle.setCollisionShape(obstacleShapes.emplace_back(source.owner.Kind(), source.size).Get());
    obstacle.setWorldTransform(source.object.getWorldTransform());
    world.addCollisionObject(&obstacle);
  }

  // The order of the members matters. The shape must exist before the body that points to it, and
  // the world comes last so that it is destroyed first, while the objects and helpers it refers to
  // are still there.
  ConvexShape shape;
  btRigidBody body;
  // A deque keeps its elements in place as it grows. Bullet holds plain pointers to these shapes
  // and obstacles, which a growing vector would break.
  std::deque<ConvexShape> obstacleShapes;
  std::deque<btCollisionObject> obstacles;
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Check(ContentCheck& check) const {
  check.Require(Object().Get<BoxCollider>() || Object().Get<SphereCollider>(),
                "needs a box or a sphere collider");
  check.Require(mass > 0, "mass must be above 0");
}

void RigidBody::WhenDisabled() { simulation_.reset(); }

void RigidBody::EveryPhysicsStep() {
  const Collider& collider = *Object().Get<Collider>();
  if (!collider.IsLive()) return;
  if (!simulation_) simulation_ = std::make_unique<Simulation>(collider, mass);
  // Bullet puts a resting body to sleep, and a force alone does not wake it.
  if (force_ != kZero) simulation_->body.activate();
  simulation_->body.applyCentralForce(ToBullet(std::exchange(force_, kZero)));
  // With 0 substeps Bullet advances by exactly the time given, without saving up or interpolating.
  simulation_->world.stepSimulation(Time::kPhysicsStep, 0);
  const btTransform& place = simulation_->body.getWorldTransform();
  const btQuaternion turn = place.getRotation();
  Object().SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
  // The rotation is set first because WorldCenter depends on it. Bullet tracks the collider's
  // centre, so the object moves by the difference: at height 0 with its centre at 0.5 and the body
  // at 2, it goes to 1.5.
  Object().SetPosition(Object().Position() + FromBullet(place.getOrigin()) - collider.WorldCenter());
}

}  // namespace fb
