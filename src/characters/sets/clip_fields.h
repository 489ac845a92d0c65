#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/content/description.h"
#include "platform/scene/content_check.h"

namespace fb {

class Animator;

/// What a clip is for, which decides the events that it needs.
enum class ClipUse { Motion, Blow, Skill };

/// Walks over the clips of a set: either to load its records, or to check them against the model.
class ClipFields {
 public:
  explicit ClipFields(Description& d) : description_(&d) {}
  ClipFields(ContentCheck& check, const Animator& animator) : check_(&check), animator_(&animator) {}

  template <class Record>
  void Field(std::string_view name, Record& record, ClipUse use = ClipUse::Motion) {
    if (description_) return description_->Field(name, record);
    check_->RequireSet(!record.m_clip.empty(), name);
    if (!record.m_clip.empty()) Fixed({record.m_clip}, use);
  }

  template <class Record>
  void Field(std::string_view name, std::vector<Record>& records, ClipUse use = ClipUse::Motion,
             std::size_t least = 1) {
    if (description_) return description_->Field(name, records);
    check_->RequireAtLeast(records, least, name);
    for (Record& record : records) Field(name, record, use);
  }

  /// Clips that the code names itself.
  void Fixed(std::initializer_list<std::string_view> names, ClipUse use = ClipUse::Motion);

 private:
  Description* description_ = nullptr;
  ContentCheck* check_ = nullptr;
  const Animator* animator_ = nullptr;
};

}  // namespace fb
