// What a `*.place.yaml` file says (see docs/content/places.md). Vec2 places are [x, z].
#pragma once

#include <vector>

#include "platform/content/description.h"

namespace fb::bake {

struct Floor {
  enum class Pattern { soil, slabs, planks, mats, none };

  void Describe(Description& d);
  bool IsLaid() const { return pattern != Pattern::soil && pattern != Pattern::none; }

  Pattern pattern = Pattern::soil;
  std::vector<Color> colors{kWhite};
  /// Seen in the joints, and on the sides of a raised floor.
  Color joints = kBlack;
  Vec2 tile{1, 1};
  /// Above 0 the floor stands free of the land, on sides this deep.
  float raised = 0;
};

/// Props in a row along the walls of an area, their +Z facing out.
struct Border {
  void Describe(Description& d);

  Data prop;
  /// Takes the prop's place where a tall one would stand between the camera and the floor.
  Data low;
  float every = 2;
  float out = 0.3f;
};

/// Ground to walk on: a yard (`at`, `size`) or a way (`from`, `to`, `width`), which may climb.
struct Area {
  void Describe(Description& d);

  /// Worked out from the fields that content gave.
  Vec3 Center() const { return IsWay() ? (from + to) * 0.5f : at; }
  Vec2 Extent() const { return IsWay() ? Vec2(width, Length(Flat(to - from))) : size; }
  Quat Heading() const { return IsWay() ? LookRotation(Flat(to - from)) : kNoRotation; }
  bool IsWay() const { return from != to; }

  Vec2 ToLocal(const Vec2& place) const;
  /// On its floor.
  Vec3 FromLocal(const Vec2& local) const;
  float HeightAt(const Vec2& place) const { return FromLocal(ToLocal(place)).y; }
  /// Negative inside.
  float DistanceTo(const Vec2& place) const;
  /// Local, clockwise seen from above.
  std::vector<Vec2> Corners() const;

  Vec3 at{};
  Vec2 size{};
  /// How much of each corner is cut off.
  float round = 0;
  Vec3 from{};
  Vec3 to{};
  float width = 4;
  Floor floor;
  std::vector<Border> borders;
};

/// A river bed, a bay or a chasm: the land sinks to the height of the line from `from` to `to`.
struct Hollow {
  void Describe(Description& d);

  Vec3 from{};
  Vec3 to{};
  float width = 6;
  float bank = 3;
};

struct Scatter {
  void Describe(Description& d);

  Data prop;
  /// On a hundred square metres.
  float density = 5;
  /// Least and most distance from the walkable ground; negative is on it.
  Vec2 reach{1, 12};
  Vec2 scale{0.8f, 1.2f};
  /// Metres kept free of other props that ask for room.
  float room = 0;
  /// Floats on the water instead of standing on land.
  bool afloat = false;
};

struct PlacedProp {
  void Describe(Description& d);

  Data prop;
  /// [x, z] on the ground, or [x, y, z].
  std::vector<float> at;
  Quat turn = kNoRotation;
  float scale = 1;
  /// Width and depth of a box that nobody can walk through.
  Vec2 solid{};
  /// An object that stands with it: its light, its flames.
  Data carries;
  /// For a prop that a scene shows itself and takes away, such as a seal that dissolves: it is left out of
  /// the scenery and its shadows, and its sight boxes make an object of their own, `<place>_<apart>`, in the
  /// prop's own axes, for the scene to insert where it stands the prop.
  std::string apart;
};

struct Plan {
  void Describe(Description& d);

  std::vector<Color> land{kWhite};
  Color cliff = kWhite;
  Color shore = kWhite;
  /// How far the land rises, or falls, away from the walkable ground, and how uneven it is.
  float rise = 1;
  float rough = 0.5f;
  float waterLevel = -1000;
  /// In the shallows and in the deep.
  std::array<Color, 2> water{};
  /// Where the sunlight goes: [pitch, yaw, 0], as in the scene's Lighting.
  Quat sunTurn = FromEuler({52, 40, 0});
  /// Each square of scenery of this size is one draw call, and is culled by itself.
  float patch = 7;
  /// Above 1 the land and the outlines of shadows are made of fewer, larger faces.
  float grain = 1;
  std::vector<Area> areas;
  std::vector<Hollow> hollows;
  std::vector<PlacedProp> props;
  std::vector<Scatter> scatter;
};

inline Vec2 OnMap(const Vec3& place) { return {place.x, place.z}; }
inline Vec3 AtHeight(const Vec2& place, float height) { return {place.x, height, place.y}; }

}  // namespace fb::bake
