#pragma once

#include <vector>

#include "game/types.h"
#include "platform/scene/component.h"

namespace fb {

class Agent;
class InteractionGameObject;
class SpawnPointPlayer;
struct AnimAttackData;

/// A part of a level, with the enemies that were brought out in it.
class GameZoneBaze : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;

  virtual void Enable() { Object().SetActiveWithChildren(true); }
  virtual void SetInProgress() {}
  virtual void Reset();
  /// The nearest usable lever that is strictly closer than `maxLen`.
  virtual Ref<InteractionGameObject> GetNearestInteractionObject(const Vec3& position, float maxLen) const;
  virtual bool IsInteractionObjectInRange(const Vec3& position, float maxLen) const;
  virtual void BreakBreakableObjects(Agent& /*attacker*/) {}

  virtual void Disable() { Object().SetActiveWithChildren(false); }
  void Restart() { Reset(); }
  void AddEnemy(Agent& enemy);

  // Hit resolution and enemy queries, in characters/zone_hits.cpp

  /// The player's blow sweeps over the zone's enemies; an enemy's tests only its target, or else the player.
  void DoMeleeDamage(Agent& attacker, Ref<Agent> mainTarget, E_WeaponType byWeapon,
                     const AnimAttackData& data, bool critical, bool knockdown);
  void DoDamageToPlayer(Agent& attacker, const AnimAttackData& data, float distance);
  void EnemiesRecvImpuls(Agent& attacker, float angle, float range, float impuls);
  Ref<Agent> GetNearestAliveEnemy(Agent& agent, E_Direction direction, float maxRadius) const;
  Ref<Agent> GetNearestAliveEnemy(const Vec3& start, const Vec3& end, float radius,
                                  Ref<Agent> ignoreAgent) const;
  bool IsEnemyInRange(const Vec3& center, float maxLen) const;

  Ref<SpawnPointPlayer> PlayerSpawn;
  std::vector<Ref<Agent>> Enemies;
  std::vector<Ref<SceneObject>> DeadBodies;

 protected:
  void DropOneDeadEnemy();
  void ReturnEveryoneToCaches();
};

}  // namespace fb
