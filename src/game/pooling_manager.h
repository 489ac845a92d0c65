/*
 * Gives the level one shared place to ask for short-lived effects. Each kind has a list of members
 * and a template from which the list grows, and callers receive a reference to an object that
 * stays in its pool.
 */
#pragma once

#include <vector>

#include "game/progression/progression_types.h"
#include "platform/scene/component.h"

namespace fb {

class FloatingText;
class ObjectTemplate;
class Particles;

/// The level's small effects. A request reuses the first inactive member of its pool, or adds one.
class PoolingManager : public Component {
 public:
  static inline Ref<PoolingManager> m_instance;
  // Empty until the component has been created.
  static Ref<PoolingManager> Instance() { return m_instance; }

  void Describe(Description& d) override;
  void WhenCreated() override { m_instance = this; }
  void WhenStarted() override;

  // The object may be handed out again once it is inactive, so a reference kept beyond that can
  // end up showing someone else's effect.
  SceneObject& PoolingDamageText(const Vec3& position, const Quat& rotation, float value, TypetextFloat kind);
  SceneObject& PoolingSmallBlood(const Vec3& position, const Vec3& eulerAngles);
  SceneObject& PoolingBigBlood(const Vec3& position, const Quat& rotation);
  SceneObject& PoolingEffectBlockSword(const Vec3& position, const Vec3& eulerAngles);
  SceneObject& PoolingSill1(const Vec3& position, const Quat& rotation);

  // May already hold members when the level starts. They are used before new ones are made.
  std::vector<Ref<Particles>> m_ListSkill1_DualPlayer;
  std::vector<Ref<FloatingText>> m_listDameText;
  std::vector<Ref<Particles>> m_ListbloodEffectSmall;
  std::vector<Ref<Particles>> m_ListbloodEffectBig;
  std::vector<Ref<Particles>> m_ListEffectBlockSword;
  Asset<ObjectTemplate> m_PrefabSmallBlood;
  Asset<ObjectTemplate> m_PrefabBigBlood;
  Asset<ObjectTemplate> m_prefabTextFloating;
  Asset<ObjectTemplate> m_PrefabEffectBlockSword;
  Asset<ObjectTemplate> m_PrefabSkill1_dualPlayer;
};

}  // namespace fb
