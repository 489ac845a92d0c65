/*
 * Keeps a pool of ready-made particle objects for each effect, so that a fight seldom has to
 * instantiate one. Take hands out an entry from Cache; Play puts it in InUse, while Attach leaves
 * it with the caller until Return puts it there. Every physics step moves the entries in InUse
 * whose particles have ended back to Cache. An entry is thus in the cache, in use or with a
 * caller, and must never be in two of these at once.
 */
#include "characters/effects/combat_effects_manager.h"

#include <algorithm>

#include "game/pooling_manager.h"
#include "platform/render/particles.h"
#include "platform/scene/content_check.h"
#include "platform/scene/object_template.h"

namespace fb {
namespace {

using Manager = CombatEffectsManager;

// The pointer to member lets one loop reach the same effect of any manager, for content, checks,
// filling and recycling alike.
struct Pool {
  std::string_view name;
  Manager::CombatEffect Manager::*effect;
  int size;
};

constexpr Pool kPools[] = {
    {"Blood", &Manager::Blood, 10},      {"BloodBig", &Manager::BloodBig, 10},
    {"BlockHit", &Manager::BlockHit, 5}, {"BlockBreak", &Manager::BlockBreak, 3},
    {"Critical", &Manager::Critical, 4}, {"Knockdown", &Manager::Knockdown, 4},
    {"Whirl", &Manager::Whirl, 3},       {"Roll", &Manager::Roll, 3},
    {"Spawn", &Manager::Spawn, 5},       {"Disappear", &Manager::Disappear, 5},
};

}  // namespace

void Manager::CacheData::Show(const Vec3& position, const Vec3& direction) {
  Transform->SetPosition(position);
  Transform->SetForward(direction);
  Transform->SetActiveWithChildren(true);
  for (const Ref<Particles>& emitter : Emitters) emitter->Play();
}

// Without emitters this is false, so such an entry is recycled at the next physics step.
bool Manager::CacheData::IsPlaying() const {
  return std::ranges::any_of(Emitters, [](const Ref<Particles>& emitter) { return emitter->IsPlaying(); });
}

void Manager::CombatEffect::Fill(int count) {
  for (int i = 0; i < count; ++i) {
    SceneObject& copy = Prefab->Instantiate();
    // The queue and InUse keep pointers into entries_, which stay valid because a deque does not
    // move its elements when it grows at the end.
    Cache.Enqueue(&entries_.emplace_back(CacheData{&copy, copy.GetAllInChildren<Particles>()}));
    copy.SetActiveWithChildren(false);
  }
  InUse.reserve(entries_.size());
}

Manager::CacheData& Manager::CombatEffect::Take() {
  // Whirl starts with 3 entries: a fourth taken while those are out makes it 5, and they stay.
  if (Cache.IsEmpty()) Fill(2);
  return *Cache.Dequeue();
}

void Manager::CombatEffect::Play(const Vec3& position, const Vec3& direction) {
  CacheData& entry = Take();
  InUse.push_back(&entry);
  entry.Show(position, direction);
}

Manager::CacheData& Manager::CombatEffect::Attach(SceneObject& parent, const Vec3& position,
                                                  const Vec3& direction) {
  CacheData& entry = Take();
  entry.Transform->SetParent(&parent);
  entry.Show(position, direction);
  return entry;
}

// Goes to InUse, not straight to Cache, so that particles still in the air can die out before
// reuse. A second call for the same entry would queue it twice, and two effects would then share
// one object.
void Manager::CombatEffect::Return(CacheData& entry) {
  entry.Transform->SetParent(nullptr);
  for (const Ref<Particles>& emitter : entry.Emitters) emitter->Stop();
  InUse.push_back(&entry);
}

void Manager::CombatEffect::RecycleFinished() {
  std::erase_if(InUse, [this](CacheData* entry) {
    if (entry->IsPlaying()) return false;
    entry->Transform->SetActiveWithChildren(false);
    Cache.Enqueue(entry);
    return true;
  });
}

void CombatEffectsManager::Describe(Description& d) {
  for (const Pool& pool : kPools) d.Field(pool.name, (this->*pool.effect).Prefab);
}

void CombatEffectsManager::Check(ContentCheck& check) const {
  for (const Pool& pool : kPools) check.RequireSet((this->*pool.effect).Prefab, pool.name);
}

void CombatEffectsManager::WhenCreated() {
  if (Instance) Log::Error("{} is singleton, somebody is creating another instance !!", Object().name);
  Instance = this;
  for (const Pool& pool : kPools) (this->*pool.effect).Fill(pool.size);
}

void CombatEffectsManager::EveryPhysicsStep() {
  for (const Pool& pool : kPools) (this->*pool.effect).RecycleFinished();
}

void CombatEffectsManager::PlayBloodEffect(const Vec3& position, const Vec3& direction) {
  PoolingManager::Instance()->PoolingSmallBlood(position, direction);
}

void CombatEffectsManager::PlayBlockHitEffect(const Vec3& position, const Vec3& direction) {
  PoolingManager::Instance()->PoolingEffectBlockSword(position, direction);
}

Manager::CacheData& CombatEffectsManager::PlayWhirlEffect(SceneObject& parent) {
  return Whirl.Attach(parent, parent.Position() + kUp * 1.6f, parent.Forward());
}

Manager::CacheData& CombatEffectsManager::PlayRollEffect(SceneObject& parent) {
  return Roll.Attach(parent, parent.Position(), -parent.Forward());
}

Sequence CombatEffectsManager::PlayAndStop(Ref<Particles> emitter, float delay) {
  if (!emitter) co_return;
  co_await Seconds(delay);
  co_await EndOfFrame();
}

}  // namespace fb
