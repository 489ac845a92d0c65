/*
 * Lends out blood, sparks, skill effects and floating texts, so that a fight reuses objects
 * instead of building new ones. The Pooling methods take a member through Request, which places
 * and activates it, then set its text or play it and return its object. Nothing is handed back by
 * a call: a member is free again as soon as its object is inactive.
 */
#include "game/pooling_manager.h"

#include "characters/effects/floating_text.h"
#include "platform/math/number_text.h"
#include "platform/render/particles.h"
#include "platform/render/world_text.h"
#include "platform/scene/object_template.h"

namespace fb {
namespace {

template <class Member>
Member& Request(std::vector<Ref<Member>>& pool, const Asset<ObjectTemplate>& prefab, const Vec3& position,
                const Quat& rotation) {
  // The pool is searched from the front, so the earliest members are used most and later ones only
  // when those are busy.
  for (const Ref<Member>& member : pool) {
    SceneObject& object = member->Object();
    if (object.IsActive()) continue;
    // Placed before it is activated, so that it does not show up where it was last used.
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetActive(true);
    return *member;
  }
  // Reached only when no member is free. A pool filled in the scene can therefore do without a
  // template until all its members are active.
  if (!prefab) throw ContentError("an effect pool has no template");
  // The template must carry a Member, since the result is used without a test.
  Member& made = *prefab->Instantiate(position, rotation).Get<Member>();
  made.Object().SetActive(true);
  return *pool.emplace_back(&made);
}

/// Adds inactive members, so that a crowded fight need not build any.
template <class Member>
void Fill(std::vector<Ref<Member>>& pool, const Asset<ObjectTemplate>& prefab, std::size_t count) {
  // Members already listed count too: with 5 in the pool and a count of 8, three are made. Without
  // a template the pool stays as it is.
  while (prefab && pool.size() < count) {
    SceneObject& made = prefab->Instantiate(kZero, kNoRotation);
    // It takes its memory when it is first active.
    made.SetActive(true);
    // Being inactive is what marks a member as free for Request.
    made.SetActive(false);
    pool.push_back(made.Get<Member>());
  }
}

SceneObject& Play(Particles& effect) {
  effect.Play();
  return effect.Object();
}

// The value matters only for damage, shown without decimals, and for the kinds that fall to the
// default, where 5 reads "+5". A critical hit or a miss shows a fixed word.
std::string Wording(float value, TypetextFloat kind) {
  switch (kind) {
    case TypetextFloat::Damage: return FixedText(value, 0);
    case TypetextFloat::Crit: return "Critical";
    case TypetextFloat::Avoid: return "Miss";
    default: return "+" + NumberText(value);
  }
}

Color ColorOf(TypetextFloat kind) {
  if (kind == TypetextFloat::Damage) return kWhite;
  return kind == TypetextFloat::Crit || kind == TypetextFloat::Avoid ? kRed : kYellow;
}

}  // namespace

void PoolingManager::Describe(Description& d) {
  d.Field("m_ListSkill1_DualPlayer", m_ListSkill1_DualPlayer);
  d.Field("m_listDameText", m_listDameText);
  d.Field("m_ListbloodEffectSmall", m_ListbloodEffectSmall);
  d.Field("m_ListbloodEffectBig", m_ListbloodEffectBig);
  d.Field("m_ListEffectBlockSword", m_ListEffectBlockSword);
  d.Field("m_PrefabSmallBlood", m_PrefabSmallBlood);
  d.Field("m_PrefabBigBlood", m_PrefabBigBlood);
  d.Field("m_prefabTextFloating", m_prefabTextFloating);
  d.Field("m_PrefabEffectBlockSword", m_PrefabEffectBlockSword);
  d.Field("m_PrefabSkill1_dualPlayer", m_PrefabSkill1_dualPlayer);
}

// The skill pool is not filled here. It begins with the members listed in the scene and grows when
// Request finds none free.
void PoolingManager::WhenStarted() {
  Fill(m_listDameText, m_prefabTextFloating, 32);
  Fill(m_ListbloodEffectSmall, m_PrefabSmallBlood, 24);
  Fill(m_ListbloodEffectBig, m_PrefabBigBlood, 8);
  Fill(m_ListEffectBlockSword, m_PrefabEffectBlockSword, 8);
}

SceneObject& PoolingManager::PoolingDamageText(const Vec3& position, const Quat& rotation, float value,
                                               TypetextFloat kind) {
  FloatingText& label = Request(m_listDameText, m_prefabTextFloating, position, rotation);
  label.damageText->color = ColorOf(kind);
  label.damageText->text = Wording(value, kind);
  if (kind == TypetextFloat::Gold) label.m_IconGold->SetActive(true);
  if (kind == TypetextFloat::Gem) label.m_IconGem->SetActive(true);
  return label.Object();
}

SceneObject& PoolingManager::PoolingSmallBlood(const Vec3& position, const Vec3& eulerAngles) {
  return Play(Request(m_ListbloodEffectSmall, m_PrefabSmallBlood, position, FromEuler(eulerAngles)));
}

SceneObject& PoolingManager::PoolingBigBlood(const Vec3& position, const Quat& rotation) {
  return Play(Request(m_ListbloodEffectBig, m_PrefabBigBlood, position, rotation));
}

SceneObject& PoolingManager::PoolingEffectBlockSword(const Vec3& position, const Vec3& eulerAngles) {
  return Play(Request(m_ListEffectBlockSword, m_PrefabEffectBlockSword, position, FromEuler(eulerAngles)));
}

SceneObject& PoolingManager::PoolingSill1(const Vec3& position, const Quat& rotation) {
  const std::size_t members = m_ListSkill1_DualPlayer.size();
  Particles& effect = Request(m_ListSkill1_DualPlayer, m_PrefabSkill1_dualPlayer, position, rotation);
  // A larger pool shows that Request has just made this member. With two members, both active, the
  // size goes from 2 to 3 and the new one drops the caller's rotation, while a reused one keeps
  // it.
  if (m_ListSkill1_DualPlayer.size() > members) effect.Object().SetRotation(kNoRotation);
  return Play(effect);
}

}  // namespace fb
