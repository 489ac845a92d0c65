#pragma once

#include <vector>

#include "game/zones/game_zone_baze.h"

namespace fb {

class BreakableObject;
class LoadNextLevel;
class SpawnZone;
class TeleMoveObject;

/// A zone of a story level. Entering it is a checkpoint; winning its fights opens what follows.
class GameZone : public GameZoneBaze {
 public:
  enum class E_State { E_WAITING_FOR_START, E_IN_PROGRESS, E_ACCOMPLISHED, E_FINISHED };

  void Describe(Description& d) override;
  void WhenStarted() override { ShowExit(false); }
  void EveryPhysicsStep() override;
  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerLeft(Collider& other) override;

  void Enable() override;
  /// Its exit need not be one of its children: a closed zone hides it, or it would stand open before the
  /// zone's fights are won.
  void Disable() override;
  void SetInProgress() override { State = E_State::E_IN_PROGRESS; }
  void Reset() override;
  Ref<InteractionGameObject> GetNearestInteractionObject(const Vec3& position, float maxLen) const override;
  void BreakBreakableObjects(Agent& attacker) override;

  /// For a fight that starts before the player has touched the zone's own volume: only the current zone's
  /// enemies can be hit.
  void EnsureEntered();
  void EnableAllActiveInteraction(bool enable);

  E_State State = E_State::E_WAITING_FOR_START;
  std::vector<Ref<SpawnZone>> SpawnZones;
  std::vector<Ref<InteractionGameObject>> InteractionObjects;
  std::vector<Ref<BreakableObject>> BreakableObjects;
  std::vector<Ref<TeleMoveObject>> m_listTelemove;
  /// Optional: the level's exit, shown in place of the next zone.
  Ref<fb::LoadNextLevel> LoadNextLevel;

 private:
  void Enter();
  void Accomplish();
  void ShowExit(bool shown);

  bool entered_ = false;
};

}  // namespace fb
