/*
 * Reads clips from a document and samples their tracks. ClipSet::Load takes the ".clips" document
 * if there is one and otherwise loads the path as a Model. Reading makes sure that each track has
 * a key and that its times are in order, and Track::Sample relies on both.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/render/model.h"

namespace fb {
namespace {

// Each curve keeps 0 and 1 in place. At 0.25, smooth gives 0.15625, in 0.0625 and out 0.4375.
float Eased(Track::Ease ease, float t) {
  switch (ease) {
    case Track::Ease::smooth: return t * t * (3 - 2 * t);
    case Track::Ease::in: return t * t;
    case Track::Ease::out: return t * (2 - t);
    default: return t;
  }
}

// The time is the entry's key, so it is wrapped as a value, with its place, to be read as a
// number.
float TimeOf(const Data& key) { return Data(key.Key(), key.Place()).AsFloat(); }

Vec4 ReadKey(Track::Channel channel, const Data& key) {
  if (channel == Track::Channel::Rotation) return AsKey(ReadAs<Quat>(key));
  if (channel == Track::Channel::Active) return Vec4(key.AsBool() ? 1 : 0);
  // One number fills all four parts, so a scale of 2 is even on every axis.
  if (key.IsNumber()) return Vec4(key.AsFloat());
  if (key.Items().empty() || !key.Items()[0].IsNumber()) return ReadAs<Color>(key).AsVector();
  Vec4 value{};
  // Parts that are not given stay 0: two numbers 1 and 2 become (1, 2, 0, 0).
  for (int i = 0; i < std::min<int>(4, std::ssize(key.Items())); ++i) value[i] = key.Items()[i].AsFloat();
  return value;
}

void ReadProperty(Track& track, const std::string& property, const Data& source) {
  constexpr std::array<std::string_view, 4> kPlain = {"at", "turn", "scale", "active"};
  // The index is the channel, so the names must keep the order of Track::Channel; a name not found
  // gives 4, which has to be Field.
  track.channel = static_cast<Track::Channel>(std::ranges::find(kPlain, property) - kPlain.begin());
  if (track.channel != Track::Channel::Field) return;
  const std::size_t dot = property.find('.');
  if (dot == std::string::npos) source.Fail("expected at, turn, scale, active or Type.field");
  track.component = property.substr(0, dot);
  track.field = property.substr(dot + 1);
}

/// Written as "[object] property: {time: value, ...}".
Track ReadTrack(const Data& data) {
  Track track;
  const std::size_t blank = data.Key().find(' ');
  if (blank != std::string::npos) track.object = data.Key().substr(0, blank);
  // Without a blank, npos + 1 wraps to 0, so the whole key is the property and the object stays
  // empty.
  ReadProperty(track, data.Key().substr(blank + 1), data);
  for (const Data& key : data.Items()) {
    if (key.Key() == "ease") {
      Read(key, track.ease, {});
    } else {
      track.times.push_back(TimeOf(key));
      track.values.push_back(ReadKey(track.channel, key));
    }
  }
  if (track.times.empty() || !std::ranges::is_sorted(track.times))
    data.Fail("expected keys in the order of their times");
  return track;
}

Clip ReadClip(const Data& data) {
  Clip clip{.name = data.Key()};
  for (const Data& entry : data.Items()) {
    if (entry.Key() == "loop") {
      clip.wrap = entry.AsBool() ? WrapMode::Loop : WrapMode::Once;
    } else if (entry.Key() == "events") {
      clip.events = ReadClipEvents(entry);
    } else {
      clip.tracks.push_back(ReadTrack(entry));
    }
  }
  for (const Track& track : clip.tracks) clip.length = std::max(clip.length, track.times.back());
  // An event behind the last key lengthens the clip, so that playing still reaches it.
  for (const ClipEvent& event : clip.events) clip.length = std::max(clip.length, event.time);
  return clip;
}

}  // namespace

Vec4 Track::Sample(float time) const {
  // Finds the first key later than the time. Of two keys at the same time the second therefore
  // counts from that moment on, and the division below is never by zero.
  const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
  if (next == 0) return values.front();
  if (next == times.size() || channel == Channel::Active) return values[next - 1];
  const float t = Eased(ease, (time - times[next - 1]) / (times[next] - times[next - 1]));
  const Vec4 &from = values[next - 1], &to = values[next];
  // A quaternion and its negative are the same turn; flipping the sign takes the shorter way
  // round.
  return Lerp(from, channel == Channel::Rotation && glm::dot(from, to) < 0 ? -to : to, t);
}

std::vector<ClipEvent> ReadClipEvents(const Data& events) {
  std::vector<ClipEvent> read;
  for (const Data& event : events.Items()) {
    const std::string& text = event.AsText();
    // "step left foot" gives the name "step" and the argument "left foot"; without a blank the
    // argument is empty.
    const std::size_t blank = std::min(text.find(' '), text.size());
    read.push_back({TimeOf(event), text.substr(0, blank), text.substr(std::min(blank + 1, text.size()))});
  }
  // Events are sent in list order, and those at the same time keep the order of the document.
  std::ranges::stable_sort(read, {}, &ClipEvent::time);
  return read;
}

Asset<ClipSet> ClipSet::Load(const std::string& path) {
  const auto document = Assets::Document(path + ".clips");
  if (!document) return Assets::Load<Model>(path);
  auto set = std::make_shared<ClipSet>();
  for (const Data& clip : document->Items()) set->clips.push_back(ReadClip(clip));
  return set;
}

}  // namespace fb
