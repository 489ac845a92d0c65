/*
 * Steps the engine either against a steady clock or flat out, and asks before each step whether an
 * exit was requested.
 */
#include "app/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/scene/time.h"

namespace fb {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kFrame = Clock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
/// Beyond this the game slows down rather than skip more pictures.
constexpr long kMostFramesAPicture = 4;

bool IsRunning() { return Device::RequestedExit() == ExitRequest::None; }

}  // namespace

void RunPaced(Engine& engine, bool draw) {
  for (Clock::time_point due = Clock::now(); IsRunning(); std::this_thread::sleep_until(due)) {
    const Clock::time_point now = Clock::now();
    // Forgives long delays: ten frames late, due moves up to three frames before now, so four
    // steps follow and the rest are dropped.
    due = std::max(due, now - kFrame * (kMostFramesAPicture - 1));
    // If now is 2.5 frames past due, left is 3: two steps run undrawn, the third is drawn, and due
    // ends half a frame ahead for the sleep.
    for (long left = 1 + (now - due) / kFrame; left > 0 && IsRunning(); --left, due += kFrame) {
      engine.Step(draw && left == 1);
    }
  }
}

void RunUnpaced(Engine& engine, int frames) {
  for (; frames > 0 && IsRunning(); --frames) engine.Step(frames == 1);
}

}  // namespace fb
