#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/math/math.h"

namespace fb {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation, Unknown };

/// What the game knows about the machine it runs on.
struct DeviceFacts {
  /// Pixels. The game keeps this size for the whole run and is scaled into its window.
  IVec2 screenSize{1280, 720};
  Orientation orientation = Orientation::LandscapeLeft;
  bool rotatesToLandscapeLeft = true;
  bool rotatesToLandscapeRight = true;
  /// Empty when nothing is drawn.
  std::string graphicsVendor;
  std::string appIdentifier = "games.fiveblades.app";
  int versionCode = 1;
  /// Saves and settings.
  std::filesystem::path dataDirectory;
  /// Stands for external storage.
  std::filesystem::path storageDirectory;
  /// Hands a link to the browser or store; empty opens nothing.
  std::function<void(const std::string&)> linkOpener;
};

enum class ExitRequest { None, Quit, Restart };

namespace Device {

DeviceFacts& Facts();

/// Only http, https and market links are opened; any other is an error line. An empty one does nothing.
void OpenLink(const std::string& link);

/// Both take effect at the end of the frame.
void Quit();
void Restart();
ExitRequest RequestedExit();

void Reset(DeviceFacts facts);

}  // namespace Device

namespace Screen {
inline int Width() { return Device::Facts().screenSize.x; }
inline int Height() { return Device::Facts().screenSize.y; }
}  // namespace Screen

}  // namespace fb
