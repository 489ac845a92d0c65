/*
 * Runs one clip list, supplied by the derived set, through two passes: describing the fields, and
 * checking the clips against the Animator, which is skipped when there is none.
 */
#include "characters/sets/anim_set.h"

#include "characters/sets/clip_fields.h"
#include "platform/animation/animator.h"

namespace fb {

void AnimSet::Describe(Description& d) {
  ClipFields clips(d);
  ListClips(clips);
}

void AnimSet::Check(ContentCheck& check) const {
  const Ref<Animator> animator = Object().Get<Animator>();
  check.RequireSet(animator, "an Animator on the same object");
  if (!animator) return;
  ClipFields clips(check, *animator);
  // Checking only reads the records.
  const_cast<AnimSet*>(this)->ListClips(clips);
}

}  // namespace fb
