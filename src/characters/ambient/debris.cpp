/*
 * Small components for things that break or vanish: a timed removal, a push when the object
 * starts, and a swap for another template.
 */
#include "characters/ambient/debris.h"

#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/object_template.h"

namespace fb {

void SelfDestruct::Describe(Description& d) { d.Field("selfdestruct_in", selfdestruct_in); }

void SelfDestruct::WhenStarted() {
  if (selfdestruct_in != 0) Object().Destroy(selfdestruct_in);
}

void ForceOnStart::Describe(Description& d) {
  d.Field("force", force);
  d.Field("relativeForce", relativeForce);
}

void ForceOnStart::WhenStarted() {
  // Needs a RigidBody on the same object.
  RigidBody& body = *Object().Get<RigidBody>();
  body.AddForce(force);
  body.AddRelativeForce(relativeForce);
}

void Destructible::Describe(Description& d) { d.Field("destroyedVersion", destroyedVersion); }

void Destructible::EveryFrame() {
  if (!Input::IsKeyHeld(Key::Space)) return;
  // The replacement takes over the position and rotation while the object still has them, so
  // Destroy comes last.
  destroyedVersion->Instantiate(Object().Position(), Object().Rotation());
  Object().Destroy();
}

}  // namespace fb
