#include "game/progression/api_database.h"
#include "platform/storage/settings.h"
#include "support.h"

namespace fb::bench {
namespace {

/// A class's file with its good copy.
void SaveFile(benchmark::State& state) {
  Run run;
  run.LoadObjects("use: boot/persistent");
  APIDatabase& database = *APIDatabase::Instance();
  const DataPlayer samurai = database.GetDataCharacter(TypePlayer::Samurai);
  Measure(state, [&] { database.SaveDataCharacter(TypePlayer::Samurai, samurai); });
}
BENCHMARK(SaveFile)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A story checkpoint: fourteen saved settings committed together, each changed.
void SettingsCommit(benchmark::State& state) {
  Run run;
  int value = 0;
  Measure(state, [&] {
    const Settings::Batch together;
    ++value;
    for (int key = 0; key < 14; ++key) Settings::SetInt(fmt::format("SinglePlayerKey{}", key), value);
  });
}
BENCHMARK(SettingsCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace fb::bench
