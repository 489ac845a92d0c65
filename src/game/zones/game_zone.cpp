#include "game/zones/game_zone.h"

#include <algorithm>

#include "ai/agent.h"
#include "characters/interactive/breakable_object.h"
#include "characters/interactive/interaction_lever.h"
#include "characters/interactive/tele_move_object.h"
#include "characters/interactive/treasure.h"
#include "characters/player/component_player.h"
#include "game/game.h"
#include "game/load_next_level.h"
#include "game/mission.h"
#include "game/zones/spawn_zone.h"
#include "platform/math/reversed.h"

namespace fb {
namespace {

bool IsUsableLever(const InteractionGameObject& object) {
  return object.IsActive() && object.IsEnabled() && dynamic_cast<const InteractionLever*>(&object);
}

template <class T>
void RestartAll(const std::vector<Ref<T>>& list) {
  for (const Ref<T>& entry : Reversed(list)) entry->Restart();
}

}  // namespace

void GameZone::Describe(Description& d) {
  GameZoneBaze::Describe(d);
  d.Field("SpawnZones", SpawnZones);
  d.Field("InteractionObjects", InteractionObjects);
  d.Field("BreakableObjects", BreakableObjects);
  d.Field("m_listTelemove", m_listTelemove);
  d.Field("LoadNextLevel", LoadNextLevel);
}

void GameZone::EveryPhysicsStep() {
  DropOneDeadEnemy();
  const auto isWon = [](const Ref<SpawnZone>& fight) {
    return fight->State == SpawnZone::E_State::E_FINISHED;
  };
  if (State == E_State::E_IN_PROGRESS && std::ranges::all_of(SpawnZones, isWon)) Accomplish();
}

void GameZone::WhenTriggerEntered(Collider& other) {
  if (State == E_State::E_WAITING_FOR_START && Player::Is(other)) Enter();
}

void GameZone::WhenTriggerLeft(Collider&) {
  if (SpawnZones.empty()) Mission::Instance->UnlockNextGameZone();
}

void GameZone::EnsureEntered() {
  if (!entered_) Enter();
}

void GameZone::Enter() {
  entered_ = true;
  Log::Info("{} entered at {}", Object().name, Time::SinceLevelLoad());
  Mission::Instance->CurrentGameZone = this;
  Game::Instance->Save_Save();
  Game::Instance->SaveStatistics();
  Mission::Instance->LockPrevGameZone();
  Log::Info("Save....");
}

void GameZone::Enable() {
  GameZoneBaze::Enable();
  ShowExit(false);
  entered_ = false;
  State = E_State::E_WAITING_FOR_START;
  for (const Ref<SpawnZone>& spawner : SpawnZones) spawner->Enable();
  for (const Ref<BreakableObject>& prop : BreakableObjects) prop->HideGold();
  for (const Ref<ChestControll>& chest : Object().GetAllInChildren<ChestControll>()) chest->HideGold();
}

void GameZone::Disable() {
  GameZoneBaze::Disable();
  ShowExit(false);
}

void GameZone::Reset() {
  GameZoneBaze::Reset();
  for (const Ref<TeleMoveObject>& ride : m_listTelemove) ride->Reset();
  Log::Info("Ressettttt");
  ShowExit(false);
  RestartAll(SpawnZones);
  RestartAll(InteractionObjects);
  RestartAll(BreakableObjects);
}

Ref<InteractionGameObject> GameZone::GetNearestInteractionObject(const Vec3& position, float maxLen) const {
  Ref<InteractionGameObject> nearest;
  float nearestSquared = maxLen * maxLen;
  for (const Ref<InteractionGameObject>& object : Reversed(InteractionObjects)) {
    const float squared = SqrLength(object->Position() - position);
    if (squared >= nearestSquared || !IsUsableLever(*object)) continue;
    nearest = object;
    nearestSquared = squared;
  }
  return nearest;
}

void GameZone::BreakBreakableObjects(Agent& attacker) {
  if (!attacker.IsPlayer()) return;
  for (const Ref<BreakableObject>& prop : BreakableObjects) {
    const bool inReach =
        SqrLength(prop->Position() - attacker.Position()) <= attacker.BlackBoard.sqrWeaponRange();
    if (inReach && prop->IsActive() && prop->IsEnabled()) prop->Break();
  }
}

void GameZone::EnableAllActiveInteraction(bool enable) {
  for (const Ref<InteractionGameObject>& object : Reversed(InteractionObjects)) {
    if (object->IsActive()) object->Enable(enable);
  }
}

void GameZone::Accomplish() {
  State = E_State::E_ACCOMPLISHED;
  LoadNextLevel ? ShowExit(true) : Mission::Instance->UnlockNextGameZone();
}

void GameZone::ShowExit(bool shown) {
  if (LoadNextLevel) LoadNextLevel->Object().SetActiveWithChildren(shown);
}

}  // namespace fb
