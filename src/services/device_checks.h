#pragma once

#include "platform/scene/component.h"

namespace fb {

/// Reports its scene to the analytics client.
class CheckApp : public Component {
 public:
  void WhenStarted() override;
};

/// Lets one vendor's graphics devices on to the 3D menu, and turns the others away.
class Tegra2Only : public Component {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override;
  void Quit();

  Ref<SceneObject> Message;
};

class DestroyOn3G : public Component {
 public:
  void WhenCreated() override;
};

/// Lists every texture and object in the log.
class LogResources : public Component {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override { CallLater("Log", 1); }
  void Log();
};

}  // namespace fb
