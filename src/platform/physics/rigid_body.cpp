#include "platform/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include <deque>

#include "platform/physics/physics_world.h"

namespace fb {
namespace {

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
      : shape(ToBullet(collider.Body().size * 0.5f)), body(mass, nullptr, &shape, InertiaOf(shape, mass)) {
    world.setGravity(ToBullet(Physics::kGravity));
    body.setCenterOfMassTransform(collider.Body().object.getWorldTransform());
    world.addRigidBody(&body);
    for (const ColliderBody* other :
         PhysicsWorld::Current().ShapesNear({collider.WorldCenter(), Vec3(kSurroundings)})) {
      if (!other->owner.trigger && !other->owner.Object().Get<RigidBody>()) AddObstacle(*other);
    }
  }

  void AddObstacle(const ColliderBody& source) {
    btCollisionObject& obstacle = obstacles.emplace_back();
    obstacle.setCollisionShape(&obstacleShapes.emplace_back(ToBullet(source.size * 0.5f)));
    obstacle.setWorldTransform(source.object.getWorldTransform());
    world.addCollisionObject(&obstacle);
  }

  btBoxShape shape;
  btRigidBody body;
  std::deque<btBoxShape> obstacleShapes;
  std::deque<btCollisionObject> obstacles;
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::WhenDisabled() { simulation_.reset(); }

void RigidBody::EveryPhysicsStep() {
  const Collider& collider = *Object().Get<Collider>();
  if (!simulation_) simulation_ = std::make_unique<Simulation>(collider, mass);
  if (force_ != kZero) simulation_->body.activate();
  simulation_->body.applyCentralForce(ToBullet(std::exchange(force_, kZero)));
  simulation_->world.stepSimulation(Time::kPhysicsStep, 0);
  const btTransform& place = simulation_->body.getWorldTransform();
  const btQuaternion turn = place.getRotation();
  Object().SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
  Object().SetPosition(Object().Position() + FromBullet(place.getOrigin()) - collider.WorldCenter());
}

}  // namespace fb
