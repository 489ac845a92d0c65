/*
 * Turns what characters perceive into keys of their world state, once per physics step while they
 * are visible. An enemy's eyes first measure the player's distance and bearing and then decide
 * whether to notice him; the player's eyes only keep the alert up to date. Owner is fetched on
 * creation and used without a test, so the object needs an Agent.
 */
#include "ai/sensor_eyes.h"

#include <algorithm>

#include "ai/agent.h"
#include "ai/ground.h"
#include "characters/player/component_player.h"
#include "game/mission.h"
#include "game/zones/game_zone_baze.h"
#include "platform/scene/content_check.h"

namespace fb {

using enum E_PropKey;

void Eyes::Describe(Description& d) {
  d.Field("EyeRange", EyeRange);
  d.Field("FieldOfView", FieldOfView);
}

void Eyes::Check(ContentCheck& check) const {
  check.RequireSet(Object().Get<Agent>(), "an Agent on the same object");
}

void Eyes::WhenCreated() { Owner = Object().Get<Agent>(); }

void Eyes::EveryPhysicsStep() {
  if (Owner->IsVisible()) Look();
}

void SensorEyes::WhenStarted() {
  MyEnemy = Player::Instance->Owner;
  Owner->BlackBoard.DesiredTarget = nullptr;
}

void SensorEyes::Look() {
  if (!MyEnemy->IsAlive()) {
    Owner->WorldState.SetWSProperty(E_ALERTED, false);
    Owner->WorldState.SetWSProperty(E_ATTACK_TARGET, false);
    // The range and bearing keys keep their last values from here on.
    return;
  }
  const Vec3 offset = MyEnemy->Position() - Owner->Position();
  // Comes first because Notice reads the distance that this stores.
  Measure(offset);
  Notice(Angle(Owner->Forward(), offset));
}

void SensorEyes::Measure(const Vec3& offset) {
  BlackBoard& board = Owner->BlackBoard;
  WorldState& state = Owner->WorldState;
  board.DistanceToTarget = Length(offset);
  state.SetWSProperty(E_IN_WEAPONS_RANGE, board.DistanceToTarget < board.WeaponRange);
  state.SetWSProperty(E_IN_COMBAT_RANGE, board.DistanceToTarget < board.CombatRange);
  // The offset runs from this character to its enemy. An enemy facing it looks against the offset,
  // at 180 degrees, and one facing away looks along it, at 0; from 45 to 135 neither key is true.
  const float bearing = Angle(offset, MyEnemy->Forward());
  state.SetWSProperty(E_AHEAD_OF_ENEMY, bearing > 135);
  state.SetWSProperty(E_BEHIND_ENEMY, bearing < 45);
}

void SensorEyes::Notice(float angle) {
  WorldState& state = Owner->WorldState;
  const bool alerted = state.GetBool(E_ALERTED);
  // Uses the alert from before this step, so the key turns true one step after the noticing at the
  // earliest.
  state.SetWSProperty(E_LOOKING_AT_TARGET, alerted && angle < 10);
  // Once alerted, the character stays so however far the player goes; only his death ends it, in
  // Look.
  if (alerted || Owner->BlackBoard.DistanceToTarget >= EyeRange || angle >= FieldOfView) return;
  state.SetWSProperty(E_ALERTED, true);
  state.SetWSProperty(E_ATTACK_TARGET, true);
  Owner->BlackBoard.DesiredTarget = MyEnemy;
}

void PlayerSensorEyes::Look() { Owner->WorldState.SetWSProperty(E_ALERTED, SeesDanger()); }

bool PlayerSensorEyes::SeesDanger() const {
  const Ref<GameZoneBaze> zone = Mission::Instance->CurrentGameZone;
  if (!zone) return false;
  // An alert takes a near enemy to start but any enemy in the zone to last, so it doesn't flicker
  // as they step back and forth.
  if (Owner->WorldState.GetBool(E_ALERTED)) return !zone->Enemies.empty();
  return std::ranges::any_of(zone->Enemies, [this](const Ref<Agent>& enemy) {
    // Compares squares to spare the root: with a range of 6, an enemy at 5 gives 25 against 36.
    return SqrLength(enemy->Position() - Owner->Position()) < sqrEyeRange();
  });
}

void SensorBestCombatPositions::Describe(Description& d) {
  d.Field("MinRange", MinRange);
  d.Field("MaxRange", MaxRange);
}

bool SensorBestCombatPositions::IsGroundThere(const Vec3& position) { return GroundAt(position).has_value(); }

}  // namespace fb
