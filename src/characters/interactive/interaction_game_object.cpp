/*
 * Gives usable level objects a common start, end and restart, which switch lists of objects and
 * set off sounds and a camera clip. AnimatedInteraction ties these to one clip: Play runs the
 * start, plays the clip and books AnimationDone for when its length has passed, and AnimationDone
 * runs the end. RestartAt has to cancel that booking before it puts the object back.
 */
#include "characters/interactive/interaction_game_object.h"

#include "game/camera/camera_behaviour.h"
#include "game/mission.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particles.h"
#include "platform/scene/content_check.h"

namespace fb {
namespace {

void SwitchAll(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) object->SetActiveWithChildren(active);
}

// Takes the audio by value, since the sequence runs on after its caller has returned.
Sequence After(float seconds, Ref<AudioSource> audio, void (AudioSource::*deed)()) {
  co_await Seconds(seconds);
  ((*audio).*deed)();
}

}  // namespace

void InteractionGameObject::InteractionParticle::Describe(Description& d) {
  d.Field("Emitter", Emitter);
  d.Field("Delay", Delay);
  d.Field("Life", Life);
  d.Field("LinkOnRoot", LinkOnRoot);
}

void InteractionGameObject::InteractionSound::Describe(Description& d) {
  d.Field("Audio", Audio);
  d.Field("Delay", Delay);
  d.Field("Life", Life);
  d.Field("Parent", Parent);
}

void InteractionGameObject::Describe(Description& d) {
  d.Field("ObjectsToShow", ObjectsToShow);
  d.Field("ObjectsToHide", ObjectsToHide);
  d.Field("Emitters", Emitters);
  d.Field("Sounds", Sounds);
  d.Field("ActiveEffect", ActiveEffect);
  d.Field("CameraAnimation", CameraAnimation);
  d.Field("InteractionObjectUsable", InteractionObjectUsable);
  d.Field("Enabled", Enabled);
}

// Leaves InteractionObjectUsable alone: a used object that is enabled again still counts as used
// until Restart.
void InteractionGameObject::Enable(bool enable) {
  Enabled = enable;
  Object().SetActiveWithChildren(enable);
}

void InteractionGameObject::OnInteractionStart() {
  if (!CameraAnimation.empty()) CameraBehaviour::Instance->PlayCameraAnim(CameraAnimation, true, true);
  for (const InteractionParticle& particle : Emitters) {
    // The entry is asked for only when an emitter is linked, as InteractionTriggerAnim has none to
    // give and logs an error.
    if (particle.LinkOnRoot) particle.Emitter->Object().SetParent(&GetEntryTransform());
  }
  for (const InteractionSound& sound : Sounds) {
    // On the mission, so that they outlive this object's deactivation.
    Mission::Instance->Run(After(sound.Delay, sound.Audio, &AudioSource::Play));
    // Both waits count from the start of the interaction: with Delay 0.5 and Life 2 the sound
    // plays at 0.5 seconds and stops at 2.5.
    Mission::Instance->Run(After(sound.Delay + sound.Life, sound.Audio, &AudioSource::Stop));
    if (sound.Parent) sound.Audio->Object().SetParent(sound.Parent.Get());
  }
  SwitchAll(ObjectsToShow, true);
}

void InteractionGameObject::OnInteractionEnd() { SwitchAll(ObjectsToHide, false); }

// Holds at any point of an interaction, since it sets both lists whether or not OnInteractionEnd
// has run.
void InteractionGameObject::Restart() {
  SwitchAll(ObjectsToShow, false);
  SwitchAll(ObjectsToHide, true);
  InteractionObjectUsable = true;
}

void AnimatedInteraction::Describe(Description& d) {
  InteractionGameObject::Describe(d);
  d.Field("InteractionObject", InteractionObject);
  d.Field("DisableAfterUse", DisableAfterUse);
  d.Method("AnimationDone", this, &AnimatedInteraction::AnimationDone);
}

void AnimatedInteraction::CheckEntry(ContentCheck& check, const Ref<SceneObject>& entry) const {
  check.RequireSet(entry, "RootTransform");
  // An unset entry passes this test, because RequireSet covers it and the parent search would
  // dereference it.
  check.Require(
      !entry || !DisableAfterUse || entry->GetInParents<AnimatedInteraction>() != this,
      "RootTransform must lie outside an object that hides itself: its user would be hidden with it");
}

void AnimatedInteraction::CheckClip(ContentCheck& check, const std::string& clip) const {
  // Looks the animator up itself, as Animation is filled only in WhenStarted.
  InteractionObject->Get<Animator>()->CheckClip(check, clip);
}

void AnimatedInteraction::WhenStarted() {
  Animation = InteractionObject->Get<Animator>();
  Animation->SetWrapMode(WrapMode::Once);
}

float AnimatedInteraction::Play(const std::string& clip) {
  OnInteractionStart();
  const float length = Animation->Play(clip).Length();
  // The same length times the end and goes back to the caller, so that both reckon with one
  // duration.
  CallLater("AnimationDone", length);
  return length;
}

void AnimatedInteraction::AnimationDone() {
  OnInteractionEnd();
  if (DisableAfterUse) Object().SetActiveWithChildren(false);
}

void AnimatedInteraction::RestartAt(const std::string& clip) {
  // A call left over from a use cut short would run the end again and could hide the object just
  // restored.
  CancelCalls("AnimationDone");
  // An earlier use may have hidden the object; it is shown again before its first pose is sampled.
  Object().SetActiveWithChildren(true);
  InteractionObject->Get<Animator>()->Sample(clip, 0);
  InteractionGameObject::Restart();
}

}  // namespace fb
