#include <malloc.h>

#include "app/first_scene.h"
#include "game/loadingscene.h"
#include "platform/scene/scenes.h"
#include "support.h"

namespace fb::bench {
namespace {

std::string LevelName(const benchmark::State& state) { return fmt::format("level{:02}", state.range(0)); }

/// From the menu, so that none of the level's content is at hand.
void LoadLevel(benchmark::State& state) {
  Run run;
  EnterSceneDirectly(LevelName(state));
  for (auto _ : state) {
    state.PauseTiming();
    run.LoadScene(kMenuScene);
    run.RunFrames();
    state.ResumeTiming();
    run.LoadScene(LevelName(state));
    run.RunFrames();
  }
}
BENCHMARK(LoadLevel)->DenseRange(1, 7)->Iterations(5)->Unit(benchmark::kMillisecond);

/// Reports how much more of the heap is in use after the last visit to a level than after the second.
void VisitLevel(benchmark::State& state) {
  Run run;
  EnterSceneDirectly(LevelName(state));
  const auto visit = [&] {
    for (const std::string& scene : {LevelName(state), std::string(kMenuScene)}) {
      run.LoadScene(scene);
      run.RunFrames(180);
    }
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
  };
  visit();
  const double settled = visit();
  for (auto _ : state) state.counters["bytes_grown"] = visit() - settled;
}
BENCHMARK(VisitLevel)->Arg(7)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fb::bench
