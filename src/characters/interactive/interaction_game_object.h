#pragma once

#include <string>
#include <vector>

#include "game/types.h"
#include "platform/scene/component.h"

namespace fb {

class Agent;
class Animator;
class AudioSource;
class Particles;

/// A level object that an agent uses: a lever, a use volume, a volume that starts itself.
class InteractionGameObject : public Component {
 public:
  struct InteractionParticle {
    void Describe(Description& d);

    Ref<Particles> Emitter;
    float Delay = 0;
    float Life = 0;
    bool LinkOnRoot = false;
  };

  struct InteractionSound {
    void Describe(Description& d);

    Ref<AudioSource> Audio;
    float Delay = 0;
    float Life = 0;
    Ref<SceneObject> Parent;
  };

  void Describe(Description& d) override;

  /// Where the user stands, and the way it faces.
  virtual SceneObject& GetEntryTransform() = 0;
  /// Gives the seconds that the interaction takes.
  virtual float DoInteraction(E_InteractionType interaction) = 0;
  virtual void Restart();

  bool IsActive() const { return InteractionObjectUsable; }
  bool IsEnabled() const { return Enabled; }
  Vec3 Position() const { return Object().Position(); }
  void Enable(bool enable);

  E_InteractionObjects InteractionType = E_InteractionObjects::None;
  std::vector<Ref<SceneObject>> ObjectsToShow;
  std::vector<Ref<SceneObject>> ObjectsToHide;
  std::vector<InteractionParticle> Emitters;
  std::vector<InteractionSound> Sounds;
  Ref<Particles> ActiveEffect;
  std::string CameraAnimation;
  bool InteractionObjectUsable = true;
  bool Enabled = true;

 protected:
  void OnInteractionStart();
  void OnInteractionEnd();
};

/// An interaction that plays one clip on an object and lasts as long as that clip.
class AnimatedInteraction : public InteractionGameObject {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override;
  virtual void AnimationDone();

  Ref<Animator> Animation;
  Ref<Agent> Owner;
  Ref<SceneObject> InteractionObject;
  bool DisableAfterUse = true;

 protected:
  float Play(const std::string& clip);
  void RestartAt(const std::string& clip);
  void CheckEntry(ContentCheck& check, const Ref<SceneObject>& entry) const;
  void CheckClip(ContentCheck& check, const std::string& clip) const;
};

}  // namespace fb
