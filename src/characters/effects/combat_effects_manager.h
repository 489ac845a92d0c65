#pragma once

#include <deque>
#include <vector>

#include "ai/queue.h"
#include "platform/scene/component.h"

namespace fb {

class ObjectTemplate;
class Particles;

/// The particle effects of a fight. Each goes back to its pool when its last particle has died.
class CombatEffectsManager : public Component {
 public:
  struct CacheData {
    void Show(const Vec3& position, const Vec3& direction);
    bool IsPlaying() const;

    Ref<SceneObject> Transform;
    std::vector<Ref<Particles>> Emitters;
  };

  /// The copies of one effect. Content names its template.
  class CombatEffect {
   public:
    void Fill(int count);
    void Play(const Vec3& position, const Vec3& direction);
    /// It follows the parent until it is returned.
    CacheData& Attach(SceneObject& parent, const Vec3& position, const Vec3& direction);
    void Return(CacheData& entry);
    void RecycleFinished();
    std::size_t Size() const { return entries_.size(); }

    Queue<CacheData> Cache;
    /// Those that are playing out by themselves.
    std::vector<CacheData*> InUse;
    Asset<ObjectTemplate> Prefab;

   private:
    CacheData& Take();

    std::deque<CacheData> entries_;
  };

  static inline Ref<CombatEffectsManager> Instance;

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void EveryPhysicsStep() override;

  void PlayBloodEffect(const Vec3& position, const Vec3& direction);
  void PlayBloodBigEffect(const Vec3& /*position*/, const Vec3& /*direction*/) {}
  void PlayBlockHitEffect(const Vec3& position, const Vec3& direction);
  void PlayBlockBreakEffect(const Vec3& position, const Vec3& direction) {
    PlayBlockHitEffect(position, direction);
  }
  void PlayCriticalEffect(const Vec3& position, const Vec3& direction) { Critical.Play(position, direction); }
  void PlayKnockdownEffect(const Vec3& position, const Vec3& direction) {
    Knockdown.Play(position, direction);
  }
  void PlaySpawnEffect(const Vec3& position, const Vec3& direction) { Spawn.Play(position, direction); }
  void PlayDisappearEffect(const Vec3& position, const Vec3& direction) {
    Disappear.Play(position, direction);
  }

  CacheData& PlayWhirlEffect(SceneObject& parent);
  void ReturnWhirlEffect(CacheData& entry) { Whirl.Return(entry); }
  CacheData& PlayRollEffect(SceneObject& parent);
  void ReturnRolllEffect(CacheData& entry) { Roll.Return(entry); }

  /// Only waits: particles end by themselves.
  static Sequence PlayAndStop(Ref<Particles> emitter, float delay);

  CombatEffect Blood, BloodBig, BlockHit, BlockBreak, Critical, Knockdown, Spawn, Disappear, Whirl, Roll;
};

}  // namespace fb
