/*
 * Drives sequences and delayed calls from two points of the frame: RunDue takes those whose time
 * has come, RunEndOfFrame the sequences that wait for the end of the frame. Stop and Cancel only
 * empty the owner; entries are erased after a loop, so that indices stay valid while callbacks
 * run.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/component.h"

namespace fb {
namespace {

/// Far below a frame: a wait of six frames ends on the sixth although 0.1f is a little more than 0.1.
constexpr double kTolerance = 1e-5;

bool HasPassed(double moment) { return Time::SinceLaunch() + kTolerance >= moment; }

}  // namespace

Scheduler::Scheduler() {
  sequences_.reserve(256);
  calls_.reserve(64);
}

// The first stretch, up to the first wait, runs inside this call.
void Scheduler::Start(Component& owner, Sequence sequence, std::string_view name) {
  sequences_.push_back({&owner, std::move(sequence), name, 0});
  Resume(sequences_.size() - 1);
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
  for (Running& running : sequences_) {
    if (running.owner == &owner && (name.empty() || running.name == name)) running.owner = nullptr;
  }
}

void Scheduler::Schedule(Component& owner, std::string_view method, float delay, float interval) {
  calls_.push_back({&owner, method, Time::SinceLaunch() + delay, interval});
}

void Scheduler::Cancel(const Component& owner, std::string_view method) {
  for (DelayedCall& call : calls_) {
    if (call.owner == &owner && call.method == method) call.owner = nullptr;
  }
}

void Scheduler::Resume(std::size_t index) {
  // Keeps a wait of zero seconds from ending in the frame in which it began.
  sequences_[index].lastResumed = Time::FrameNumber();
  // Indexed afresh each time, because the stretch may start sequences and move the vector.
  sequences_[index].owner->Guarded([&] { sequences_[index].sequence.Resume(); });
  if (sequences_[index].sequence.IsDone()) sequences_[index].owner = nullptr;
}

void Scheduler::RunDueCalls() {
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    // A copy, since Receive may schedule and so move the vector; calls added then wait for the
    // next pass.
    const DelayedCall call = calls_[i];
    if (!call.owner || call.owner->IsLeavingWithScene() || !HasPassed(call.due)) continue;
    // Counts from the due time, not from now: due at 2 with interval 0.5 gives 2.5 even if it runs
    // late.
    calls_[i].due += call.interval;
    if (call.interval <= 0) calls_[i].owner = nullptr;
    call.owner->Receive(call.method);
  }
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::RunDue() {
  RunDueCalls();
  for (std::size_t i = 0, count = sequences_.size(); i < count; ++i) {
    const Running& running = sequences_[i];
    if (!running.owner || running.owner->IsLeavingWithScene()) continue;
    const Sequence::Wait& wait = running.sequence.Waiting();
    if (!wait.atEndOfFrame && running.lastResumed != Time::FrameNumber() && HasPassed(wait.until)) Resume(i);
  }
}

// Each index is visited once, so a sequence that waits here again stays until the next pass.
void Scheduler::RunEndOfFrame() {
  for (std::size_t i = 0, count = sequences_.size(); i < count; ++i) {
    const Running& running = sequences_[i];
    if (running.owner && !running.owner->IsLeavingWithScene() && running.sequence.Waiting().atEndOfFrame)
      Resume(i);
  }
  std::erase_if(sequences_, [](const Running& running) { return !running.owner; });
}

}  // namespace fb
