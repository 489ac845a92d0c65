#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace fb {

class Agent;

/// The joints of the body as the clip leaves it, from its feet, in its own axes.
std::vector<Vec3> LyingFigure(Agent& body, std::string_view clip);

/// Where a body lies and which way it faces.
struct Lying {
  Vec3 feet;
  Quat facing;
};

/// Where a body thrown from `from` to `to`, facing `facing` as it lands, lies nearest to that with no part of
/// the figure beyond a wall, rail or fence: the slide is shortened, then the body turned a little, then set a
/// little aside. As thrown when the figure fits nowhere near.
Lying RoomToLie(const Vec3& from, const Vec3& to, const Quat& facing, std::span<const Vec3> figure);

}  // namespace fb
