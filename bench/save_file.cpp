#include "game/progression/api_database.h"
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

}  // namespace
}  // namespace fb::bench
