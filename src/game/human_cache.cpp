#include "game/human_cache.h"

#include <algorithm>

#include "ai/agent.h"
#include "characters/effects/resource_death.h"
#include "game/mission.h"
#include "platform/scene/object_template.h"

namespace fb {
namespace {

/// Far from every level, so that an object touches nothing until it has been placed.
constexpr Vec3 kOffStage{0, 0, 10000};
constexpr float kSecondsUntilFree = 0.5f;

/// Null for a kind without a template.
const char* TemplateName(E_EnemyType type) {
  switch (type) {
    case E_EnemyType::Peasant_VeryEasy: return "Peasant_VeryEasy";
    case E_EnemyType::Peasant_Easy: return "Peasant_Easy";
    case E_EnemyType::Peasant_Normal: return "Peasant_Normal";
    case E_EnemyType::Peasant_Hard: return "Peasant_Hard";
    case E_EnemyType::Peasant_Unfair: return "Peasant_Unfair";
    case E_EnemyType::SwordsMan_Easy: return "Swordsman_Easy";
    case E_EnemyType::SwordsMan_Normal: return "Swordsman_Normal";
    case E_EnemyType::TwoSwordsMan_Normal: return "DoubleSwordsman_Normal";
    case E_EnemyType::TwoSwordsMan_Hard: return "DoubleSwordsman_Hard";
    case E_EnemyType::Bowman: return "Bowman";
    case E_EnemyType::MiniBoss01: return "MiniBoss";
    case E_EnemyType::BossDirize: return "EnemyBossDirize";
    default: return nullptr;
  }
}

Ref<SceneObject> HandOut(const Ref<SceneObject>& copy) {
  copy->SetPosition(kOffStage);
  copy->SetActiveWithChildren(true);
  copy->layer = HumanCache::cache_inuse;
  return copy;
}

/// The first copy on that layer, free or in use, or the end.
HumanCache::Copies::const_iterator FirstOn(const HumanCache::Copies& copies, int layer) {
  return std::ranges::find_if(copies,
                              [layer](const Ref<SceneObject>& copy) { return copy && copy->layer == layer; });
}

Ref<SceneObject> TakeFree(const HumanCache::Copies& copies) {
  const auto free = FirstOn(copies, HumanCache::cache_free);
  return free == copies.end() ? nullptr : HandOut(*free);
}

/// The copies are kept in the order in which they were last handed out, so the first one in use is the one
/// that has been out longest: hidden already, or the body that has lain longest. Switching it off ends its
/// fading, which would otherwise give it back while it lies anew.
Ref<SceneObject> TakeOldest(HumanCache::Copies& copies) {
  const auto oldest = FirstOn(copies, HumanCache::cache_inuse);
  if (oldest == copies.end()) return nullptr;
  (*oldest)->SetActiveWithChildren(false);
  return HandOut(*oldest);
}

void MoveToBack(HumanCache::Copies& copies, const Ref<SceneObject>& copy) {
  const auto place = std::ranges::find(copies, copy);
  std::rotate(place, place + 1, copies.end());
}

// A copy handed out again while it was hiding stays in use.
Sequence HideAndFree(Ref<SceneObject> copy) {
  copy->SetActiveWithChildren(false);
  co_await Seconds(kSecondsUntilFree);
  if (!copy->IsActiveSelf()) copy->layer = HumanCache::cache_free;
}

bool TakeBack(const HumanCache::Copies& copies, SceneObject& object) {
  if (std::ranges::find(copies, &object, &Ref<SceneObject>::Get) == copies.end()) return false;
  Mission::Instance->Run(HideAndFree(&object));
  return true;
}

}  // namespace

void HumanCache::Describe(Description& d) {
  d.Field("EnemyType", EnemyType);
  d.Field("MaxCount", MaxCount);
}

bool HumanCache::LoadTemplate(const std::string& path) {
  Prefab = Assets::Load<ObjectTemplate>(path);
  if (!Prefab) Log::Error("the cache of {} has no template \"{}\"", EnumName(EnemyType), path);
  return Prefab != nullptr;
}

SceneObject& HumanCache::AddCopy(Copies& copies, int number) const {
  SceneObject& copy = Prefab->Instantiate(kOffStage, kNoRotation);
  copy.name += std::to_string(number);
  copy.SetActiveWithChildren(false);
  copy.layer = cache_free;
  copies.push_back(&copy);
  return copy;
}

void LiveHumanCache::Init() {
  const char* name = TemplateName(EnemyType);
  if (!name) return Log::Error("HumanCache::Init -  Unknow enemy type");
  if (!LoadTemplate(std::string("Enemies/TypesEnemy/") + name)) return;
  for (int i = 0; i < MaxCount; ++i) AddCopy(Cache, i).Get<Agent>()->EnemyType = EnemyType;
}

Ref<SceneObject> LiveHumanCache::Get() { return TakeFree(Cache); }
bool LiveHumanCache::Return(SceneObject& enemy) { return TakeBack(Cache, enemy); }

void DeadHumanCache::Describe(Description& d) {
  HumanCache::Describe(d);
  d.Field("m_deathResouce", m_deathResouce);
}

void DeadHumanCache::Init() {
  // A level without this kind loads none of its five models.
  if (MaxCount <= 0) return;
  for (int kind = 0; kind < std::ssize(Cache); ++kind) {
    if (!LoadTemplate(m_deathResouce->resourcesDeath.at(kind))) continue;
    for (int i = 0; i < MaxCount; ++i) AddCopy(Cache[kind], kind);
  }
}

Ref<SceneObject> DeadHumanCache::Get(E_DeadBodyType kind) { return Take(kind, true); }

Ref<SceneObject> DeadHumanCache::GetFree(E_DeadBodyType kind) { return Take(kind, false); }

Ref<SceneObject> DeadHumanCache::Take(E_DeadBodyType kind, bool orOldest) {
  Copies& copies = Cache.at(static_cast<int>(kind));
  Ref<SceneObject> body = TakeFree(copies);
  if (!body && orOldest) body = TakeOldest(copies);
  if (body) MoveToBack(copies, body);
  return body;
}

bool DeadHumanCache::Return(SceneObject& body) {
  return std::ranges::any_of(Cache, [&body](const Copies& copies) { return TakeBack(copies, body); });
}

}  // namespace fb
