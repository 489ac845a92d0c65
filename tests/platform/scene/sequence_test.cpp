/*
 * Checks when coroutine sequences run on a component resume and what ends them. The fixture loads
 * one object with a Probe, and the sequences leave their marks in the probe's trace or in
 * counters, which the tests compare after a known number of frames or seconds.
 */
#include "probe.h"

namespace fb::test {
namespace {

using testing::ElementsAre;

class Sequences : public ProbeTest {
 protected:
  void SetUp() override {
    ProbeTest::SetUp();
    LoadObjects("A: {Probe: }");
    RunFrames();
    probe = Find("A").Get<Probe>();
    // Drops the steps of creation and of the first frame, so a test's trace starts with its own.
    TakeTrace();
  }

  Sequence Count(float interval) {
    // The count rises only after a wait has ended, so it equals the number of whole intervals
    // passed.
    for (;; ++count) co_await Seconds(interval);
  }

  Ref<Probe> probe;
  int count = 0;
};

Sequence EveryKindOfWait(Probe& probe) {
  probe.Note("first");
  co_await NextFrame();
  probe.Note("next");
  co_await EndOfFrame();
  probe.Note("end");
  // Awaited at the end of a frame, this wait lasts until the end of the next one, hence the second
  // "A frame" and "A after" before "A end again".
  co_await EndOfFrame();
  probe.Note("end again");
}

Sequence After(float seconds, std::function<void()> deed) {
  co_await Seconds(seconds);
  deed();
}

Sequence Nested(std::function<void()> inner, int& stretches) {
  co_await After(0.1f, inner);
  ++stretches;
  co_await NextFrame();
  ++stretches;
}

TEST_F(Sequences, WaitsEndAtTheirPlaceInTheFrame) {
  probe->Run(EveryKindOfWait(*probe));
  RunFrames(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("A first", "A frame", "A next", "A after", "A end", "A frame",
                                       "A after", "A end again"));
}

TEST_F(Sequences, SecondsAreScaledAndExact) {
  probe->Run(Count(0.1f));
  RunFrames(60);
  EXPECT_EQ(count, 10);
  Time::SetScale(0.5f);
  RunFrames(60);
  // At half speed 60 frames bring half a scaled second, so five more intervals of 0.1 are added to
  // the first ten.
  EXPECT_EQ(count, 15);
}

TEST_F(Sequences, OutliveDisablingButNotDeactivationWhileDelayedCallsOutliveBoth) {
  probe->Run(Count(0.5f));
  probe->CallLater("Ping", 0.9f);
  probe->SetEnabled(false);
  RunSeconds(0.5f);
  Find("A").SetActive(false);
  TakeTrace();
  RunSeconds(0.5f);
  // The call was due at 0.9 seconds, after the object went inactive at 0.5, and still arrives. The
  // sequence has counted once by then and does not resume on reactivation.
  EXPECT_THAT(TakeTrace(), ElementsAre("A ping"));
  Find("A").SetActive(true);
  RunSeconds(2);
  EXPECT_EQ(count, 1);
}

TEST_F(Sequences, StopByNameAndCancelLeaveTheOthers) {
  probe->Run(Count(0.1f), "fast");
  probe->Run(Count(0.5f), "slow");
  probe->StopSequences("fast");
  probe->SetEnabled(false);
  probe->CallRepeatedly("Ping", 0.2f, 0.4f);
  TakeTrace();
  RunSeconds(1);
  probe->CancelCalls("Ping");
  RunSeconds(1);
  // The slow sequence counts at 0.5, 1, 1.5 and 2 seconds. The pings fall at 0.2, 0.6 and 1, and
  // the cancelling stops those that would follow.
  EXPECT_EQ(count, 4);
  EXPECT_EQ(TakeTrace().size(), 3u);
}

TEST_F(Sequences, MayStopThemselvesThrowOrDestroyTheirOwner) {
  // The number is how many stretches of the outer sequence still run after the inner one did the
  // deed. Stopping or destroying lets the running stretch go on to its next wait, so it gives 1,
  // while an exception passes through the outer sequence at once and gives 0. Destroying comes
  // last because it takes away the probe that the other cases run on.
  const std::pair<std::function<void()>, int> cases[] = {{[] {}, 2},
                                                         {[&] { probe->StopAllSequences(); }, 1},
                                                         {[] { throw std::runtime_error("slipped"); }, 0},
                                                         {[] { Find("A").DestroyNow(); }, 1}};
  for (const auto& [deed, expectedStretches] : cases) {
    int stretches = 0;
    probe->Run(Nested(deed, stretches));
    RunSeconds(1);
    EXPECT_EQ(stretches, expectedStretches);
  }
  EXPECT_EQ(Logged(LogLevel::Exception, "slipped"), 1);
}

}  // namespace
}  // namespace fb::test
