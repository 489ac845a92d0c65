#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"
#include "playtest/playthrough.h"

namespace fb::playtest {

/// The only way in which the playtest acts on the game: a thumb on the joystick and a finger that taps.
class Hands {
 public:
  explicit Hands(Playthrough& run) : run_(run) {}

  /// The button of that name that a finger could press now; empty when there is none.
  static Ref<SceneObject> Reachable(std::string_view button);

  // These take no frame.
  static void TapAt(const Vec2& point);
  static bool TryTap(std::string_view button);
  /// Along the ground; the zero vector lets go.
  void Steer(const Vec3& direction);

  /// Waits for the button, taps it and gives the screen time to answer.
  void Press(std::string_view button);
  /// For the things that are pressed by their colliders.
  void PressInWorld(std::string_view object);

 private:
  Playthrough& run_;
  bool thumbDown_ = false;
  Vec2 thumb_{};
};

}  // namespace fb::playtest
