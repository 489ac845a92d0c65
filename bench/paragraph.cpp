#include "platform/widgets/paragraph.h"

#include "support.h"

namespace fb::bench {
namespace {

/// 800 Chinese characters, which break between any two, in a box that they fit only after four steps of
/// shrinking: each step breaks the whole paragraph anew.
void LongChineseParagraph(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 50; ++i) text += "击倒最后一名敌人，道路便会开启。";
  const TextStyle style{.size = 20, .leastShrink = 0.6f, .wrap = true};
  Paragraph paragraph;
  Measure(state, [&] { paragraph.Set(text, style, {600, 400}); });
}
BENCHMARK(LongChineseParagraph)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace fb::bench
