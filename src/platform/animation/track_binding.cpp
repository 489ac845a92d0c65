/*
 * Looks up once what a track drives, then writes sampled values to it. The constructor finds the
 * object and, by type name, the component whose description locates the field. If a step finds
 * nothing, the binding stays unbound and Apply does nothing.
 */
#include "platform/animation/track_binding.h"

namespace fb {

TrackBinding::TrackBinding(const Track& track, SceneObject& origin)
    : track_(&track), object_(LookUpObject(track.object, origin)) {
  if (!object_) return;
  for (const auto& component : object_->Components()) {
    if (component->Type().name != track.component) continue;
    Description description = Description::Locating(track.field);
    component->Describe(description);
    floats_ = description.Located();
    // Kept only when the field gave floats, so that IsBound is false for a field that was not
    // located.
    if (!floats_.empty()) component_ = component.get();
  }
}

void TrackBinding::Apply(float time, float weight) const {
  if (!IsBound()) return;
  const Vec4 value = track_->Sample(time);
  SceneObject& object = *object_;
  switch (track_->channel) {
    case Track::Channel::Position:
      return object.SetLocalPosition(Lerp(object.LocalPosition(), Vec3(value), weight));
    case Track::Channel::Rotation:
      return object.SetLocalRotation(Lerp(object.LocalRotation(), AsRotation(value), weight));
    case Track::Channel::Scale: return object.SetLocalScale(Lerp(object.LocalScale(), Vec3(value), weight));
    // An on/off state cannot be blended, so the weight has no part here.
    case Track::Channel::Active: return object.SetActive(value.x > 0);
    case Track::Channel::Field:
      for (int i = 0; i < std::ssize(floats_); ++i) floats_[i] = Lerp(floats_[i], value[i], weight);
  }
}

}  // namespace fb
