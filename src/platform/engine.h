#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/render/frame_statistics.h"

namespace fb {

class Texture;

enum class DisplayMode { None, Offscreen, Window };

struct EngineOptions {
  DeviceFacts device;
  DisplayMode display = DisplayMode::None;
  bool sound = false;
  /// Mixes into memory, for `Mixer::Record`, in place of a device.
  bool recordSound = false;
  std::uint64_t seed = 1;
  /// Each "Type.field=value".
  std::vector<std::string> overrides;
};

/// Everything that one run of the game stands on. There is one at a time; the next starts afresh.
class Engine {
 public:
  /// The packs must be mounted and the component types registered. Throws std::runtime_error with a line for
  /// the player when it cannot start.
  explicit Engine(const EngineOptions& options);
  ~Engine();

  /// One frame of logic, with a picture of it when `draw` is set and there is a display.
  void Step(bool draw = false);

  /// A picture of the world as it stands, in any display mode. A scene that arrived after the last frame was
  /// drawn has not started, and no screen shows it: then the picture is that frame's. Both throw
  /// std::runtime_error.
  std::shared_ptr<Texture> Screenshot();
  void SaveScreenshot(const std::filesystem::path& file);
  FrameStatistics Statistics() const;

 private:
  struct Systems;

  void StepPhysics();

  std::unique_ptr<Systems> systems_;
  bool pictureOutlivesScene_ = false;
};

/// Lets content name the components of the engine layer.
void RegisterPlatformTypes();

}  // namespace fb
