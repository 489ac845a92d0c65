/*
 * Detects the player by its component, not by a tag, and passes itself to
 * ComponentPlayer::Teleport, which stores it as the destination for the planner to act on.
 */
#include "characters/interactive/teleport.h"

#include "characters/player/component_player.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/content_check.h"

namespace fb {

void Teleport::Describe(Description& d) {
  d.Field("Destination", Destination);
  d.Field("TeleportDelay", TeleportDelay);
  d.Field("FadeOUtTime", FadeOUtTime);
  d.Field("FadeInTime", FadeInTime);
  d.Field("Sound", Sound);
}

void Teleport::Check(ContentCheck& check) const { check.RequireSet(Destination, "Destination"); }

void Teleport::WhenTriggerEntered(Collider& other) {
  // Objects without a ComponentPlayer pass through with no effect.
  if (const Ref<ComponentPlayer> player = other.Object().Get<ComponentPlayer>()) player->Teleport(*this);
}

}  // namespace fb
