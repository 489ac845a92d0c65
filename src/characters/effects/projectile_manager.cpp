/*
 * Shoots arrows from a fixed pool and moves them until they hit the player or run out of time.
 * SpawnArrow takes a free one, places it and adds it to ArrowsInAir; each frame moves those, and
 * each physics step takes at most one finished arrow out. Its layer marks it free again only after
 * a short wait that runs on the mission.
 */
#include "characters/effects/projectile_manager.h"

#include <algorithm>

#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "game/mission.h"
#include "platform/scene/content_check.h"
#include "platform/scene/object_template.h"

namespace fb {
namespace {

constexpr int kArrowCount = 10;
constexpr float kFlightSeconds = 3;
/// On the ground plane: an arrow's height does not matter.
constexpr float kHitRadius = 0.4f;

// The arrow still counts as in use during the wait, so Get cannot hand it out before that ends.
Sequence HideAndFree(Ref<SceneObject> arrow) {
  arrow->SetActiveWithChildren(false);
  co_await Seconds(0.1f);
  arrow->layer = ArrowProjectileCache::cache_free;
}

}  // namespace

// All but Transform goes back to its default, or an arrow used before would keep its Hit or Timer
// and be finished at once.
void ArrowProjectile::Init(Agent& attacker, const Vec3& position, const Vec3& direction, float speed,
                           float damage) {
  *this = {.Transform = Transform, .Damage = damage, .Speed = speed, .Owner = &attacker};
  Transform->SetPosition(position);
  Transform->SetForward(direction);
}

bool ArrowProjectile::IsFinished() const { return Hit || Timer > kFlightSeconds; }

void ArrowProjectile::Update() {
  if (IsFinished()) return;
  Transform->SetPosition(Transform->Position() + Transform->Forward() * Speed * Time::Delta());
  Timer += Time::Delta();
  Agent& player = Player::Instance->Agent();
  // The arrow flies on past such a player and can still hit in a later frame.
  if (player.IsInvulnerable() || player.BlackBoard.MotionType == E_MotionType::Roll) return;
  Hit = Length(Flat(player.Position() - Transform->Position())) < kHitRadius;
  if (!Hit) return;
  player.ReceiveRangeDamage(Owner, Damage, Transform->Forward());
  Transform->SetActiveWithChildren(false);
}

void ArrowProjectileCache::Init(const ObjectTemplate& arrow, int count) {
  for (int i = 0; i < count; ++i) {
    SceneObject& copy = arrow.Instantiate();
    copy.name += std::to_string(i);
    copy.SetActiveWithChildren(false);
    copy.layer = cache_free;
    // ArrowsInAir points into this vector, so it must not grow once an arrow is out.
    Cache.emplace_back().Transform = &copy;
  }
}

ArrowProjectile* ArrowProjectileCache::Get() {
  const auto arrow =
      std::ranges::find(Cache, cache_free, [](const ArrowProjectile& each) { return each.Transform->layer; });
  if (arrow == Cache.end()) return nullptr;
  // Switched on far away, so that it does not show where it last flew; Init then places it.
  arrow->Transform->SetPosition({0, 0, 10000});
  arrow->Transform->SetActiveWithChildren(true);
  arrow->Transform->layer = cache_inuse;
  return &*arrow;
}

void ArrowProjectileCache::Return(ArrowProjectile& arrow) {
  Mission::Instance->Run(HideAndFree(arrow.Transform));
}

void ProjectileManager::Describe(Description& d) { d.Field("Arrow", Arrow); }

void ProjectileManager::Check(ContentCheck& check) const { check.RequireSet(Arrow, "Arrow"); }

void ProjectileManager::WhenCreated() {
  Instance = this;
  Cache.Init(*Arrow, kArrowCount);
  ArrowsInAir.reserve(kArrowCount);
}

// Of two arrows that finish together, the older goes now and the other in the next step; until
// then Update leaves it alone.
void ProjectileManager::EveryPhysicsStep() {
  const auto finished = std::ranges::find_if(ArrowsInAir, &ArrowProjectile::IsFinished);
  if (finished == ArrowsInAir.end()) return;
  Cache.Return(**finished);
  ArrowsInAir.erase(finished);
}

void ProjectileManager::EveryFrame() {
  for (ArrowProjectile* arrow : ArrowsInAir) arrow->Update();
}

void ProjectileManager::SpawnArrow(Agent& attacker, const Vec3& position, const Vec3& direction, float speed,
                                   float damage) {
  ArrowProjectile* arrow = Cache.Get();
  if (!arrow) return;
  arrow->Init(attacker, position, direction, speed, damage);
  ArrowsInAir.push_back(arrow);
}

}  // namespace fb
