// How a zone resolves blows, and what it can tell about its enemies.
#include <algorithm>

#include "ai/agent.h"
#include "characters/anim_attack_data.h"
#include "characters/mathfx.h"
#include "characters/player/component_player.h"
#include "game/game.h"
#include "game/zones/game_zone_baze.h"
#include "platform/math/random.h"
#include "platform/physics/character_controller.h"

namespace fb {
namespace {

/// Closer than this, a blow lands whatever the angle.
constexpr float kPointBlank = 0.5f;

/// One blow of the player, on its way through the enemies.
class Swing {
 public:
  // Place and facing are copied here, so all enemies are judged from where the blow began,
  // although the sweep takes several frames. The attacker and the attack data are only referenced
  // and must outlive it.
  Swing(Agent& attacker, Ref<Agent> mainTarget, E_WeaponType byWeapon, const AnimAttackData& data,
        bool critical, bool knockdown)
      : attacker_(attacker),
        mainTarget_(mainTarget),
        byWeapon_(byWeapon),
        data_(data),
        critical_(critical),
        knockdown_(knockdown),
        center_(attacker.Position()),
        attackerDir_(attacker.Forward()) {}

  /// True when it has struck the enemy, and not just pushed it or glanced off.
  bool Meet(Agent& enemy) {
    if (!enemy.IsAlive() || !enemy.IsEnabled() || enemy.IsKnockedDown()) return false;
    if (GlancesOff(enemy)) {
      enemy.ReceiveHitCompletelyBlocked(attacker_);
      block_ = true;
      return false;
    }
    const Vec3 direction = Normalized(enemy.Position() - center_);
    const float distance = Distance(enemy.Position(), center_), range = attacker_.BlackBoard.WeaponRange;
    // HitAngle counts to either side of the facing, so 45 covers an arc of 90 degrees.
    const bool lands =
        distance <= range && (distance <= kPointBlank || Angle(attackerDir_, direction) <= data_.HitAngle);
    if (lands) {
      // The push weakens with distance. With a range of 2 and a HitMomentum of 0.5, an enemy 1
      // unit away gets 1 - 0.5 + 0.5 = 1, one at the very edge 0.5.
      Strike(enemy, direction * (1 - distance / range + data_.HitMomentum));
    } else if (data_.UseImpuls && distance < 1.4f * range) {
      enemy.ReceiveImpuls(attacker_, direction * data_.HitMomentum);
    }
    return lands;
  }

  void PlaySound() const {
    // One sound stands for the whole sweep, and the order ranks them: a knockdown drowns a block,
    // and a block drowns a hit.
    if (knock_) return attacker_.SoundPlayKnockdown();
    if (block_) return attacker_.SoundPlayBlockHit();
    hit_ ? attacker_.SoundPlayHit() : attacker_.SoundPlayMiss();
  }

 private:
  // The angle is between the two facings. Struck from behind, both look the same way and it is
  // near 0; face to face it is near 180, and the blow glances off.
  bool GlancesOff(const Agent& enemy) const {
    return enemy.IsInvulnerable() ||
           (enemy.BlackBoard.DamageOnlyFromBack && Angle(attackerDir_, enemy.Forward()) > 80);
  }

  // The order of the cases is the rule: a block beats a critical hit, which beats a knockdown. An
  // enemy that can't be knocked down, such as MiniBoss01, takes plain damage instead.
  void Strike(Agent& enemy, const Vec3& knockdownImpuls) {
    if (enemy.IsBlocking()) {
      enemy.ReceiveBlockedHit(attacker_, byWeapon_, data_.HitDamage, data_);
      block_ = true;
    } else if (CutsThrough(enemy)) {
      enemy.ReceiveCriticalHit(attacker_, data_.HitCriticalType, false);
      hit_ = true;
    } else if (knockdown_ && enemy.BlackBoard.KnockDown && enemy.EnemyType != E_EnemyType::MiniBoss01) {
      enemy.ReceiveKnockDown(attacker_, knockdownImpuls);
      knock_ = true;
    } else {
      enemy.ReceiveDamage(attacker_, byWeapon_, data_.HitDamage, data_);
      hit_ = true;
    }
  }

  // The main target is cut through whenever the blow is critical. Bystanders are at risk only from
  // a horizontal cut, at about 30 in 100 each.
  bool CutsThrough(const Agent& enemy) const {
    if (!critical_ || !enemy.BlackBoard.CriticalAllowed) return false;
    return mainTarget_ == &enemy ||
           (data_.HitCriticalType == E_CriticalHitType::Horizontal && Random::Int(0, 100) < 30);
  }

  Agent& attacker_;
  Ref<Agent> mainTarget_;
  E_WeaponType byWeapon_;
  const AnimAttackData& data_;
  bool critical_, knockdown_;
  Vec3 center_, attackerDir_;
  bool hit_ = false, block_ = false, knock_ = false;
};

/// Strikes one enemy a frame; the list may change in between.
Sequence Sweep(const std::vector<Ref<Agent>>& enemies, Swing swing) {
  co_await EndOfFrame();
  // An index checked against the current size stays valid when the list changes during a wait,
  // which an iterator might not. Only struck enemies cost a frame: three hits among ten enemies
  // add three waits.
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    if (swing.Meet(*enemies[i])) co_await EndOfFrame();
  }
  swing.PlaySound();
}

// A rolling target can't be hurt by an enemy's melee blow or by DoDamageToPlayer.
bool IsRolling(const Agent& agent) { return agent.BlackBoard.MotionType == E_MotionType::Roll; }

bool Reaches(const Agent& attacker, const Agent& target, const AnimAttackData& data) {
  if (target.IsInvulnerable() || IsRolling(target)) return false;
  const Vec3 offset = target.Position() - attacker.Position();
  if (SqrLength(offset) >= attacker.BlackBoard.sqrWeaponRange()) return false;
  // The angle is ignored at point blank and for attacks marked with kAnyAngle.
  return Length(offset) < kPointBlank || data.HitAngle == AnimAttackData::kAnyAngle ||
         Angle(attacker.Forward(), offset) < data.HitAngle;
}

// The radius shrinks to the best distance so far. From 5, enemies at 4, 3 and 3.5 bring it to 4
// and then 3, and the last is passed over. The limit itself is outside, the first of two equals
// wins, and null means that nobody was found.
template <class Measure>
Ref<Agent> NearestVisible(const std::vector<Ref<Agent>>& enemies, float radius, Ref<Agent> ignored,
                          Measure distanceOf) {
  Ref<Agent> nearest;
  for (const Ref<Agent>& enemy : enemies) {
    if (enemy == ignored || !enemy->IsAlive() || !enemy->IsVisible()) continue;
    const float distance = distanceOf(enemy->Position());
    if (distance >= radius) continue;
    radius = distance;
    nearest = enemy;
  }
  return nearest;
}

}  // namespace

void GameZoneBaze::DoMeleeDamage(Agent& attacker, Ref<Agent> mainTarget, E_WeaponType byWeapon,
                                 const AnimAttackData& data, bool critical, bool knockdown) {
  Agent& player = Player::Instance->Agent();
  // The player's blow is spread over frames and can strike many. An enemy's is settled at once
  // against a single target, and neither critical nor knockdown has a part in it.
  if (&attacker == &player)
    return Run(Sweep(Enemies, {attacker, mainTarget, byWeapon, data, critical, knockdown}));
  Agent& target = mainTarget ? *mainTarget : player;
  if (!Reaches(attacker, target, data)) return attacker.SoundPlayMiss();
  // Only enemies gain from the hard setting: a blow of 10 becomes 12.
  const float factor = Game::Instance->GameDifficulty == E_GameDifficulty::Hard ? 1.2f : 1;
  target.ReceiveDamage(attacker, byWeapon, data.HitDamage * factor, data);
  attacker.SoundPlayHit();
}

// Goes by distance alone, so the attacker's facing does not matter.
void GameZoneBaze::DoDamageToPlayer(Agent& attacker, const AnimAttackData& data, float distance) {
  Agent& player = Player::Instance->Agent();
  if (IsRolling(player) || Distance(attacker.Position(), player.Position()) >= distance) return;
  player.ReceiveDamage(attacker, E_WeaponType::Body, data.HitDamage, data);
  attacker.SoundPlayHit();
}

void GameZoneBaze::EnemiesRecvImpuls(Agent& attacker, float angle, float range, float impuls) {
  // Measured from the front of the attacker's body instead of its middle, which also shifts the
  // cone forwards.
  const Vec3 center = attacker.Position() + attacker.Forward() * attacker.CharacterController->radius;
  bool pushed = false;
  for (const Ref<Agent>& enemy : Enemies) {
    if (enemy == &attacker || !enemy->IsAlive() || !enemy->IsEnabled()) continue;
    if (enemy->BlackBoard.MotionType == E_MotionType::Knockdown) continue;
    const Vec3 offset = enemy->Position() - center;
    if (Length(offset) > range || Angle(attacker.Forward(), offset) > angle) continue;
    enemy->ReceiveImpuls(attacker, Normalized(offset) * impuls);
    pushed = true;
  }
  if (pushed) attacker.SoundPlayHit();
}

Ref<Agent> GameZoneBaze::GetNearestAliveEnemy(Agent& agent, E_Direction direction, float maxRadius) const {
  using enum E_Direction;
  if (direction > Right) return nullptr;
  const Vec3 axis = direction == Forward || direction == Backward ? agent.Forward() : agent.Right();
  const Vec3 way = direction == Forward || direction == Right ? axis : -axis;
  // Only this stretch counts: along the whole line, two enemies would each wait for the other for ever.
  return NearestVisible(Enemies, maxRadius, &agent, [&](const Vec3& point) {
    // The distance is to the nearest point between 1 and 3 units along the way. An enemy 5 units
    // straight ahead is 2 from that stretch, and so is one 1 unit behind.
    return Distance(point,
                    agent.Position() + way * std::clamp(Dot(point - agent.Position(), way), 1.0f, 3.0f));
  });
}

Ref<Agent> GameZoneBaze::GetNearestAliveEnemy(const Vec3& start, const Vec3& end, float radius,
                                              Ref<Agent> ignoreAgent) const {
  return NearestVisible(Enemies, radius, ignoreAgent, [&](const Vec3& point) {
    return Mathfx::DistanceFromPointToVector(start, end, point);
  });
}

// Unlike the searches above, this also counts enemies that are not visible. An empty zone gives
// false.
bool GameZoneBaze::IsEnemyInRange(const Vec3& center, float maxLen) const {
  return std::ranges::any_of(Enemies, [&](const Ref<Agent>& enemy) {
    return enemy->IsAlive() && Distance(enemy->Position(), center) < maxLen;
  });
}

}  // namespace fb
