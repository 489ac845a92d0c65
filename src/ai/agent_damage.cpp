// How an agent takes hits, and what its death pays.
#include <algorithm>

#include "ai/agent.h"
#include "characters/anim_attack_data.h"
#include "characters/effects/combat_effects_manager.h"
#include "characters/player/component_player.h"
#include "game/camera/camera_behaviour.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/pooling_manager.h"
#include "game/progression/data_character_ingame.h"
#include "game/staging/mini_boss_logic.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/random.h"
#include "ui/menus/currencies.h"
#include "ui/play/health_boss_ui.h"
#include "ui/sprites/sprite_effects_manager.h"

namespace fb {
namespace {

// How long a corpse stays.
constexpr float kSecondsAfterBlow = 10;
// Used by both ReceiveRangeDamage and ReceiveEnviromentDamage.
constexpr float kSecondsAfterArrowOrTrap = 15;

/// On Easy.
constexpr float kDealtFactor = 1.2f;
constexpr float kTakenFactor = 0.8f;

// Gives the factor on Easy and 1 on the other difficulties, so callers can multiply without a
// test. A blow of 50 by the player becomes 60 on Easy, and one of 50 against the player becomes
// 40.
float OnEasy(float factor) { return Game::Instance->GameDifficulty == E_GameDifficulty::Easy ? factor : 1; }

// The running count also raises the experience that PayExperience grants.
void CountHit() { Game::Instance->SetHits(Game::Instance->Hits() + 1); }

void ShowNumber(const Agent& at, float value, TypetextFloat kind) {
  PoolingManager::Instance()->PoolingDamageText(at.Position(), kNoRotation, value, kind);
}

CombatEffectsManager& Effects() { return *CombatEffectsManager::Instance; }

// A horizontal hit has three outcomes, any other type two. A draw of 40 gives Beheaded for a
// horizontal hit and SliceLeftRight otherwise.
E_DeadBodyType DrawCut(E_CriticalHitType type) {
  using enum E_DeadBodyType;
  const int draw = Random::Int(0, 100);
  if (type == E_CriticalHitType::Horizontal) return draw < 33 ? Legs : draw < 66 ? Beheaded : HalfBody;
  return draw < 50 ? SliceLeftRight : SliceFrontBack;
}

}  // namespace

// Armour comes off before the difficulty factor: 30 damage against 10 armour leaves 20, which the
// player's blow on Easy turns into 24. The dead are skipped before Avoids is asked, so no dodge is
// drawn or shown for them.
void Agent::ReceiveDamage(Agent& attacker, E_WeaponType byWeapon, float damage, const AnimAttackData& data) {
  damage = AfterArmor(damage);
  if (!IsAlive() || Avoids(damage)) return;
  if (attacker.IsPlayer()) {
    CountHit();
    damage *= OnEasy(kDealtFactor);
  }
  if (IsPlayer()) damage *= OnEasy(kTakenFactor);
  NoteHit(&attacker, byWeapon, E_DamageType::Front, attacker.Forward() * data.HitMomentum);
  // Must come before Wound, which lowers the health compared here. A blow that is about to kill is
  // not counted.
  if (damage < BlackBoard.Health()) CountMiniBossHit();
  Wound(damage, kSecondsAfterBlow);
  if (IsAlive() && !IsPlayer()) ShowNumber(*this, damage, TypetextFloat::Damage);
  // The agent was alive on entry, so this pays once, for the blow that killed it.
  if (!IsAlive() && attacker.IsPlayer()) PayKillRewards();
  Bleed(-attacker.Forward());
}

// Three outcomes: a block that holds, a block broken from the front, which costs no health, and a
// hit from outside the front, which does.
void Agent::ReceiveBlockedHit(Agent& attacker, E_WeaponType byWeapon, float damage,
                              const AnimAttackData& data) {
  // The two forward vectors point against each other when the agents face one another, so the
  // product is near -1 then. The limit of -0.1 demands an angle of roughly 96 degrees or more
  // between them.
  const bool fromFront = Dot(attacker.Forward(), Forward()) <= -0.1f;
  const bool holds = fromFront && !data.BreakBlock;
  // Passing the board's own impulse leaves it as it was.
  NoteHit(&attacker, byWeapon, holds ? E_DamageType::Front : E_DamageType::BreakBlock, BlackBoard.Impuls);
  WorldState.SetEvent(E_EventTypes::HitBlocked);
  if (holds) return Deflect(attacker);
  if (fromFront) {
    if (attacker.IsPlayer()) ++Game::Instance->NumberOfBreakBlocks;
    return Effects().PlayBlockBreakEffect(Position(), -attacker.Forward());
  }
  // A hit past the block cannot kill: with 5 health left, 20 damage leaves 1.
  BlackBoard.SetHealth(std::max(1.0f, BlackBoard.Health() - AfterArmor(damage)));
  Bleed(-attacker.Forward());
  SpriteEffectsManager::Instance->CreateBlood(Object());
}

void Agent::ReceiveHitCompletelyBlocked(Agent& attacker) {
  Deflect(attacker);
  BlackBoard.Berserk += BlackBoard.BerserkBlockModificator;
  BlackBoard.Rage += BlackBoard.RageBlockModificator;
}

// Reports a hit without taking health: the push reaches the board, the memory and the world state,
// but Wound is not called.
void Agent::ReceiveImpuls(Agent& attacker, const Vec3& impuls) {
  NoteHit(&attacker, E_WeaponType::None, E_DamageType::Front, impuls);
  RememberHit();
  WorldState.SetEvent(E_EventTypes::Hit);
}

void Agent::ReceiveKnockDown(Agent& attacker, const Vec3& impuls) {
  if (!IsAlive() || !BlackBoard.KnockDown) return;
  if (attacker.IsPlayer()) {
    CountHit();
    ++Game::Instance->NumberOfKnockdowns;
  }
  // A knockdown takes no health itself, so the number shown for an avoided one is 0.
  if (Avoids(0)) return;
  BlackBoard.Attacker = &attacker;
  BlackBoard.Impuls = impuls;
  WorldState.SetEvent(E_EventTypes::Knockdown);
  Effects().PlayKnockdownEffect(Position(), -attacker.Forward());
}

// Kills outright, without Wound, so neither the Died event nor the corpse timer is involved. The
// dead body takes the agent's place, and the agent is handed back last because the steps before
// still read it.
void Agent::ReceiveCriticalHit(Agent& attacker, E_CriticalHitType type, bool /*effectOnly*/) {
  PayCriticalRewards(attacker);
  BlackBoard.SetStop(true);
  BlackBoard.SetHealth(0);
  Log::Info("{}", EnumName(type));
  Mission::Instance->GetDeadBody(*this, DrawCut(type));
  Effects().PlayCriticalEffect(Position(), -attacker.Forward());
  Mission::Instance->ReturnHuman(Object());
}

// Avoids is not consulted, so the player cannot dodge an arrow by chance. Armour is subtracted
// first: 30 damage against 10 armour gives 20, and 16 on Easy.
void Agent::ReceiveRangeDamage(Ref<Agent> attacker, float damage, const Vec3& impuls) {
  NoteHit(attacker, E_WeaponType::Bow, E_DamageType::Front, impuls);
  Wound(AfterArmor(damage) * OnEasy(kTakenFactor), kSecondsAfterArrowOrTrap);
  Bleed(impuls);
}

// Neither armour nor difficulty softens this damage, and there is no attacker to note.
void Agent::ReceiveEnviromentDamage(float damage, const Vec3& impuls) {
  NoteHit(nullptr, E_WeaponType::None, E_DamageType::Enviroment, impuls);
  Wound(damage, kSecondsAfterArrowOrTrap);
  if (IsPlayer()) {
    CameraBehaviour::Instance->PlayCameraAnim("shakeCombo3", false, false);
    // Kept in a variable so that the clip logged is the one played.
    const Asset<AudioClip> cry = DamgedSound();
    Log::Info("{}", cry ? std::string_view(cry->Name()) : "null");
    SoundPlay(cry);
  }
  Bleed(impuls);
}

// Leaves a corpse but raises no event and pays no reward. The check keeps a second call from
// starting another fade.
void Agent::LoseAllHealth() {
  if (!IsAlive()) return;
  BlackBoard.SetHealth(0);
  LeaveCorpse(kSecondsAfterBlow);
}

void Agent::SpawnBlood() { SpriteEffectsManager::Instance->CreateBloodSlatter(Object(), 1, 3); }

// Armour above the damage gives 0, as a negative result would heal.
float Agent::AfterArmor(float damage) const { return std::max(0.0f, damage - BlackBoard.m_Armor); }

// Only the player can avoid. With a chance of 20 a draw of 19 avoids the hit and a draw of 20 does
// not; a chance of 0 never succeeds.
bool Agent::Avoids(float shownDamage) {
  if (!IsPlayer()) return false;
  const float chance = DataCharacterIngame::Instance()->m_DataCurrentCharacater.m_Avoid;
  if (chance <= static_cast<float>(Random::Int(0, 100))) return false;
  ShowNumber(*this, shownDamage, TypetextFloat::Avoid);
  return true;
}

void Agent::Deflect(const Agent& attacker) {
  if (attacker.IsPlayer()) ++Game::Instance->NumberOfBlockedHits;
  Effects().PlayBlockHitEffect(ChestPosition(), -attacker.Forward());
}

void Agent::NoteHit(Ref<Agent> attacker, E_WeaponType weapon, E_DamageType type, const Vec3& impuls) {
  BlackBoard.Attacker = attacker;
  BlackBoard.AttackerWeapon = weapon;
  BlackBoard.DamageType = type;
  BlackBoard.Impuls = impuls;
}

void Agent::RememberHit() {
  Fact& fact = FactsFactory::Create(Fact::E_FactType::E_EVENT);
  fact.Belief = 1;
  fact.SetEventType(E_EventTypes::Hit);
  Memory.AddFact(fact);
}

// Health is written first, since the bar, the choice between Hit and Died and the corpse all
// depend on the new value. It stops at 0.
void Agent::Wound(float damage, float corpseSeconds) {
  BlackBoard.SetHealth(std::max(0.0f, BlackBoard.Health() - damage));
  if (m_HPBoss) m_HPBoss->UpdateBarHP();
  RememberHit();
  WorldState.SetEvent(IsAlive() ? E_EventTypes::Hit : E_EventTypes::Died);
  if (!IsAlive()) return LeaveCorpse(corpseSeconds);
  SpriteEffectsManager::Instance->CreateBlood(Object());
}

void Agent::LeaveCorpse(float seconds) {
  // The player has no cache to go back to, and stays down until the replay.
  if (TransparentMaterial && !IsPlayer()) Run(Fadeout(seconds));
}

void Agent::CountMiniBossHit() {
  if (EnemyType != E_EnemyType::MiniBoss01) return;
  // Looked up on the first counted hit and kept for the later ones.
  if (!LogicMiniboss) LogicMiniboss = Object().Get<MiniBossLogic>();
  LogicMiniboss->Checkhit();
}

void Agent::Bleed(const Vec3& direction) { Effects().PlayBloodEffect(Position() + kUp, direction); }

// Rewards

void Agent::PayKillRewards() {
  Currencies::Instance()->AddGold(GOLD);
  ShowNumber(*this, static_cast<float>(GOLD), TypetextFloat::Gold);
  // The gold is credited at once, the gems half a second later.
  Run(DelaySpawnGem(0.5f, Gem));
  PayExperience(1);
}

// Gold and gems are paid whoever the attacker is; hits, experience and the second gold need the
// player. With GOLD at 10 the player's critical brings 20.
void Agent::PayCriticalRewards(const Agent& attacker) {
  Currencies::Instance()->AddGold(GOLD);
  Currencies::Instance()->AddGem(Gem);
  ShowNumber(*this, 1, TypetextFloat::Crit);
  if (!attacker.IsPlayer()) return;
  // Counted before PayExperience so that this hit is part of the multiplier.
  CountHit();
  // The player's own critical pays the gold twice.
  Currencies::Instance()->AddGold(GOLD);
  PayExperience(1.5f);
  ++Game::Instance->NumberOfCriticals;
}

// The score grows by the plain Experience, while the player's share carries a multiplier. A kill
// after 10 hits passes 10 * 0.1 + 1 = 2.
void Agent::PayExperience(float baseModifier) {
  Game::Instance->Score += Experience;
  Player::Instance->AddExperience(Experience,
                                  static_cast<float>(Game::Instance->Hits()) * 0.1f + baseModifier);
}

Sequence Agent::DelaySpawnGem(float delay, int gems) {
  co_await Seconds(delay);
  ShowNumber(*this, static_cast<float>(gems), TypetextFloat::Gem);
  Currencies::Instance()->AddGem(gems);
}

}  // namespace fb
