#include "app/first_scene.h"
#include "characters/interactive/breakable_object.h"
#include "characters/interactive/dissolve_object.h"
#include "characters/interactive/interaction_lever.h"
#include "characters/interactive/lever_open_door.h"
#include "characters/interactive/pad_lock.h"
#include "characters/interactive/tele_move_object.h"
#include "characters/interactive/teleport.h"
#include "characters/interactive/treasure.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/storage/settings.h"
#include "support/level_test.h"

namespace fb::test {
namespace {

class Interactive : public LevelTest {
 protected:
  static int Gold() { return Settings::GetInt("GOlds"); }

  /// The props that show their gold while whole, and the chests that show theirs while shut.
  static std::vector<std::string> GoldWithoutCause() {
    std::vector<std::string> shown;
    for (const Ref<BreakableObject>& prop : World::FindAll<BreakableObject>()) {
      if (prop->IsActive() && prop->m_efectGold->IsActive()) shown.push_back(prop->Object().Path());
    }
    for (const Ref<ChestControll>& chest : World::FindAll<ChestControll>()) {
      if (chest->m_box->IsEnabled() && chest->m_EfectGold->IsActive())
        shown.push_back(chest->Object().Path());
    }
    return shown;
  }

  void StepUpToLever() {
    PutHeroAt("Lever");
    ASSERT_TRUE(RunUntil([] { return Presses::CanReach(Find("PullLever")); }));
    RunSeconds(0.5f);
    EXPECT_FALSE(HasControl());
  }
};

TEST_F(Interactive, ABarrierOpensAfterItsClipOrSoundAndAlsoWithNeither) {
  const std::pair<const char*, float> cases[] = {
      {"{SoundOff: ~}", 0.9f}, {"{SoundOff: ~, AnimOFF: ''}", 0.3f}, {"{SoundOff: sounds/gong}", 0.9f}};
  for (const auto& [fields, opensAfter] : cases) {
    Relaunch();
    LoadObjects(fmt::format("Gate: {{use: play/fittings#barrier, PadLock: {}}}", fields));
    EXPECT_FALSE(Find("Gate").IsActive());
    Get<PadLock>("Gate").Lock();
    Get<PadLock>("Gate").Unlock();
    RunSeconds(opensAfter - 0.1f);
    EXPECT_TRUE(Find("Bar").IsActive()) << fields;
    RunSeconds(0.2f);
    EXPECT_FALSE(Find("Bar").IsActive()) << fields;
  }
}

TEST_F(Interactive, ACaskHealsTheLivingOnly) {
  for (const bool dies : {false, true}) {
    StartLevel("level01");
    Hero().BlackBoard.SetHealth(10);
    const auto cask = World::FindAll<BreakableExperience>().front();
    cask->m_IsHealing = true;
    cask->Break();
    if (dies) Hero().ReceiveEnviromentDamage(100, kZero);
    RunSeconds(1.8f);
    EXPECT_NEAR(Hero().BlackBoard.Health(), dies ? 0 : 160, dies ? 0 : 10);
    EXPECT_EQ(Game::Instance->NumberOfBarrels, 1);
  }
}

TEST_F(Interactive, AZoneOpensWithItsPropsWholeAndTheLastZonesExitShut) {
  StartLevel("level01");
  Mission::Instance->UnlockNextGameZone();
  RunFrames(2);
  EXPECT_FALSE(Find("Exit").IsActive());
  const std::vector<Ref<BreakableObject>>& props = Get<GameZone>("Harbour").BreakableObjects;
  ASSERT_FALSE(props.empty());
  for (const Ref<BreakableObject>& prop : props) {
    EXPECT_FALSE(prop->m_efectGold->IsActive()) << prop->Object().Path();
    EXPECT_FALSE(prop->Object().FindChild("Remains")->IsActive()) << prop->Object().Path();
  }
  const Ref<BreakableObject> barrel = props.front();
  ASSERT_FALSE(barrel->m_IsHealing);
  barrel->Break();
  EXPECT_TRUE(barrel->m_efectGold->IsActive());
}

TEST_F(Interactive, AZoneOpensWithItsChestShut) {
  StartLevel("level02");
  Mission::Instance->UnlockNextGameZone();
  RunFrames(2);
  EXPECT_EQ(GoldWithoutCause(), std::vector<std::string>{});
}

// The starting zone is opened while it is already open, which switches on every child and wakes no prop or
// chest.
TEST_F(Interactive, NoCheckpointStartOfAnyLevelShowsTheGoldOfAWholePropOrAShutChest) {
  for (const char* level :
       {"level01", "level02", "level03", "level04", "level05", "level06", "level07", "tutorial"}) {
    for (std::size_t zone = 0; zone == 0 || zone < Mission::Instance->GameZones.size(); ++zone) {
      Relaunch();
      EnterSceneDirectly(level);
      Game::Instance->CurrentGameZone = static_cast<int>(zone);
      for (int frame = 1; frame <= 10; ++frame) {
        RunFrames(1);
        EXPECT_EQ(GoldWithoutCause(), std::vector<std::string>{})
            << level << ", zone " << zone << ", frame " << frame;
      }
    }
  }
}

TEST_F(Interactive, AChestAndACoinPayOnce) {
  StartLevel("level02", 1);
  const int before = Gold();
  PutHeroAt("Pond/Chest", {0, 0, -1.2f});
  RunSeconds(0.6f);
  Tap("OpenChest");
  TriggerButton::Instance()->OpenChest();
  EXPECT_EQ(Gold(), before + 1000);
  EXPECT_FALSE(Find("OpenChest").IsActive());

  const auto coin = World::FindFirst<CoinCollect>();
  for (int visit = 0; visit < 2; ++visit) {
    Hero().Object().SetPosition(coin->Object().Position());
    RunSeconds(0.2f);
    DieAndReplay();
  }
  EXPECT_EQ(Gold(), before + 1000 + coin->m_GoldAdd);
  EXPECT_FALSE(coin->m_GroupGold->IsActive());
}

TEST_F(Interactive, ALeverWorksAndGivesControlBackWhenAnotherClipReplacesThePull) {
  StartLevel("level02");
  WinFight("Hermitage");
  StepUpToLever();
  Tap("PullLever");
  ASSERT_TRUE(RunUntil([] { return IsPlaying(Hero(), "leverPull"); }));
  Hero().Object().Get<Animator>()->Play("idle");
  EXPECT_TRUE(RunUntil(HasControl));
  EXPECT_TRUE(Get<DissolveObject>("Seal").m_Done);
}

TEST_F(Interactive, ADeathAtTheDoorLeverLeavesItThereToPull) {
  StartLevel("level03");
  StepUpToLever();
  DieAndReplay();
  EXPECT_TRUE(HasControl());
  StepUpToLever();
  Tap("PullLever");
  EXPECT_TRUE(RunUntil([] { return Player::Instance->Controls.Joystick.On; }));
  EXPECT_FALSE(Presses::CanReach(Find("PullLever")));
  EXPECT_TRUE(RunUntil(HasControl));
  EXPECT_EQ(Logged(LogLevel::Info, "startOpen"), 1);
  EXPECT_FALSE(Find("Door/Bar").IsActive());
}

TEST_F(Interactive, ATrapHurtsOnlyWhileItsSpikesAreUp) {
  StartLevel("level03");
  ASSERT_TRUE(RunUntil([] { return Find("Trap1/Spikes").LocalPosition().y > -0.1f; }));
  RunSeconds(0.8f);
  PutHeroAt("Trap1");
  RunSeconds(1.5f);
  EXPECT_FALSE(IsHurt(Hero()));
  RunSeconds(1);
  EXPECT_TRUE(IsHurt(Hero()));
}

TEST_F(Interactive, TheFerryCarriesThePlayerAndEveryRideGivesControlBack) {
  StartLevel("level03", 1);
  PutHeroAt("Raft", {0, 0, -4});
  PushJoystick({0, 1});
  ASSERT_TRUE(RunUntil([] { return !HasControl(); }));
  ReleaseJoystick();
  ASSERT_TRUE(RunUntil(HasControl));
  EXPECT_NEAR(Hero().Position().z, Find("Ferry").Position().z + 16, 1);

  auto& raft = Get<TeleMoveObject>("Raft");
  raft.m_OnlyState1 = false;
  raft.m_clipState2 = "moored";
  for (int ride = 2; ride <= 3; ++ride) {
    raft.Runstate();
    RunSeconds(8);
    EXPECT_TRUE(HasControl()) << ride;
  }
}

TEST_F(Interactive, TeleportsAndPortalsLeadOn) {
  StartLevel("level05");
  Hero().Object().SetPosition(World::FindFirst<Teleport>()->Object().Position());
  EXPECT_TRUE(RunUntil([] { return Distance(Hero().Position(), Find("Arrival").Position()) < 0.5f; }));

  StartLevel("level06", 1);
  WinFight("Moonpond");
  EXPECT_TRUE(RunUntil(HasControl, 20));
  EXPECT_EQ(Mission::Instance->GameZoneIndex(), 2);

  StartLevel("level02", 2);
  WinFight("Heights/Circle");
  EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "ScoreScreen"; }, 20));
  EXPECT_EQ(Game::Instance->NextLevelToLoad, "Comics03");
}

TEST_F(Interactive, TheHandLeverOpensItsGateUntilTheZoneIsReset) {
  StartLevel("tutorial", 1);
  PutHeroAt("HandLever", {0, 0, -1.5f});
  RunSeconds(0.2f);
  Tap("UseLever");
  ASSERT_TRUE(RunUntil([] { return !Find("Gate/Bar").IsActive(); }));
  EXPECT_TRUE(RunUntil(HasControl));
  DieAndReplay();
  EXPECT_TRUE(Find("Gate/Bar").IsActive());
  EXPECT_EQ(Get<InteractionLever>("HandLever").State, InteractionLever::E_State::E_OFF);
}

TEST_F(Interactive, SceneryMovesByItself) {
  Relaunch();
  LoadObjects(R"(
Wheel: {RotateObject: {RotationSpeedY: 90}}
Pulse: {ScaleAnimationOnObject: {}}
Bird: {DragondMove: {m_StartMove: true, m_speedmove: 2, m_listTarget: Nest}}
Nest: {at: [5, 0, 0]}
Shard: {use: play/fittings#shard, at: [0, 9, 0]})");
  RunSeconds(0.5f);
  EXPECT_NEAR(YawOf(Find("Wheel").Rotation()), 45, 0.1f);
  EXPECT_NEAR(Find("Pulse").LocalScale().x, 3, 0.01f);
  EXPECT_LT(Distance(Find("Bird").Position(), {1, 0, 0}), 0.01f);
  EXPECT_LT(Find("Shard").Position().x, -1);
  RunSeconds(3.6f);
  EXPECT_FALSE(World::Find("Shard"));
}

}  // namespace
}  // namespace fb::test
