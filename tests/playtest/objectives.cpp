/*
 * Looks through the scene and the current zone for places worth walking to, and lists them in
 * order of preference. Whether a way leads there is not asked here, so the list may hold places
 * out of reach and the caller has to try them in turn. The player and the mission must exist.
 */
#include "playtest/objectives.h"

#include "ai/agent.h"
#include "characters/interactive/breakable_object.h"
#include "characters/interactive/interaction_lever.h"
#include "characters/interactive/scripted_lever.h"
#include "characters/interactive/tele_move_object.h"
#include "characters/interactive/teleport.h"
#include "characters/interactive/treasure.h"
#include "characters/player/component_player.h"
#include "game/load_next_level.h"
#include "game/mission.h"
#include "game/zones/game_zone.h"
#include "game/zones/spawn_zone.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace fb::playtest {
namespace {

/// Metres: what lies further off is not worth the walk.
constexpr float kDetour = 10;

// Keeps the default reach and no button, for things that answer to being walked into. The
// collider's centre is the goal, as it may lie away from the object's own position.
Objective VolumeOf(const Component& component) {
  return {&component.Object(), component.Object().Get<Collider>()->WorldCenter()};
}

Objective ButtonAt(const Component& component, float reach, const char* button) {
  return {&component.Object(), component.Object().Position(), reach, button};
}

// Measured in a straight line, so a chest behind a wall can count as near.
bool IsNear(const Component& component) {
  return Distance(component.Object().Position(), Player::Instance->Agent().Position()) < kDetour;
}

void AddChests(std::vector<Objective>& list) {
  for (const Ref<ChestControll>& chest : World::FindAll<ChestControll>()) {
    if (chest->m_box->IsEnabled() && IsNear(*chest)) list.push_back(ButtonAt(*chest, 1.4f, "OpenChest"));
  }
}

void AddWayOn(std::vector<Objective>& list) {
  const Mission& mission = *Mission::Instance;
  const Ref<GameZone> zone = mission.CurrentGameZone->Object().Get<GameZone>();
  // Without a zone there is no way on to name, but Objectives still offers chests and levers.
  if (!zone) return;
  for (const Ref<SpawnZone>& fight : zone->SpawnZones) {
    // The first unfinished fight hides all that follows: with the second of three unfinished,
    // neither the third nor any exit is listed.
    if (fight->State != SpawnZone::E_State::E_FINISHED) return list.push_back(VolumeOf(*fight));
  }
  const auto next = static_cast<std::size_t>(mission.GameZoneIndex()) + 1;
  // In the last zone, say index 2 of 3, the next would be 3 and nothing is added.
  if (next < mission.GameZones.size()) list.push_back(VolumeOf(*mission.GameZones[next]));
  if (zone->LoadNextLevel) list.push_back(VolumeOf(*zone->LoadNextLevel));
}

// Searches the whole scene, whatever the zone or distance. Circles are added unconditionally,
// having no spent state checked here, and so come last.
void AddMeans(std::vector<Objective>& list) {
  for (const Ref<ScriptedLever>& lever : World::FindAll<ScriptedLever>()) {
    if (lever->m_box->IsEnabled()) list.push_back(VolumeOf(*lever));
  }
  for (const Ref<InteractionLever>& lever : World::FindAll<InteractionLever>()) {
    if (lever->State == InteractionLever::E_State::E_OFF) list.push_back(ButtonAt(*lever, 1.4f, "UseLever"));
  }
  for (const Ref<TeleMoveObject>& raft : World::FindAll<TeleMoveObject>()) {
    if (!raft->m_endState) list.push_back(VolumeOf(*raft));
  }
  for (const Ref<Teleport>& circle : World::FindAll<Teleport>()) list.push_back(VolumeOf(*circle));
}

}  // namespace

std::vector<Objective> CasksBelow(float share) {
  std::vector<Objective> list;
  const BlackBoard& player = Player::Instance->Agent().BlackBoard;
  const Ref<GameZone> zone = Mission::Instance->CurrentGameZone->Object().Get<GameZone>();
  // The bound itself does not count as hurt: with a share of 0.7 and a maximum of 100, health 70
  // gives no casks and 69 does.
  if (!zone || player.Health() >= share * player.RealMaxHealth()) return list;
  for (const Ref<BreakableObject>& prop : zone->BreakableObjects) {
    if (prop->m_IsHealing && prop->IsActive() && IsNear(*prop))
      list.push_back(ButtonAt(*prop, 1.3f, "Attack"));
  }
  return list;
}

std::vector<Objective> Objectives() {
  std::vector<Objective> list = CasksBelow(0.7f);
  AddChests(list);
  AddWayOn(list);
  AddMeans(list);
  return list;
}

}  // namespace fb::playtest
