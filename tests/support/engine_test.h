#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene/scenes.h"
#include "support/inline_content.h"

namespace fb::test {

/// A running engine with the game's baked content, all component types and an empty data folder.
/// An exception line fails the test unless the test takes it with `Logged`.
class EngineTest : public ::testing::Test, public InlineContent {
 protected:
  EngineTest();
  void SetUp() override { Relaunch(); }
  void TearDown() override;

  /// Ends the run and starts another with `options` and the same data folder.
  void Relaunch();
  void ShutDown() { engine_.reset(); }
  Engine& RunningEngine() { return *engine_; }

  void RunFrames(int count = 1, bool draw = false);
  /// As many frames as this is at 60 a second.
  void RunSeconds(float seconds);
  /// False when it has not come true within the limit.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);

  /// How many lines of the level contained the text since it was last asked for.
  int Logged(LogLevel level, std::string_view text = {});

 private:
  std::vector<std::pair<LogLevel, std::string>> lines_;
  LogListener listener_;
  std::optional<Engine> engine_;
};

}  // namespace fb::test
