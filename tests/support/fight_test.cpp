/*
 * Builds a fight in a fresh engine and gives tests the means to add enemies and steer the player.
 * StartFight has to run first, as the other helpers reach for the player and the mission it sets
 * up.
 */
#include "support/fight_test.h"

#include "ai/sensor_eyes.h"
#include "characters/sets/anim_set_player.h"
#include "game/mission.h"
#include "game/progression/data_character_ingame.h"
#include "game/zones/game_zone_baze.h"
#include "platform/animation/animator.h"
#include "platform/storage/settings.h"

namespace fb::test {

void FightTest::StartFight(TypePlayer type, std::string_view changes) {
  Relaunch();
  LoadObjects("use: boot/persistent");
  // Lets the persistent objects start before the fight's scene replaces the one they came in.
  RunFrames();
  // Set before the fight is loaded, so that its player is made as this character.
  Settings::SetInt("CurrentCharacter", static_cast<int>(type));
  LoadObjects(fmt::format("use: ../tests/fixtures/fight\n{}", changes));
  RunSeconds(0.3f);
  DataCharacterIngame::Instance()->m_DataCurrentCharacater.m_Avoid = 0;
  for (AnimAttackData& attack : Controller().AnimSet->AttackData) attack.CriticalModificator = 0;
}

Agent& FightTest::Spawn(E_EnemyType type, const Vec3& position) {
  // A level has no spot of its own, and a loose one serves as well.
  SceneObject loose("EnemySpot");
  const Ref<SceneObject> own = World::Find("EnemySpot");
  // A level's own spot is moved and stays where this enemy was put.
  SceneObject& spot = own ? *own : loose;
  spot.SetPosition(position);
  // Facing ignores height. A position straight above or below the player leaves no direction to
  // face.
  spot.SetForward(Flat(Hero().Position() - position));
  Agent& enemy = *Mission::Instance->GetHuman(type, spot)->Get<Agent>();
  enemy.PrepareForStart();
  enemy.Object().Get<SensorEyes>()->SetEnabled(true);  // A boss gets no entrance here.
  Mission::Instance->CurrentGameZone->AddEnemy(enemy);
  return enemy;
}

Agent& FightTest::SpawnDummy(const Vec3& position, E_EnemyType type) {
  Agent& dummy = Spawn(type, position);
  BlackBoard& board = dummy.BlackBoard;
  // With their relevance at zero, blocking and the combat moves give the dummy nothing to pursue.
  board.RageMax = board.FearMax = board.BerserkMax = board.GOAP_BlockRelevancy = 0;
  board.GOAP_CombatMoveForwardRelevancy = board.GOAP_CombatMoveLeftRelevancy =
      board.GOAP_CombatMoveRightRelevancy = 0;
  board.GOAP_CombatMoveBackwardRelevancy = 0;
  board.KnockDown = false;
  // Both values are raised together, because IsHurt compares one with the other.
  board.MaxHealth = 10000;
  board.SetHealth(board.MaxHealth);
  return dummy;
}

bool FightTest::IsPlaying(const Agent& agent, std::string_view clip) {
  return agent.Object().Get<Animator>()->IsPlaying(clip);
}

void FightTest::PushJoystick(const Vec2& direction) {
  const PlayerControls::JoystickControl& joystick = Controller().Controls.Joystick;
  // Normalized, so (0, 1) and (0, 5) both push the stick to its rim.
  const Vec2 point = joystick.Center + Normalized(direction) * joystick.Radius();
  // A finger already on the stick is moved, so a test can change direction without letting go.
  joystick.FingerID == PlayerControls::kNoFinger ? FingerDown(point) : MoveFinger(point);
}

void FightTest::DrawWeapon() {
  Hero().WorldState.SetWSProperty(E_PropKey::E_ALERTED, true);
  Hero().UpdateAgent();
  ASSERT_TRUE(RunUntil([] { return Hero().WorldState.GetBool(E_PropKey::E_WEAPON_IN_HANDS); }));
  RunSeconds(0.3f);
}

}  // namespace fb::test
