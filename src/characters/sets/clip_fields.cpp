/*
 * Checks clips that code names itself against the model's animator, asking for the events their
 * use needs, and does nothing while records are being loaded.
 */
#include "characters/sets/clip_fields.h"

#include "platform/animation/animator.h"

namespace fb {

void ClipFields::Fixed(std::initializer_list<std::string_view> names, ClipUse use) {
  if (!check_) return;
  for (const std::string_view name : names) {
    switch (use) {
      case ClipUse::Motion: animator_->CheckClip(*check_, name); break;
      case ClipUse::Blow: animator_->CheckClip(*check_, name, {"Atk", "EndAtk"}); break;
      case ClipUse::Skill: animator_->CheckClip(*check_, name, {"Atk", "EndSkill", "EndAtk"}); break;
    }
  }
}

}  // namespace fb
