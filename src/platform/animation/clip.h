#pragma once

#include <string>
#include <vector>

#include "platform/content/assets.h"

namespace fb {

struct BonePose {
  Vec3 position{};
  Quat rotation = kNoRotation;
  Vec3 scale{1, 1, 1};
};

struct Bone {
  std::string name;
  /// Comes before its children; -1 for none.
  int parent = -1;
  BonePose rest;
  Mat4 inverseBind{1};
};

enum class WrapMode { Once, Loop, ClampForever };

/// How one value changes over a clip.
struct Track {
  enum class Channel { Position, Rotation, Scale, Active, Field };
  enum class Ease { linear, smooth, in, out };

  /// A rotation is x, y, z, w.
  Vec4 Sample(float time) const;

  Channel channel = Channel::Position;
  /// -1 when it drives an object.
  int bone = -1;
  /// Seen from the animator's object.
  std::string object = ".";
  std::string component;
  std::string field;
  Ease ease = Ease::linear;
  std::vector<float> times;
  std::vector<Vec4> values;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  std::string argument;
};

struct Clip {
  std::string name;
  float length = 0;
  WrapMode wrap = WrapMode::Once;
  std::vector<Track> tracks;
  /// In the order of their times.
  std::vector<ClipEvent> events;
};

/// The clips of `<path>.clips.yaml`, or those of a model with its skeleton.
struct ClipSet {
  static Asset<ClipSet> Load(const std::string& path);

  std::vector<Bone> bones;
  std::vector<Clip> clips;
};

/// From a map of `time: "Name argument"`.
std::vector<ClipEvent> ReadClipEvents(const Data& events);

inline Quat AsRotation(const Vec4& v) { return {v.w, v.x, v.y, v.z}; }
inline Vec4 AsKey(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace fb
