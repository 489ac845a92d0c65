#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/ref.h"

namespace fb {

class Agent;
class MeshRenderer;
class SceneObject;

/// Every skinned vertex that the renderers draw as the clip of the figure's animator leaves it, from its
/// feet, in its own axes: one for each couple of centimetres that the figure fills, the furthest from its
/// feet first.
std::vector<Vec3> LyingFigure(const SceneObject& figure, std::span<const Ref<MeshRenderer>> renderers,
                              std::string_view clip);

/// The lying figures of one character's body, each found the first time that its clip is asked for: posing
/// every vertex of the mesh costs about as much as the search for room, and gives the same at every fall.
class LyingFigures {
 public:
  std::span<const Vec3> Of(Agent& body, std::string_view clip);

 private:
  std::map<std::string, std::vector<Vec3>, std::less<>> byClip_;
};

/// Where a body lies and which way it faces.
struct Lying {
  Vec3 feet;
  Quat facing;
};

/// How far from the end of its slide a body may be laid, and what a turn costs against a shift.
struct Leeway {
  /// Metres past the end of the slide, and short of where it began, that may be tried.
  float ahead;
  float back;
  /// Metres aside that may be tried, nearest first.
  std::span<const float> asides;
  /// What a degree of turn weighs against a metre of shift. The more, the rather a body is moved than turned.
  float metresADegree;
  /// Whether the body slides there along the ground, and so cannot pass anyone who stands on its way; the
  /// pieces of a cut body fall where they are laid.
  bool slides;
};

/// A body thrown by a blow or felled: its slide may end anywhere from where it is thrown to 1.2 m behind
/// where it stood (beyond, its killer stands), and 0.9 m aside; it is turned round rather than moved 0.7.
extern const Leeway kThrownLeeway;
/// A cut body, which falls where its victim stood: it is turned round rather than moved 0.1, and moved no
/// more than 0.9 either way.
extern const Leeway kCutLeeway;

/// Where `body`, thrown from `from` to `to` and facing `facing` as it lands, lies nearest to that with the
/// whole figure clear of walls, rails, fences, props and everyone who stands but `body` itself: the slide is
/// shortened or made longer, the body turned or set aside within the leeway, whichever moves it least. Empty
/// when the figure fits nowhere near.
std::optional<Lying> RoomToLie(const Agent& body, const Vec3& from, const Vec3& to, const Quat& facing,
                               std::span<const Vec3> figure, const Leeway& leeway = kThrownLeeway);

}  // namespace fb
