/*
 * Checks what a hit takes from the player or an enemy, what a kill pays, and what becomes of the
 * body. Small helpers give the kinds of hit one signature, so that a table can hold them as
 * function pointers, and the fixture can supply an enemy that already lies on the ground.
 * Difficulty, avoidance, gold and gems live outside the fixture's own members, so the tests set
 * them first or compare them with a starting value.
 */
#include "characters/anim_attack_data.h"
#include "game/game.h"
#include "game/progression/data_character_ingame.h"
#include "game/progression/manager_player_pref.h"
#include "game/staging/mini_boss_logic.h"
#include "platform/storage/settings.h"
#include "support/fight_test.h"

namespace fb::test {
namespace {

using enum E_GameDifficulty;
using Event = E_EventTypes;

constexpr float kLethal = 1e6f;

void Blow(Agent& attacker, Agent& victim, float damage) {
  victim.ReceiveDamage(attacker, E_WeaponType::Katana, damage, {});
}
void Arrow(Agent& attacker, Agent& victim, float damage) {
  victim.ReceiveRangeDamage(&attacker, damage, kForward);
}
// The attacker is unused, but the parameter keeps the signature equal to that of the other hits.
void Trap(Agent&, Agent& victim, float damage) { victim.ReceiveEnviromentDamage(damage, kForward); }
void Blocked(Agent& attacker, Agent& victim, float damage) {
  victim.ReceiveBlockedHit(attacker, E_WeaponType::Katana, damage, {});
}

int Gold() { return Settings::GetInt(ManagerPlayerPref::Gold); }
int Gems() { return Settings::GetInt(ManagerPlayerPref::Gems); }

class DamageTest : public FightTest {
 protected:
  // Returns once IsKnockedDown has come true, so a caller can strike or wait at once. It uses
  // EXPECT because ASSERT needs a function that returns void; a failed wait is therefore reported,
  // but the enemy is still returned.
  Agent& KnockedDownEnemy() {
    Agent& enemy = SpawnDummy({0, 0, 3});
    RunSeconds(1.5f);
    enemy.BlackBoard.KnockDown = true;
    enemy.ReceiveKnockDown(Hero(), kZero);
    EXPECT_TRUE(RunUntil([&] { return enemy.IsKnockedDown(); }));
    return enemy;
  }
};

// Armour comes off before difficulty scales the rest: 10 - 2 = 8, which on Easy becomes 9.6 for an
// enemy (times 1.2) and 6.4 for the player (times 0.8). Armour of 30 leaves 0, never less, and
// still counts as a hit. Avoidance of 100 stops the blow on the player without any event, but
// neither the arrow nor the trap. The trap ignores armour and difficulty too.
TEST_F(DamageTest, ArmourDifficultyAndLuckDecideWhatAHitOfTenTakes) {
  const struct {
    void (*hit)(Agent&, Agent&, float);
    bool onPlayer;
    E_GameDifficulty difficulty;
    float armor, avoid, taken;
    Event event;
  } cases[] = {{Blow, false, Normal, 2, 100, 8, Event::Hit},
               {Blow, false, Easy, 2, 0, 9.6f, Event::Hit},
               {Blow, false, Hard, 30, 0, 0, Event::Hit},
               {Blow, true, Easy, 2, 0, 6.4f, Event::Hit},
               {Blow, true, Hard, 2, 100, 0, Event::None},
               {Arrow, true, Easy, 2, 100, 6.4f, Event::Hit},
               {Arrow, true, Hard, 2, 0, 8, Event::Hit},
               {Trap, true, Easy, 2, 100, 10, Event::Hit},
               {Blocked, false, Normal, 2, 0, 0, Event::HitBlocked}};
  Agent& enemy = Spawn(E_EnemyType::Peasant_Normal, {0, 0, 3});
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Agent& victim = row.onPlayer ? Hero() : enemy;
    // The rows share one enemy and one hero, so health and event are put back before each hit.
    victim.BlackBoard.SetHealth(victim.BlackBoard.MaxHealth);
    victim.BlackBoard.m_Armor = row.armor;
    victim.WorldState.SetEvent(Event::None);
    Game::Instance->GameDifficulty = row.difficulty;
    DataCharacterIngame::Instance()->m_DataCurrentCharacater.m_Avoid = row.avoid;
    row.hit(row.onPlayer ? enemy : Hero(), victim, 10);
    EXPECT_NEAR(victim.BlackBoard.MaxHealth - victim.BlackBoard.Health(), row.taken, 0.001f);
    EXPECT_EQ(victim.WorldState.GetEvent(), row.event);
  }
  enemy.Object().SetForward(Hero().Forward());
  // In the table a blocked hit took nothing. Here, with the enemy turned the way the hero looks,
  // even a lethal one has to leave 1 health.
  Blocked(Hero(), enemy, kLethal);
  EXPECT_EQ(enemy.BlackBoard.Health(), 1);
}

TEST_F(DamageTest, OnlyThePlayersKillsPayAndACriticalPaysItsGoldTwice) {
  const auto victim = [&]() -> Agent& {
    Agent& enemy = SpawnDummy({0, 0, 3});
    enemy.GOLD = 10;
    enemy.Gem = 1;
    enemy.Experience = 7;
    return enemy;
  };
  const int gold = Gold(), gems = Gems();
  // An enemy killed by another enemy pays nothing, which the exact sums below would show.
  Blow(victim(), victim(), kLethal);
  Agent& slain = victim();
  Blow(Hero(), slain, kLethal);
  // A second blow to the same body must not pay again.
  Blow(Hero(), slain, kLethal);
  EXPECT_EQ(Gold(), gold + 10);
  // Gold is paid at once, but the gem of a plain kill comes a little later.
  EXPECT_EQ(Gems(), gems);
  RunSeconds(0.6f);
  EXPECT_EQ(Gems(), gems + 1);

  victim().ReceiveCriticalHit(Hero(), E_CriticalHitType::Vertical);
  // The critical adds 20 gold to the earlier 10, and its single gem arrives without a wait. The
  // score of 14 is 7 for each of the hero's two kills.
  EXPECT_EQ(Gold(), gold + 30);
  EXPECT_EQ(Gems(), gems + 2);
  EXPECT_EQ(Game::Instance->Score, 14);
  EXPECT_EQ(Game::Instance->Hits(), 2);
}

TEST_F(DamageTest, CorpsesLeaveInTheirTimeButThePlayersStaysOnTheFloor) {
  Agent &slain = SpawnDummy({0, 0, 3}), &trapped = SpawnDummy({3, 0, 0});
  ASSERT_TRUE(Hero().TransparentMaterial);
  RunFrames(30);
  Blow(Hero(), slain, kLethal);
  Trap(Hero(), trapped, kLethal);
  Blow(slain, Hero(), kLethal);
  // The struck enemy is still there after 9.9 seconds and gone after 10.5. The trapped one
  // outlasts it and is gone by 15.5.
  RunSeconds(9.9f);
  EXPECT_TRUE(slain.Object().IsActive());
  RunSeconds(0.6f);
  EXPECT_FALSE(slain.Object().IsActive());
  EXPECT_TRUE(trapped.Object().IsActive());
  RunSeconds(5);
  EXPECT_FALSE(trapped.Object().IsActive());
  EXPECT_TRUE(Hero().Object().IsActive());
  EXPECT_FALSE(Hero().IsAlive());
  EXPECT_NEAR(Hero().Position().y, 0, 0.1f);
}

TEST_F(DamageTest, AnyHitKillsAnEnemyThatIsDownAndItsBodyLeaves) {
  Agent& enemy = KnockedDownEnemy();
  // A damage of 1 would not kill a standing enemy, so the death comes from its lying down.
  Trap(Hero(), enemy, 1);
  RunFrames(3);
  EXPECT_EQ(enemy.BlackBoard.Health(), 0);
  EXPECT_TRUE(RunUntil([&] { return !enemy.Object().IsActive(); }, 11));
}

TEST_F(DamageTest, AHitJustAfterAnEnemyHasGotUpOnlyHurtsIt) {
  Agent& enemy = KnockedDownEnemy();
  ASSERT_TRUE(RunUntil([&] { return !enemy.IsKnockedDown(); }));
  Blow(Hero(), enemy, 1);
  RunFrames(4);
  EXPECT_TRUE(enemy.IsAlive());
  EXPECT_FALSE(enemy.BlackBoard.DontUpdate);
  // Either injury animation will do.
  EXPECT_TRUE(IsPlaying(enemy, "injury1") || IsPlaying(enemy, "injury2"));
}

TEST_F(DamageTest, TheMiniBossDoesNotVanishOnTheBlowThatKillsIt) {
  Agent& boss = SpawnDummy({0, 0, 3}, E_EnemyType::MiniBoss01);
  RunFrames();
  // The count is set so high that the boss is due to vanish at the next hit. The lethal blow must
  // not set that off, while the weak one, after its health is restored, must; this proves that the
  // count was sufficient.
  boss.Object().Get<MiniBossLogic>()->CountHit = 1000;
  Blow(Hero(), boss, kLethal);
  EXPECT_TRUE(boss.IsEnabled());
  boss.BlackBoard.SetHealth(100);
  Blow(Hero(), boss, 1);
  EXPECT_FALSE(boss.IsEnabled());
}

}  // namespace
}  // namespace fb::test
