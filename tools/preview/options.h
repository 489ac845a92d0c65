#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace fb::preview {

struct Options {
  enum class Subject { Models, Clips, Objects, Scene };

  Subject subject = Subject::Models;
  /// Resources; for clips the model and then the clips' names.
  std::vector<std::string> names;
  std::string out = "preview.png";
  std::string baked;
  /// Of one picture.
  IVec2 size{};
  std::vector<std::string> views;
  std::optional<Vec3> eye;
  std::optional<Vec3> target;
  float fieldOfView = 0;
  float zoom = 1;
  int frames = 0;
  int columns = 0;
  float seconds = 0;
  std::string material;
  std::string clip;
  /// Further files that hold clips for the model.
  std::vector<std::string> clipFiles;
  /// A scene or template whose Lighting is borrowed.
  std::string light;
  /// Models to stand at the target of a scene.
  std::vector<std::string> figures;
  bool noFog = false;
  bool allActive = false;
};

/// Exits after --help or a mistake.
Options ParseOptions(int count, char** arguments);

}  // namespace fb::preview
