#pragma once

#include <span>

#include "platform/animation/clip.h"
#include "platform/scene/component.h"

namespace fb {

/// Ties a track to the object or field that it drives.
class TrackBinding {
 public:
  TrackBinding(const Track& track, SceneObject& origin);

  bool IsBound() const { return object_ && (track_->channel != Track::Channel::Field || component_); }
  /// Moves the value this far (0 to 1) from where it is to where the track has it.
  void Apply(float time, float weight) const;

 private:
  const Track* track_;
  Ref<SceneObject> object_;
  Ref<Component> component_;
  std::span<float> floats_;
};

}  // namespace fb
