#include "characters/interactive/lesson_sign.h"

#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace fb {

void LessonSign::Describe(Description& d) { d.Field("Card", Card); }

void LessonSign::WhenStarted() { Card->SetActive(false); }

// Where two stretches meet the player stands in both: the lesson that comes in takes the other's place.
void LessonSign::WhenTriggerEntered(Collider& other) {
  if (!other.HasTag("Player")) return;
  for (const Ref<LessonSign>& sign : World::FindAll<LessonSign>()) sign->Card->SetActive(false);
  Card->SetActive(true);
}

void LessonSign::WhenTriggerLeft(Collider& other) {
  if (other.HasTag("Player")) Card->SetActive(false);
}

}  // namespace fb
