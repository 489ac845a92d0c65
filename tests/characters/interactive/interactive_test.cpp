/*
 * Walks through the levels and works their props: barriers, levers, chests, coins, casks, traps,
 * rafts, portals and moving scenery. StartLevel opens a level at a chosen zone, PutHeroAt and the
 * joystick bring the player to a thing, and Tap presses its button. HasControl is the thread
 * through many of the tests, since levers and rides take the controls away and have to give them
 * back. RunAt turns whether a way is open into a distance, which Bars and LetsThrough judge.
 */
#include <functional>
#include <set>

#include "app/first_scene.h"
#include "characters/interactive/breakable_object.h"
#include "characters/interactive/character_move_target_lever.h"
#include "characters/interactive/dissolve_object.h"
#include "characters/interactive/interaction_lever.h"
#include "characters/interactive/lever_open_door.h"
#include "characters/interactive/pad_lock.h"
#include "characters/interactive/tele_move_object.h"
#include "characters/interactive/teleport.h"
#include "characters/interactive/treasure.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/highlight.h"
#include "platform/storage/settings.h"
#include "support/level_test.h"

namespace fb::test {
namespace {

/// The levels of the story and the tutorial.
constexpr const char* kLevels[] = {"level01", "level02", "level03", "level04",
                                   "level05", "level06", "level07", "tutorial"};

class Interactive : public LevelTest {
 protected:
  // Read from the stored settings, so what earlier play has earned may be in it. Compare it with
  // an earlier reading, not with a fixed sum.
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
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(RunUntil([] { return Presses::CanReach(Find("PullLever")); }));
    RunSeconds(0.5f);
    // Standing at the lever is enough to take the controls away, before the button is pressed.
    EXPECT_FALSE(HasControl());
  }
  void PullLever() {
    StepUpToLever();
    Tap("PullLever");
    ASSERT_TRUE(RunUntil(HasControl, 30));
  }
  /// How far beyond it the player gets, set down two metres before it on the side of `from` once it has its
  /// controls, and running at it for three seconds; less than nothing when it stops short.
  float RunAt(const SceneObject& barrier, const Vec3& from) {
    const float side = Dot(from - barrier.Position(), barrier.Forward()) > 0 ? -1.0f : 1.0f;
    const Vec3 across = Flat(barrier.Forward()) * side;
    EXPECT_TRUE(RunUntil(HasControl, 30)) << barrier.Path();
    Hero().Object().SetPosition(barrier.Position() - across * 2.0f);
    RunFrames(2);
    PushJoystick({across.x, across.z});
    RunSeconds(3);
    ReleaseJoystick();
    RunFrames(2);
    return Dot(Hero().Position() - barrier.Position(), across);
  }
  /// Whether the player ran up to it and stopped there.
  bool Bars(const SceneObject& barrier, const Vec3& from) {
    const float beyond = RunAt(barrier, from);
    return beyond < 0 && beyond > -0.9f;
  }
  bool LetsThrough(const SceneObject& barrier, const Vec3& from) { return RunAt(barrier, from) > 0.5f; }
};

class EveryLevelsBarriers : public Interactive, public testing::WithParamInterface<const char*> {
 protected:
  /// The fights of the zone that is on, where a win leaves the level going on.
  static std::vector<Ref<SpawnZone>> FightsOn() {
    std::vector<Ref<SpawnZone>> fights;
    for (const Ref<SpawnZone>& fight : World::FindAll<SpawnZone>()) {
      if (fight->Object().IsActive()) fights.push_back(fight);
    }
    return fights;
  }
  static int Zones() { return static_cast<int>(Mission::Instance->GameZones.size()); }
};

TEST_P(EveryLevelsBarriers, AFightsBarriersBarTheWayOutUntilItIsWonAndThenOnlyTheWayOn) {
  // Started once just to learn how many zones the level has. Each zone is then started afresh, so
  // a fight won in one pass does not carry over to the next.
  StartLevel(GetParam());
  for (int zone = 0, zones = Zones(); zone < zones; ++zone) {
    StartLevel(GetParam(), zone);
    // Enemies strike while the player tries the barriers.
    Hero().BlackBoard.MaxHealth = 1e6f;
    Hero().BlackBoard.SetHealth(1e6f);
    for (const Ref<SpawnZone>& fight : FightsOn()) {
      const std::string name = fight->Object().Path();
      const Vec3 yard = fight->Object().Position();
      // Stepping into the fight is what shuts its barriers, and the second that follows gives them
      // time to close.
      PutHeroAt(name);
      RunSeconds(1);
      // A fight may lack either barrier, so both are tested before use.
      for (const Ref<PadLock>& lock : {fight->LockIn, fight->LockOut}) {
        if (lock) {
          EXPECT_TRUE(Bars(lock->Object(), yard)) << name << " " << lock->Object().name;
        }
      }
      // Where a lever follows the last round, the win alone does not open the way on, so there is
      // nothing more to check here.
      if (fight->m_LastRoundLever != TypeLever::None) continue;
      WinFight(name);
      RunSeconds(3);
      // The way in stays shut after the win; only the way out opens.
      if (fight->LockIn) {
        EXPECT_TRUE(Bars(fight->LockIn->Object(), yard)) << name;
      }
      if (fight->LockOut) {
        EXPECT_TRUE(LetsThrough(fight->LockOut->Object(), yard)) << name;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelsBarriers, testing::ValuesIn(kLevels));

/// A barrier that a lever, or the zone behind it, opens.
struct Shut {
  const char* level;
  int zone;
  /// Won first.
  const char* fight;
  const char* barrier;
  // Run between the two tries at the barrier. It may move the player, as RunAt sets him down anew
  // each time.
  std::function<void()> open;
};

TEST_F(Interactive, ABarrierDoorOrGateBarsTheWayUntilItsLeverHasRun) {
  const Shut cases[] = {
      {"level02", 0, "Hermitage", "Edge/Seal", [this] { PullLever(); }},
      {"level03", 0, nullptr, "Door", [this] { PullLever(); }},
      {"level01", 0, nullptr, "Boom", [] { Mission::Instance->UnlockNextGameZone(); }},
      {"tutorial", 1, nullptr, "Gate",
       [this] {
         PutHeroAt("HandLever", {0, 0, -1.5f});
         RunSeconds(0.2f);
         Tap("UseLever");
         RunSeconds(3);
       }},
  };
  for (const auto& [level, zone, fight, barrier, open] : cases) {
    StartLevel(level, zone);
    if (fight) WinFight(fight);
    // A point 2 units out along the barrier's own -z. It is worked out before opening and used for
    // both tries, so the player runs from the same side each time.
    const Vec3 near = Find(barrier).TransformPoint({0, 0, -2});
    EXPECT_TRUE(Bars(Find(barrier), near)) << barrier;
    open();
    EXPECT_TRUE(LetsThrough(Find(barrier), near)) << barrier;
  }
}

TEST_F(Interactive, ABarrierOpensAfterItsClipOrSoundAndAlsoWithNeither) {
  // Each row says how long after Unlock the bar goes. With neither sound nor clip a short wait of
  // 0.3 remains, and the barrier must not stay shut for want of something to wait for.
  const std::pair<const char*, float> cases[] = {
      {"{SoundOff: ~}", 0.9f}, {"{SoundOff: ~, AnimOFF: ''}", 0.3f}, {"{SoundOff: sounds/gong}", 0.9f}};
  for (const auto& [fields, opensAfter] : cases) {
    Relaunch();
    LoadObjects(fmt::format("Gate: {{use: play/fittings#barrier, PadLock: {}}}", fields));
    EXPECT_FALSE(Find("Gate").IsActive());
    // The gate starts switched off, and locking switches it on. Unlock follows in the same frame.
    Get<PadLock>("Gate").Lock();
    Get<PadLock>("Gate").Unlock();
    // Looks 0.1 before and 0.1 after the expected moment: for 0.9, the bar is still there at 0.8
    // and gone at 1.0.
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
    // The blow comes after the cask is broken but before its healing has run its course, so the
    // healing meets a dead player.
    if (dies) Hero().ReceiveEnviromentDamage(100, kZero);
    RunSeconds(1.8f);
    // The living player rises from 10 to about 160. The dead one must stay at exactly 0, though
    // the barrel counts in both cases.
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
  // Without props the loop below would pass without having checked anything.
  ASSERT_FALSE(props.empty());
  for (const Ref<BreakableObject>& prop : props) {
    EXPECT_FALSE(prop->m_efectGold->IsActive()) << prop->Object().Path();
    EXPECT_FALSE(prop->Object().FindChild("Remains")->IsActive()) << prop->Object().Path();
  }
  const Ref<BreakableObject> barrel = props.front();
  // Gold is expected only from a prop that does not heal. Seeing it after the break shows that the
  // effect works and was merely hidden before.
  ASSERT_FALSE(barrel->m_IsHealing);
  barrel->Break();
  EXPECT_TRUE(barrel->m_efectGold->IsActive());
}

TEST_F(Interactive, AZoneOpensWithItsChestShut) {
  StartLevel("level02");
  // Opens the zone during play, as a won fight would, and not as the level's starting zone.
  Mission::Instance->UnlockNextGameZone();
  RunFrames(2);
  EXPECT_EQ(GoldWithoutCause(), std::vector<std::string>{});
}

// The starting zone is opened while it is already open, which switches on every child and wakes no prop or
// chest.
TEST_F(Interactive, NoCheckpointStartOfAnyLevelShowsTheGoldOfAWholePropOrAShutChest) {
  for (const char* level : kLevels) {
    // Zone 0 is let through without asking the mission, which at that point is not yet this
    // level's. From zone 1 on, the previous pass has loaded the level and the count is the right
    // one.
    for (std::size_t zone = 0; zone == 0 || zone < Mission::Instance->GameZones.size(); ++zone) {
      Relaunch();
      EnterSceneDirectly(level);
      // Set before the first frame runs, so that the level starts at this checkpoint.
      Game::Instance->CurrentGameZone = static_cast<int>(zone);
      // Every one of the first ten frames is checked, as gold that shows for a single frame would
      // be missed by one look at the end.
      for (int frame = 1; frame <= 10; ++frame) {
        RunFrames(1);
        EXPECT_EQ(GoldWithoutCause(), std::vector<std::string>{})
            << level << ", zone " << zone << ", frame " << frame;
      }
    }
  }
}

// Whatever switches a shut chest on with its children, and not only its zone's opening, leaves its gold
// hidden. Each chest is met in its own zone, where it is live.
TEST_F(Interactive, AShutChestSwitchedOnWithItsChildrenKeepsItsGoldHidden) {
  std::set<std::string> met;
  for (const char* level : kLevels) {
    for (int zone = 0; zone == 0 || zone < std::ssize(Mission::Instance->GameZones); ++zone) {
      StartLevel(level, zone);
      for (const Ref<ChestControll>& chest : World::FindAll<ChestControll>()) {
        // Off and on again with all children, which also switches on the gold. The chest has to
        // hide it again by the next frame.
        chest->Object().SetActiveWithChildren(false);
        chest->Object().SetActiveWithChildren(true);
        // A set, so a chest met in several zones counts once. Its final size shows that the loops
        // did find the chests.
        met.insert(chest->Object().Path());
      }
      RunFrames(1);
      EXPECT_EQ(GoldWithoutCause(), std::vector<std::string>{}) << level << ", zone " << zone;
    }
  }
  EXPECT_EQ(met.size(), 6u) << "a chest in each of the levels 2 to 7";
}

TEST_F(Interactive, AChestAndACoinPayOnce) {
  StartLevel("level02", 1);
  const int before = Gold();
  PutHeroAt("Pond/Chest", {0, 0, -1.2f});
  RunSeconds(0.6f);
  Tap("OpenChest");
  // A second opening straight after the tap, past the button, must pay nothing: the gold rises by
  // 1000 and not 2000.
  TriggerButton::Instance()->OpenChest();
  EXPECT_EQ(Gold(), before + 1000);
  EXPECT_FALSE(Find("OpenChest").IsActive());

  const auto coin = World::FindFirst<CoinCollect>();
  // The player dies and replays after each visit, so the second visit tests that a coin once taken
  // stays taken through a replay.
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
  // Cuts the pull short by playing another clip over it. The lever must neither wait for ever for
  // the pull to end nor keep the controls.
  Hero().Object().Get<Animator>()->Play("idle");
  EXPECT_TRUE(RunUntil(HasControl));
  EXPECT_TRUE(Get<DissolveObject>("Edge/Seal").m_Done);
}

TEST_F(Interactive, TheSealHidesThePlayerFromTheCameraUntilItHasDissolved) {
  StartLevel("level02");
  WinFight("Hermitage");
  // Stands the player 2 units beyond the seal and gives the view two seconds to settle. The
  // outline is on only while something hides him.
  const auto outlinedBehindTheSeal = [this] {
    Hero().Object().SetPosition(Find("Edge/Seal").TransformPoint({0, 0, 2}));
    RunSeconds(2);
    return Controller().m_HightEffect->IsEnabled();
  };
  EXPECT_TRUE(outlinedBehindTheSeal());
  PullLever();
  EXPECT_FALSE(outlinedBehindTheSeal());
}

TEST_F(Interactive, ADeathAtTheDoorLeverLeavesItThereToPull) {
  StartLevel("level03");
  StepUpToLever();
  // Dies while the lever holds the controls. The replay has to give them back and leave the lever
  // ready for a second approach.
  DieAndReplay();
  EXPECT_TRUE(HasControl());
  StepUpToLever();
  Tap("PullLever");
  EXPECT_TRUE(RunUntil([] { return Player::Instance->Controls.Joystick.On; }));
  EXPECT_FALSE(Presses::CanReach(Find("PullLever")));
  EXPECT_TRUE(RunUntil(HasControl));
  // One opening in the log, although the lever was approached twice.
  EXPECT_EQ(Logged(LogLevel::Info, "startOpen"), 1);
  EXPECT_FALSE(Find("Door/Bar").IsActive());
}

TEST_F(Interactive, ATrapHurtsOnlyWhileItsSpikesAreUp) {
  StartLevel("level03");
  // Falls in step with the trap by waiting for the spikes to come up. The player steps on 0.8
  // seconds later, is unhurt until 2.3, when the spikes have been down, and is hurt by 3.3, when
  // they have risen again.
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
  // He walks aboard by himself, and losing the controls marks the start of the ride. It ends when
  // he has them back, about 16 units beyond the ferry's origin.
  ASSERT_TRUE(RunUntil([] { return !HasControl(); }));
  ReleaseJoystick();
  ASSERT_TRUE(RunUntil(HasControl));
  EXPECT_NEAR(Hero().Position().z, Find("Ferry").Position().z + 16, 1);

  auto& raft = Get<TeleMoveObject>("Raft");
  // Lets the raft use its second state as well, so that rides 2 and 3, started by hand, cover more
  // than the first one did.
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

  // Winning in zone 1 leads on to zone 2 of the same level, while the win in level02 below leaves
  // for the score screen with the next scene already chosen.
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
  // A replay puts back both halves, the gate's bar and the lever's state; if only one were reset,
  // the gate would be shut with its lever already used.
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
  // Half a second at 90 degrees a second turns the wheel by 45, and at 2 units a second brings the
  // bird 1 unit towards the nest.
  EXPECT_NEAR(YawOf(Find("Wheel").Rotation()), 45, 0.1f);
  EXPECT_NEAR(Find("Pulse").LocalScale().x, 3, 0.01f);
  EXPECT_LT(Distance(Find("Bird").Position(), {1, 0, 0}), 0.01f);
  EXPECT_LT(Find("Shard").Position().x, -1);
  RunSeconds(3.6f);
  // The shard removes itself, here within 4.1 seconds of being loaded.
  EXPECT_FALSE(World::Find("Shard"));
}

}  // namespace
}  // namespace fb::test
