/*
 * Reads a clip's keys, events and gait, then tells which pose it shows at a given time. Keys are
 * read before events, because the last key sets the length that events are checked against. At
 * wraps the time of a loop, blends the two keys around it and lays the gait on top.
 */
#include "bake/models/figures/motion.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "bake/models/fields.h"

namespace fb::bake {
namespace {

/// Both in seconds.
constexpr float kLongestSmear = 0.075f, kSmearFade = 0.05f;

}  // namespace

Motion::Motion(const Data& source, const PoseBook& book, float size) : outline_{.name = source.Key()} {
  Fields fields(source);
  Pose base = book.Rest();
  book.Apply(base, fields.Get("base", Data()));
  const float pace = fields.Get("pace", 1.f);
  ReadKeys(source["keys"], book, base, pace, fields.Get("mirror", false));
  ReadEvents(fields.Get("events", Data()), pace);
  // The figure is resized after sampling, so a speed of 3 at size 1.5 is walked as 2 here.
  if (const Data* gait = fields.Find("gait")) gait_.emplace(ReadAs<Gait>(*gait)).speed /= size;
  if (fields.Get("loop", gait_.has_value())) outline_.wrap = WrapMode::Loop;
  // The keys were read from the source directly; this marks them as taken for RejectTheRest.
  fields.Find("keys");
  fields.RejectTheRest();
}

void Motion::ReadKeys(const Data& rows, const PoseBook& book, const Pose& base, float pace, bool mirrored) {
  for (const Data& row : ListOf(rows, 2)) {
    Key& key = keys_.emplace_back(Key{ListOf(row, 1)[0].AsFloat() * pace, base});
    // Strictly rising times also keep Keyed from dividing by zero.
    if (keys_.size() > 1 && key.time <= outline_.length) row.Fail("keys go in the order of their times");
    outline_.length = key.time;
    for (const Data& word : std::span(row.Items()).subspan(1)) {
      if (!key.Take(word)) book.Apply(key.pose, word, mirrored);
    }
  }
}

void Motion::ReadEvents(const Data& events, float pace) {
  for (const Data& event : events.Items()) {
    outline_.events.push_back({event.AsFloat() * pace, event.Key()});
    if (outline_.events.back().time > outline_.length) event.Fail("the clip is over by then");
  }
  std::ranges::stable_sort(outline_.events, {}, &ClipEvent::time);
}

bool Motion::Key::Take(const Data& word) {
  if (!word.IsScalar()) return false;
  if (word.AsText() == "smear") return smears = true;
  const auto named = EnumFromName<Ease>(word.AsText());
  ease = named.value_or(ease);
  return named.has_value();
}

Pose Motion::Keyed(float time) const {
  // The search leaves out the first and the last key, so `to` has a key before it and is at most
  // the last one. Times outside the keys are clamped to the nearer end.
  const auto to = std::ranges::upper_bound(keys_.begin() + 1, keys_.end() - 1, time, {}, &Key::time);
  const Key& from = to[-1];
  const float t = Clamp01((time - from.time) / (to->time - from.time));
  const float eased[] = {t * t * (3 - 2 * t), t, t * t, t * (2 - t)};
  return Blend(from.pose, to->pose, eased[static_cast<int>(to->ease)]);
}

Pose Motion::At(float time) const {
  const float length = outline_.length;
  // In a clip of 0.8 s, -0.1 becomes 0.7. The length itself is not wrapped, so the last sample
  // shows the last key.
  if (outline_.wrap == WrapMode::Loop && (time < 0 || time > length))
    time -= length * std::floor(time / length);
  Pose pose = Keyed(time);
  if (gait_) gait_->Apply(pose, std::fmod(time / length, 1.f), length);
  return pose;
}

float Motion::SmearAt(float time) const {
  float longest = 0, start = 0;
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    // The start of an unbroken run of smearing keys, which no smear reaches behind. With keys at
    // 0.2 and 0.3, the second one smearing, a time of 0.24 gives 0.04 s, and 0.325 gives 0.075 *
    // 0.5 = 0.0375 s.
    if (!keys_[i - 1].smears) start = keys_[i - 1].time;
    const float fade = Clamp01(1 - (time - keys_[i].time) / kSmearFade);
    if (keys_[i].smears) longest = std::max(longest, std::min(time - start, kLongestSmear * fade));
  }
  return longest;
}

}  // namespace fb::bake
