// Every enemy and cut body of a level is made when it starts. A cache never grows.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "game/types.h"
#include "platform/scene/component.h"

namespace fb {

class ObjectTemplate;
class ResourceDeath;

/// An object's layer tells whether it is free. One that comes back is hidden at once and free half a second
/// later, so that it is not handed out again in the same moment.
struct HumanCache {
  using Copies = std::vector<Ref<SceneObject>>;

  static constexpr int cache_inuse = 20;
  static constexpr int cache_free = 21;

  void Describe(Description& d);

  Asset<ObjectTemplate> Prefab;
  E_EnemyType EnemyType = E_EnemyType::None;
  int MaxCount = 0;

 protected:
  bool LoadTemplate(const std::string& path);
  SceneObject& AddCopy(Copies& copies, int number) const;
};

struct LiveHumanCache : HumanCache {
  void Init();
  /// Empty when none is free.
  Ref<SceneObject> Get();
  /// False for an object that is not its own.
  bool Return(SceneObject& enemy);

  Copies Cache;
};

/// Holds `MaxCount` bodies of every cut.
struct DeadHumanCache : HumanCache {
  void Describe(Description& d);
  void Init();
  /// Every critical kill leaves a body, even when fights run together and more of a kind fall than the cache
  /// holds: when no body of that cut is free, the one out longest is taken up and laid anew. Empty only for a
  /// cache without copies.
  Ref<SceneObject> Get(E_DeadBodyType kind);
  /// A body of that cut only if one is free: one that lies is never taken up for a body that may not be laid.
  Ref<SceneObject> GetFree(E_DeadBodyType kind);
  bool Return(SceneObject& body);

  std::array<Copies, static_cast<int>(E_DeadBodyType::Max)> Cache;
  Ref<ResourceDeath> m_deathResouce;

 private:
  Ref<SceneObject> Take(E_DeadBodyType kind, bool orOldest);
};

/// The cache of that kind among a level's, or null.
template <class Caches>
auto* CacheOf(Caches& caches, E_EnemyType type) {
  const auto cache = std::ranges::find(caches, type, &HumanCache::EnemyType);
  return cache == std::ranges::end(caches) ? nullptr : &*cache;
}

class LevelCache {};

}  // namespace fb
