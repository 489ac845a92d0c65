/*
 * Reads poses from data and blends between them. A table ties each name in the data to a member of
 * Pose, to its partner on the other side and to the signs that a mirror gives it, so that reading,
 * mirroring and blending share one list. PoseBook::Apply walks maps, lists and names recursively,
 * and later values overwrite earlier ones unless they are added.
 */
#include "bake/models/figures/pose.h"

#include <algorithm>
#include <cmath>

#include "platform/content/description.h"

namespace fb::bake {
namespace {

struct Channel {
  std::string_view name;
  Vec3 Pose::*value;
  /// The factors by which a mirror changes it.
  Vec3 mirror;
  // Stays the value itself for what has no left and right.
  Vec3 Pose::*opposite = value;
};

// Points flip x, angles keep their pitch, and bearings keep their elevation but flip heading and
// roll.
constexpr Vec3 kPoint{-1, 1, 1}, kAngles{1, -1, -1}, kBearing{-1, 1, -1}, kSame{1, 1, 1};
constexpr Channel kChannels[] = {
    {"hips", &Pose::hips, kPoint},
    {"torso", &Pose::torso, kAngles},
    {"head", &Pose::head, kAngles},
    {"turn", &Pose::turn, kAngles},
    {"pivot", &Pose::pivot, kPoint},
    {"lift", &Pose::lift, kPoint},
    {"handL", &Pose::handL, kPoint, &Pose::handR},
    {"handR", &Pose::handR, kPoint, &Pose::handL},
    {"bladeL", &Pose::bladeL, kBearing, &Pose::bladeR},
    {"bladeR", &Pose::bladeR, kBearing, &Pose::bladeL},
    {"footL", &Pose::footL, kPoint, &Pose::footR},
    {"footR", &Pose::footR, kPoint, &Pose::footL},
    {"toeL", &Pose::toeL, kAngles, &Pose::toeR},
    {"toeR", &Pose::toeR, kAngles, &Pose::toeL},
    {"grip", &Pose::grip, kSame},
    {"settle", &Pose::settle, kSame},
};

Vec3 AlongArc(const Vec3& from, const Vec3& to, float t) {
  // Bulging forwards keeps a hand that changes sides out of the chest.
  const Vec3 bulge = kForward * Distance(from, to) * t * (1 - t);
  // Direction and distance are blended apart. A hand going from 0.5 on the left to 0.5 on the
  // right is 0.5 ahead halfway, where the straight line alone would pass through zero and have no
  // direction.
  return Normalized(Lerp(from, to, t) + bulge) * Lerp(Length(from), Length(to), t);
}

Vec3 AlongStep(const Vec3& from, const Vec3& to, float t) {
  // The way over the ground counts: 0.2 m lifts the foot by 0.06 in the middle, and from a third
  // of a metre on it is 0.1.
  return Lerp(from, to, t) + kUp * std::min(0.1f, Length(Flat(to - from)) * 0.3f) * std::sin(kPi * t);
}

void ApplyValue(Pose& pose, const Data& entry, bool mirrored, bool added) {
  const auto channel = std::ranges::find(kChannels, entry.Key(), &Channel::name);
  if (channel == std::end(kChannels)) entry.Fail("a pose has no such value");
  Vec3& value = pose.*(mirrored ? channel->opposite : channel->value);
  value = (added ? value : kZero) + ReadAs<Vec3>(entry) * (mirrored ? channel->mirror : kSame);
}

}  // namespace

Pose Blend(const Pose& from, const Pose& to, float t) {
  Pose pose = from;
  for (const Channel& channel : kChannels)
    pose.*channel.value = Lerp(from.*channel.value, to.*channel.value, t);
  // Overwrites the straight blend that the loop above gave the hands, as the next line does for
  // the feet.
  for (const auto hand : {&Pose::handL, &Pose::handR}) pose.*hand = AlongArc(from.*hand, to.*hand, t);
  for (const auto foot : {&Pose::footL, &Pose::footR}) pose.*foot = AlongStep(from.*foot, to.*foot, t);
  for (std::size_t i = 0; i < pose.sizes.size(); ++i) pose.sizes[i] = Lerp(from.sizes[i], to.sizes[i], t);
  return pose;
}

Pose PoseBook::Rest() const {
  Pose pose{.sizes = std::vector(skeleton_.bones.size(), kSame)};
  Apply(pose, poses_["rest"]);
  return pose;
}

void PoseBook::Apply(Pose& pose, const Data& change, bool mirrored, bool added) const {
  if (change.IsScalar()) return ApplyNamed(pose, change, mirrored, added);
  for (const Data& item : change.Items()) {
    if (change.IsList()) {
      Apply(pose, item, mirrored, added);
    } else if (item.Key() == "sizes") {
      ApplySizes(pose, item);
    } else {
      ApplyValue(pose, item, mirrored, added);
    }
  }
}

void PoseBook::ApplyNamed(Pose& pose, const Data& name, bool mirrored, bool added) const {
  const std::string& text = name.AsText();
  const bool flips = text.starts_with('~'), adds = text.starts_with('+');
  const Data* named = poses_.Find(text.substr(flips || adds ? 1 : 0));
  if (!named) name.Fail("there is no pose \"" + text + '"');
  // A mirrored name inside a mirrored pose comes out unmirrored, while adding, once begun, holds
  // for all that is nested.
  Apply(pose, *named, mirrored != flips, added || adds);
}

// Sizes replace what was there, even within a mirrored or an added pose.
void PoseBook::ApplySizes(Pose& pose, const Data& sizes) const {
  // A scale of zero would leave the bone's normals undefined.
  constexpr float kHidden = 0.001f;
  for (const Data& size : sizes.Items())
    pose.sizes[skeleton_.Require(size.Key(), size)] = glm::max(ReadAs<Vec3>(size), kHidden);
}

}  // namespace fb::bake
