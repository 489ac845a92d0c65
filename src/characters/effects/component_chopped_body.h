#pragma once

#include <optional>
#include <vector>

#include "characters/states/lying_room.h"
#include "platform/scene/component.h"

namespace fb {

class Animator;
class AudioSource;
class MeshRenderer;
struct Material;

/// The cut body that takes an enemy's place after a critical hit. It falls, lies a while and fades away.
class ComponentChoppedBody : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;

  /// Falls where the victim stood, turned or moved a little so that no piece lies through a wall, a rail, a
  /// prop or anyone who stands; just where it stood when it fits nowhere near.
  void Activate(SceneObject& victim);
  /// Where the body would lie so by the victim, who still stands; none where it fits nowhere near.
  std::optional<Lying> RoomBy(const SceneObject& victim);
  void Deactivate() {}

  /// Without it the body stays for the rest of the level.
  Asset<Material> TransparentMaterial;
  Asset<Material> DiffuseMaterial;
  Ref<Animator> Anims;
  Ref<AudioSource> Audio;
  Ref<MeshRenderer> Renderer;

 private:
  /// A victim as it stands in a frame.
  struct Asked {
    bool operator==(const Asked&) const = default;
    const SceneObject* victim;
    Vec3 at;
    Quat facing;
    long frame;
  };
  struct Answered {
    Asked question;
    std::optional<Lying> room;
  };

  std::optional<Lying> SearchRoomBy(const SceneObject& victim);
  Sequence Fadeout(float delay);

  /// The last answer of RoomBy. The search costs up to a few milliseconds, and the body that is chosen by it
  /// asks again as it is activated in the same frame.
  std::optional<Answered> LastAsked;

  /// The last pose of the fall, found when the body is first laid; the same for every fall.
  std::vector<Vec3> Figure;
};

}  // namespace fb
