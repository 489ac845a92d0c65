#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "support/folders.h"

namespace fb::test {

/// A running engine with the game's baked content, all component types and an empty data folder.
/// An exception line fails the test unless the test takes it with `Logged`.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;
  void SetUp() override { Relaunch(); }
  void TearDown() override;

  /// Ends the run and starts another with `options` and the same data folder.
  void Relaunch();
  void ShutDown() { engine_.reset(); }
  Engine& RunningEngine() { return *engine_; }

  /// Stands in for a content file such as "things/crate.object". It may `use` the game's templates.
  void AddDocument(const std::string& name, const std::string& yaml);
  /// Loads the objects as the scene "test". They have been created, and start with the next frame.
  void LoadObjects(const std::string& yaml);
  /// The same for one of the game's scenes.
  void LoadScene(const std::string& name);

  void RunFrames(int count = 1, bool draw = false);
  /// As many frames as this is at 60 a second.
  void RunSeconds(float seconds);
  /// False when it has not come true within the limit.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);

  /// Both throw when there is none.
  static SceneObject& Find(std::string_view path) { return *World::Find(path); }
  template <class T>
  static T& Get(std::string_view path) {
    return *Find(path).Get<T>();
  }

  /// How many lines of the level contained the text since it was last asked for.
  int Logged(LogLevel level, std::string_view text = {});

  ScratchFolder scratch;
  EngineOptions options;

 private:
  std::map<std::string, std::shared_ptr<const Data>> documents_;
  std::vector<std::pair<LogLevel, std::string>> lines_;
  LogListener listener_;
  std::optional<Engine> engine_;
};

}  // namespace fb::test
