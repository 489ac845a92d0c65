#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "support/inline_content.h"

namespace fb::bench {

/// How often this thread has asked the heap for memory, in our code and in the libraries.
std::size_t HeapAllocations();

/// Times `step`, and reports the heap allocations of an average one as "allocations".
template <class Step>
void Measure(benchmark::State& state, Step step) {
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = HeapAllocations();
    step();
    allocations += HeapAllocations() - before;
  }
  state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

/// An engine with the game's baked content, all component types and an empty data folder.
class Run : public test::InlineContent {
 public:
  explicit Run(DisplayMode display = DisplayMode::None) {
    options.display = display;
    engine_.emplace(options);
  }

  Engine& RunningEngine() { return *engine_; }
  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) engine_->Step(options.display != DisplayMode::None);
  }
  /// The player alone on the fight fixture, with its zone started.
  void StartFight() {
    LoadObjects("use: boot/persistent");
    RunFrames();
    LoadObjects("use: ../tests/fixtures/fight");
    RunFrames(30);
  }

 private:
  std::optional<Engine> engine_;
};

}  // namespace fb::bench
