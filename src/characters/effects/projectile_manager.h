#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fb {

class Agent;
class ObjectTemplate;

/// Flies straight, through walls and enemies, and hurts only the player.
struct ArrowProjectile {
  void Init(Agent& attacker, const Vec3& position, const Vec3& direction, float speed, float damage);
  void Update();
  bool IsFinished() const;

  Ref<SceneObject> Transform;
  float Damage = 0;
  /// Units a second.
  float Speed = 0;
  /// Seconds flown.
  float Timer = 0;
  bool Hit = false;
  Ref<Agent> Owner;
};

/// A fixed number of arrows. The layer of each tells whether it is free.
struct ArrowProjectileCache {
  static constexpr int cache_inuse = 20;
  static constexpr int cache_free = 21;

  void Init(const ObjectTemplate& arrow, int count);
  /// Null while all are out.
  ArrowProjectile* Get();
  static void Return(ArrowProjectile& arrow);

  std::vector<ArrowProjectile> Cache;
};

class ProjectileManager : public Component {
 public:
  static inline Ref<ProjectileManager> Instance;

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void EveryPhysicsStep() override;
  void EveryFrame() override;

  /// Shoots nothing while all arrows are out.
  void SpawnArrow(Agent& attacker, const Vec3& position, const Vec3& direction, float speed, float damage);

  Asset<ObjectTemplate> Arrow;
  ArrowProjectileCache Cache;
  /// Oldest first.
  std::vector<ArrowProjectile*> ArrowsInAir;
};

}  // namespace fb
