#include "characters/interactive/lesson_sign.h"

#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace fb {

void LessonSign::Describe(Description& d) { d.Field("Card", Card); }

void LessonSign::WhenStarted() { Card->SetActive(false); }

// Where two stretches meet the player stands in both: the lesson that comes in takes the other's place, and
// the other's comes back when the player steps out of the new one, so that a step back never leaves the
// player without a card.
void LessonSign::WhenTriggerEntered(Collider& other) {
  if (!other.HasTag("Player")) return;
  playerIn_ = true;
  ShowAlone();
}

void LessonSign::WhenTriggerLeft(Collider& other) {
  if (!other.HasTag("Player")) return;
  playerIn_ = false;
  Card->SetActive(false);
  for (const Ref<LessonSign>& sign : World::FindAll<LessonSign>()) {
    if (sign->playerIn_) return sign->ShowAlone();
  }
}

void LessonSign::ShowAlone() {
  for (const Ref<LessonSign>& sign : World::FindAll<LessonSign>()) sign->Card->SetActive(false);
  Card->SetActive(true);
}

}  // namespace fb
