/*
 * Runs three special attacks: a bow shot, a rolling charge and a homing spin. Start sets timers in
 * level time, Update compares them with the clock, and OnDeactivate completes the action. The bow
 * hands its damage to an arrow, while roll and spin ask the current zone to hurt the player at
 * intervals. Both of these borrow a visual effect from the effects manager and must give it back
 * however the state ends.
 */
#include "characters/states/special_attack_states.h"

#include "ai/agent.h"
#include "characters/effects/projectile_manager.h"
#include "characters/mathfx.h"
#include "characters/player/component_player.h"
#include "characters/sets/anim_set.h"
#include "game/mission.h"
#include "game/zones/game_zone_baze.h"
#include "platform/animation/animator.h"

namespace fb {
namespace {

// Units a second.
constexpr float kArrowSpeed = 15;
constexpr float kRollSpeed = 15;
constexpr float kWhirlSpeed = 2;

constexpr float kRollReach = 1.5f;
// Seconds between hits.
constexpr float kRollHitInterval = 0.2f;
constexpr float kWhirlHitInterval = 0.75f;

// Looked up at each call, so a blow goes to the zone that is current at that moment.
GameZoneBaze& Zone() { return *Mission::Instance->CurrentGameZone; }

}  // namespace

void AnimStateAttackBow::Start() {
  if (!Action->Data) Action->Data = Set().GetFirstAttackAnim(Board.WeaponSelected, Action->AttackType);
  const AnimAttackData& data = *Action->Data;
  Action->AttackPhaseDone = Action->Hit = false;
  BeginTurn(Action->AttackDir, 1040);
  // Lasts for the clip or until AttackEndTime, whichever is longer.
  EndOfStateTime = Time::SinceLevelLoad() + std::max(CrossFade(data.AnimName, 0.1f), data.AttackEndTime);
  FireTime = Time::SinceLevelLoad() + data.HitTime;
  Board.MotionType = E_MotionType::Attack;
}

void AnimStateAttackBow::OnDeactivate() {
  // A shot that ends as the game is paused must not set it going again.
  if (Time::Scale() > 0) Time::SetScale(1);
  Complete(Action);
}

void AnimStateAttackBow::Update() {
  Track(Action->Target.Get());
  // Hit doubles as the latch that keeps it to one arrow. The shot is tested before the end of the
  // phase, so one that falls due in the last frame still leaves.
  if (!Action->Hit && FireTime <= Time::SinceLevelLoad()) Shoot();
  if (IsPhaseOver()) Release();
}

void AnimStateAttackBow::Shoot() {
  Action->Hit = true;
  ProjectileManager::Instance->SpawnArrow(Owner, Transform.Position() + kUp * 1.5f, Transform.Forward(),
                                          kArrowSpeed, Action->Data->HitDamage);
  Owner.SoundPlayHit();
}

void AnimStateAttackRoll::Start() {
  State = E_State::Prepare;
  PlayPhase("attackRollStart", 0.4f, 0.95f);
  Board.MotionType = E_MotionType::None;
  // Zero lies in the past, so the first frame of rolling can already hurt.
  NoHitTimer = 0;
  RotationOk = true;
  Owner.SoundPlay(Owner.RollSounds.at(0));
}

void AnimStateAttackRoll::OnDeactivate() {
  Complete(Action);
  // Covers an interruption in the middle of the roll. After a normal end StandUp has already
  // returned the effect, and this call does nothing.
  ReturnEffect();
}

void AnimStateAttackRoll::Update() {
  if (State == E_State::Prepare) return Prepare();
  // This phase has no time limit: only a failed Move leads on to End.
  if (State == E_State::Roll) return Roll();
  if (IsPhaseOver()) Release();
}

void AnimStateAttackRoll::Prepare() {
  Track(Action->Target.Get());
  if (!IsPhaseOver()) return;
  State = E_State::Roll;
  CrossFade("attackRollLoop", 0.1f);
  Board.MotionType = E_MotionType::Roll;
  Effect = &CombatEffectsManager::Instance->PlayRollEffect(Transform);
}

void AnimStateAttackRoll::Roll() {
  Zone().EnemiesRecvImpuls(Owner, 45, 2.5f, 2);
  const bool stopped = !Move(Transform.Forward() * kRollSpeed * Time::Delta());
  // Running into something strikes at once, even within the interval. Otherwise a test at 3.0 s
  // allows the next after 3.2 s, whether or not the player was in reach. The roll covers 15 * 0.2
  // = 3 units in between, just the width of a circle of radius kRollReach.
  if (stopped || NoHitTimer < Time::SinceLevelLoad()) {
    Zone().DoDamageToPlayer(Owner, *Action->Data, kRollReach);
    NoHitTimer = Time::SinceLevelLoad() + kRollHitInterval;
  }
  if (stopped) StandUp();
}

void AnimStateAttackRoll::StandUp() {
  State = E_State::End;
  PlayPhase("attackRollEnd", 0.1f, 0.95f);
  ReturnEffect();
  Owner.SoundPlay(Owner.RollSounds.at(2));
}

void AnimStateAttackRoll::ReturnEffect() {
  // The pointer is cleared as it is handed over, so a second call cannot return the same effect
  // twice.
  if (Effect) CombatEffectsManager::Instance->ReturnRolllEffect(*std::exchange(Effect, nullptr));
}

void AnimStateAttackWhirl::Start() {
  const float now = Time::SinceLevelLoad(), length = PlayPhase(Action->Data->AnimName, 0.2f, 0.9f);
  MoveOk = true;
  Board.MotionType = E_MotionType::Walk;
  NoHitTimer = now + kWhirlHitInterval;
  Owner.PlayLoopSound(Owner.BerserkSound(), 1, length - 1, 0.5f, 0.9f);
  // The effect shows from one second after the start to one second before the end: for a length of
  // 4 s, from 1 s to 3 s. At 2 s or less it never appears.
  TimeToStartEffect = now + 1;
  TimeToEndEffect = now + length - 1;
}

void AnimStateAttackWhirl::OnDeactivate() {
  Complete(Action);
  // Charge builds this speed up on the shared board, so it would otherwise carry over into the
  // next state.
  Board.Speed = 0;
  ReturnEffect();
}

void AnimStateAttackWhirl::Update() {
  const float now = Time::SinceLevelLoad();
  // Set anew each frame, because the player moves on while the turn is under way.
  BeginSmoothTurn(DirectionTo(Player::Instance->Owner->Position()));
  StepSmoothTurn(Board.RotationSmoothInMove, Slerp);
  const ClipState& clip = AnimEngine.State(Action->Data->AnimName);
  // The first tenth of the clip is spent on the spot. After one failed Move, MoveOk stays false
  // and Charge, which also deals the damage, is not called again.
  if (MoveOk && clip.time > 0.1f * clip.Length()) Charge();
  if (!Effect && now > TimeToStartEffect && now < TimeToEndEffect)
    Effect = &CombatEffectsManager::Instance->PlayWhirlEffect(Transform);
  if (now > TimeToEndEffect) ReturnEffect();
  if (IsPhaseOver()) Release();
}

void AnimStateAttackWhirl::Charge() {
  Board.Speed = Mathfx::Hermite(Board.Speed, kWhirlSpeed, Board.SpeedSmooth * Time::Delta());
  Board.MoveDir = Transform.Forward();
  MoveOk = Move(Board.MoveDir * Board.Speed * Time::Delta());
  if (NoHitTimer >= Time::SinceLevelLoad()) return;
  Zone().DoDamageToPlayer(Owner, *Action->Data, Board.WeaponRange);
  NoHitTimer = Time::SinceLevelLoad() + kWhirlHitInterval;
}

void AnimStateAttackWhirl::ReturnEffect() {
  if (Effect) CombatEffectsManager::Instance->ReturnWhirlEffect(*std::exchange(Effect, nullptr));
}

}  // namespace fb
