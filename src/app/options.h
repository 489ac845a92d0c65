#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine.h"

namespace fb {

/// What the command line of `fiveblades` asks for.
struct Options {
  EngineOptions engine;
  /// Empty starts with the first scene.
  std::string scene;
  /// Runs this many frames unpaced, then exits.
  std::optional<int> frames;
  std::filesystem::path screenshot;
  /// Set when there is nothing to run: help was shown, or a mistake reported.
  std::optional<int> exitCode;
};

/// Also sets the log level.
Options ParseOptions(int argc, const char* const* argv);

/// Where the running program lies.
std::filesystem::path ProgramDirectory();

}  // namespace fb
