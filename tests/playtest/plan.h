#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/progression/progression_types.h"

namespace fb::playtest {

/// What the command line asks for.
struct Plan {
  std::string mode;
  TypePlayer fighter = TypePlayer::Samurai;
  /// The name of its button on the play panel.
  std::string difficulty = "Normal";
  std::uint64_t seed = 1;
  std::filesystem::path dataDirectory;
  /// Of game time.
  float minutes = 180;
  /// Empty draws nothing.
  std::filesystem::path shots;
  /// Empty mixes no sound.
  std::filesystem::path record;
  /// 1 to 7 plays that chapter from the world map; 0 plays the whole story.
  int chapter = 0;
  /// Dies once in every zone, and once quits and resumes.
  bool mishaps = false;
  bool standStill = false;
  bool neverUpgrade = false;
  /// Plays a second time, drawing, and fails unless both runs end in the same state.
  bool twice = false;
  bool verbose = false;
};

}  // namespace fb::playtest
