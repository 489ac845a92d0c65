/*
 * Launches, steps and ends an engine for a test, while one listener gathers the log lines of all
 * its launches.
 */
#include "support/engine_test.h"

#include <cmath>

namespace fb::test {

EngineTest::EngineTest()
    : listener_([this](LogLevel level, std::string_view line) { lines_.emplace_back(level, line); }) {}

void EngineTest::TearDown() {
  // Comes first, so that exceptions logged while the engine shuts down are caught too.
  ShutDown();
  for (const auto& [level, line] : lines_) {
    if (level == LogLevel::Exception) ADD_FAILURE() << "exception line: " << line;
  }
}

void EngineTest::Relaunch() {
  ShutDown();
  engine_.emplace(options);
}

void EngineTest::RunFrames(int count, bool draw) {
  for (int i = 0; i < count; ++i) engine_->Step(draw);
}

void EngineTest::RunSeconds(float seconds) {
  // Rounded, since a product just under a whole number would otherwise lose a frame.
  RunFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
  for (float frames = limitSeconds * Time::kFramesPerSecond; frames > 0 && !condition(); --frames)
    RunFrames();
  return condition();
}

int EngineTest::Logged(LogLevel level, std::string_view text) {
  // Counted lines are removed, which is how a test accepts an exception line. An empty text
  // matches any line.
  return static_cast<int>(std::erase_if(lines_, [&](const auto& line) {
    return line.first == level && line.second.find(text) != std::string::npos;
  }));
}

}  // namespace fb::test
