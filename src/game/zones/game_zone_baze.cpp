#include "game/zones/game_zone_baze.h"

#include <algorithm>

#include "ai/agent.h"
#include "game/mission.h"
#include "game/zones/spawn_point.h"
#include "platform/scene/content_check.h"

namespace fb {

void GameZoneBaze::Describe(Description& d) { d.Field("PlayerSpawn", PlayerSpawn); }

void GameZoneBaze::Check(ContentCheck& check) const { check.RequireSet(PlayerSpawn, "PlayerSpawn"); }

void GameZoneBaze::Reset() {
  StopAllSequences();
  ReturnEveryoneToCaches();
}

Ref<InteractionGameObject> GameZoneBaze::GetNearestInteractionObject(const Vec3&, float) const {
  return nullptr;
}

bool GameZoneBaze::IsInteractionObjectInRange(const Vec3& position, float maxLen) const {
  return GetNearestInteractionObject(position, maxLen) != nullptr;
}

void GameZoneBaze::AddEnemy(Agent& enemy) {
  // The dead leave the list one a step, so a reused enemy may still be in it, and would be hit twice.
  std::erase(Enemies, &enemy);
  Enemies.push_back(&enemy);
}

void GameZoneBaze::DropOneDeadEnemy() {
  const auto dead = std::ranges::find_if(Enemies, [](const Ref<Agent>& enemy) { return !enemy->IsAlive(); });
  if (dead != Enemies.end()) Enemies.erase(dead);
}

void GameZoneBaze::ReturnEveryoneToCaches() {
  for (; !Enemies.empty(); Enemies.pop_back()) Mission::Instance->ReturnHuman(Enemies.back()->Object());
  for (; !DeadBodies.empty(); DeadBodies.pop_back()) Mission::Instance->ReturnDeadBody(*DeadBodies.back());
}

}  // namespace fb
