#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace fb {

class Agent;

/// Every vertex of the body as the clip leaves it, from its feet, in its own axes: one for each couple of
/// centimetres that the figure fills, the furthest from its feet first.
std::vector<Vec3> LyingFigure(Agent& body, std::string_view clip);

/// Where a body lies and which way it faces.
struct Lying {
  Vec3 feet;
  Quat facing;
};

/// Where `body`, thrown from `from` to `to` and facing `facing` as it lands, lies nearest to that with the
/// whole figure clear of walls, rails, fences, props and everyone who stands: the slide is shortened or made
/// longer, the body turned or set aside, whichever moves it least. Empty when the figure fits nowhere near.
std::optional<Lying> RoomToLie(const Agent& body, const Vec3& from, const Vec3& to, const Quat& facing,
                               std::span<const Vec3> figure);

}  // namespace fb
