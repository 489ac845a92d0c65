/*
 * Loads enemies with one setting spoilt in each case and checks that their components complain
 * about it in words that name the culprit. Nothing is fought here: Check is called on each
 * component and gathers its complaints in one ContentCheck.
 */
#include <gmock/gmock.h>

#include "platform/scene/content_check.h"
#include "support/fight_test.h"

namespace fb::test {
namespace {

using ChecksTest = FightTest;

TEST_F(ChecksTest, AnEnemyThatTheCodeCouldNotPlayIsRefusedByName) {
  const struct {
    const char *enemy, *change, *complaint;
  } cases[] = {
      {"Bowman", "AnimSetEnemyArcher: {m_StateDeaths: [death1, tumble]}", "no clip \"tumble\""},
      {"Peasant_Easy", "AnimSetEnemyPeasant: {m_stateAtk: injury1}", "\"injury1\" lacks the event \"Atk\""},
      {"Swordsman_Easy", "without: AnimSetEnemySwordsMan/m_StateBlockHit", "m_StateBlockHit must be set"},
      {"DoubleSwordsman_Hard", "AnimSetEnemyDoubleSwordsman: {m_stateAtk: attack1}",
       "m_stateAtk needs at least 2"},
      {"MiniBoss", "Agent: {RollSounds: sounds/roll_1}", "RollSounds needs at least 3"},
      {"EnemyBossDirize", "Animator: {clips: cast/miniboss}", "no clip \"attackX\""},
  };
  for (const auto& [enemy, change, complaint] : cases) {
    LoadObjects(
        fmt::format("Enemy: {{use: Enemies/TypesEnemy/{}.object, active: false, {}}}", enemy, change));
    ContentCheck check;
    for (const auto& component : Find("Enemy").Components()) component->Check(check);
    // One complaint containing the text is enough; a spoilt setting may cause others beside it.
    EXPECT_THAT(check.complaints, testing::Contains(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace fb::test
