#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ref.h"

namespace fb {

/// A scene being built a slice a frame, behind the one that is shown.
class BackgroundLoad : public Tracked {
 public:
  /// Stays at this value while activation is held back.
  static constexpr float kReady = 0.9f;

  float progress = 0;
  bool allowActivation = false;
};

/// The scenes are those of `scenes/index.data.yaml`. Names match without regard to case.
namespace Scenes {

bool Exists(std::string_view name);
/// -1 for an unknown name.
int IndexOf(std::string_view name);
/// In the order of their indices.
const std::vector<std::string>& Names();

/// The running callback finishes, the outgoing scene gets no further steps, and the change comes at the end
/// of the frame. An unknown name is an error line and changes nothing.
void Load(std::string_view name);
/// Empty, after an error line, for an unknown name. The handle empties when the scene has been activated.
Ref<BackgroundLoad> LoadInBackground(std::string_view name);

/// As the index spells it.
const std::string& CurrentName();
int CurrentIndex();

/// Runs whenever a scene's objects have all been destroyed, before those of the next are created.
void WhenSceneEnds(void (*cleanUp)());

// The engine's side.
void Reset();
/// Advances a background load and carries out a change that is due; true when a scene has arrived. Throws
/// ContentError for a damaged scene.
bool EndFrame();

}  // namespace Scenes
}  // namespace fb
