/*
 * Carries out a melee attack in three stages: turn and close in on the target, play the clip and
 * strike, then wait for the clip to finish. Start chooses the attack data and rolls critical hit
 * and knockdown once, so every strike of a skill shares them. From then on Update follows State,
 * while the owner's flags m_CheckAttacking and m_EndAttacking say when to strike and when the
 * attack has ended.
 */
#include "characters/states/anim_state_attack_melee.h"

#include "ai/agent.h"
#include "characters/mathfx.h"
#include "characters/sets/anim_set.h"
#include "game/camera/camera_behaviour.h"
#include "game/mission.h"
#include "game/zones/game_zone_baze.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "ui/overlay/gui_manager.h"
#include "ui/play/skill_countdown.h"
#include "ui/play/ui_controll_character.h"

namespace fb {
namespace {

/// Degrees and units a second.
constexpr float kTurnSpeed = 720, kApproachSpeed = 20;
/// The approach waits until no more than these degrees are left to turn.
constexpr float kWidestTurnInApproach = 20;
/// The approach ends this far inside the weapon's range: at its very edge, rounding would decide the hit.
constexpr float kReachMargin = 0.15f;
/// Seconds from the start of a skill to its first hit, and between its hits.
constexpr float kSkillWindUp = 0.75f, kSkillHitInterval = 0.35f;
constexpr int kKnockdownPercent = 4;

/// The second button set orders skills without a skill button.
void ConfirmSkill() {
  // Without a last skill button there is nothing to confirm.
  if (const auto button = UIControllCharacter::Instance()->m_lastSkill) button->ProcessSkill();
}

void SlowDownForCriticalHit() {
  CameraBehaviour& camera = *CameraBehaviour::Instance;
  camera.InterpolateTimeScale(0.25f, 0.5f);
  camera.InterpolateFov(25, 0.5f);
  camera.CallLater("InterpolateScaleFovBack", 0.7f);
}

}  // namespace

void AnimStateAttackMelee::OnActivate(AgentAction* action) {
  // Saved before the base class starts the attack, so that leaving or replacing it can put the
  // range back.
  usualWeaponRange_ = Board.WeaponRange;
  AnimState::OnActivate(action);
}

void AnimStateAttackMelee::OnDeactivate() {
  Complete(Action);
  Board.WeaponRange = usualWeaponRange_;
  if (Owner.IsPlayer()) LeaveAsPlayer();
}

void AnimStateAttackMelee::LeaveAsPlayer() {
  UIControllCharacter::Instance()->m_WaitDoStatus = false;
  if (!std::exchange(Owner.m_Skilled, false)) return;
  Board.Invulnerable = false;
  if (Owner.Audio->IsPlaying()) Owner.Audio->Stop();
}

bool AnimStateAttackMelee::HandleNewAction(AgentAction& action) {
  if (!As<AgentActionAttack>(action)) return false;
  // The old action is marked as done before it is replaced. The range is restored first as well,
  // because Replace runs Start, and Aim reads the range there.
  Action->AttackPhaseDone = true;
  Board.WeaponRange = usualWeaponRange_;
  return Replace(action);
}

void AnimStateAttackMelee::Start() {
  State = E_State::E_PREPARING;
  Board.MotionType = E_MotionType::Attack;
  Action->AttackPhaseDone = Action->Hit = false;
  // An action may bring its own attack; only one without it gets the set's choice.
  if (!Action->Data) Action->Data = Set().GetFirstAttackAnim(Board.WeaponSelected, Action->AttackType);
  // Ends the state at once. This holds because both OnActivate and Replace clear the finished flag
  // before they get here.
  if (!Action->Data) return Release();
  AnimAttackData = Action->Data;
  Owner.m_Skilled = AnimAttackData->m_IsSkill;
  if (Owner.m_Skilled) ConfirmSkill();
  NoHitTimer = Time::SinceLevelLoad() + kSkillWindUp;
  // Flags left from an earlier attack would otherwise trigger a strike at the start of this one.
  Owner.m_EndCheckSkill = Owner.m_CheckAttacking = false;
  Aim();
  Critical = RollCritical();
  if (Owner.m_Skilled) Owner.PlaySoundSkill();
  Knockdown = Random::Int(0, 100) < kKnockdownPercent;
}

void AnimStateAttackMelee::Aim() {
  const Agent* target = Action->Target.Get();
  const Vec3 direction = target ? DirectionTo(*target) : Action->AttackDir;
  const Vec3 position = Transform.Position();
  const float reach = Board.WeaponRange - kReachMargin;
  const bool inReach = !target || Distance(target->Position(), position) < reach;
  // With a range of 2 the reach is 1.85, so a target 5 units away means an approach of 3.15 units,
  // about 0.16 seconds at 20 units a second. Without a target, or with one in reach, the character
  // stays where it is.
  const Vec3 stand = inReach ? position : target->Position() - direction * reach;
  BeginTurn(direction, kTurnSpeed);
  BeginSlide(stand, Distance(stand, position) / kApproachSpeed);
}

bool AnimStateAttackMelee::RollCritical() const {
  const Agent* target = Action->Target.Get();
  // The random draw comes last and is made only when all other conditions hold. A modificator of
  // 55 wins about half the time, and 0 never does, since the comparison is strict.
  return Owner.IsPlayer() && AnimAttackData->HitCriticalType != E_CriticalHitType::None && target &&
         target->BlackBoard.CriticalAllowed && !target->IsBlocking() && !target->IsInvulnerable() &&
         !target->IsKnockedDown() &&
         AnimAttackData->CriticalModificator > static_cast<float>(Random::Int(0, 110));
}

void AnimStateAttackMelee::Update() {
  switch (State) {
    case E_State::E_PREPARING: return Prepare();
    case E_State::E_ATTACKING: return Owner.m_Skilled ? StepSkill() : StepBlow();
    case E_State::E_FINISHED: return Finish();
  }
}

void AnimStateAttackMelee::Prepare() {
  StepTurn();
  // The approach overlaps the end of the turn: in a turn of 90 degrees it starts once 70 are done.
  if (RotationOk || TurnLeft() <= kWidestTurnInApproach) StepSlide(Mathfx::Hermite);
  // A blocked approach counts as over too, so the blow is then played from wherever the character
  // stopped.
  if (RotationOk && PositionOK) PlayAnim();
}

void AnimStateAttackMelee::PlayAnim() {
  // The member AnimAttackData hides the type of that name, hence the namespace.
  const fb::AnimAttackData& data = *AnimAttackData;
  const float now = Time::SinceLevelLoad(), length = CrossFade(data.AnimName, 0.2f);
  State = E_State::E_ATTACKING;
  HitTime = now + data.HitTime;
  BeginSlide(Transform.Position() + Transform.Forward() * data.MoveDistance,
             data.AttackMoveEndTime - data.AttackMoveStartTime);
  // A negative clock delays the slide. With a start time of 0.3 and an end time of 0.7 it waits
  // 0.3 seconds and then moves for 0.4.
  CurrentMoveTime = -data.AttackMoveStartTime;
  Owner.m_EndAttacking = false;
  // The last attack of a combo runs for 90 percent of its clip, 1.35 of 1.5 seconds; others stop
  // at their own end time.
  AttackPhaseTime = now + (data.LastAttackInCombo ? 0.9f * length : data.AttackEndTime);
  if (Critical && Action->Target && Action->Target->IsAlive()) SlowDownForCriticalHit();
}

void AnimStateAttackMelee::StepSkill() {
  const float now = Time::SinceLevelLoad();
  if (Owner.m_EndAttacking) EndAttackPhase();
  // The timer was set in Start, so turning and closing in count towards the wind-up. Strikes can
  // come at 0.75, 1.10 and 1.45 seconds at the earliest.
  if (!Owner.m_CheckAttacking || Owner.m_EndCheckSkill || NoHitTimer >= now) return;
  // Moved on before the tests below, so a strike that they turn down still uses up its interval.
  NoHitTimer = now + kSkillHitInterval;
  Log::Info("{}", Action->Hit);
  if (Action->Hit || HitTime > now) return;
  Log::Info("Dmage roi");
  if (AnimAttackData->FullCombo) GuiManager::Instance->ShowComboMessage(AnimAttackData->ComboIndex);
  Log::Info("{}", Action->Target ? std::string_view(Action->Target->Object().name) : "no target");
  Strike();
}

void AnimStateAttackMelee::StepBlow() {
  // A player's blow ends on the owner's flag, anyone else's on the clock set in PlayAnim.
  if (Owner.IsPlayer() ? Owner.m_EndAttacking : AttackPhaseTime < Time::SinceLevelLoad()) EndAttackPhase();
  if (!Owner.IsPlayer()) Lunge();
  // Reading the flag also clears it, so each time it is raised gives one strike.
  if (std::exchange(Owner.m_CheckAttacking, false)) Strike();
}

void AnimStateAttackMelee::Lunge() {
  Log::Info("{}", Transform.name);
  // Only the clock runs until it passes zero; stepping the slide earlier would feed the curve a
  // negative share.
  if (CurrentMoveTime + Time::Delta() <= 0) {
    CurrentMoveTime += Time::Delta();
  } else {
    StepSlide(Mathfx::Hermite);
  }
}

void AnimStateAttackMelee::Strike() {
  GameZoneBaze& zone = *Mission::Instance->CurrentGameZone;
  // Breakable objects are hit whether or not the attack has a target.
  zone.BreakBreakableObjects(Owner);
  zone.DoMeleeDamage(Owner, Action->Target, Board.WeaponSelected, *AnimAttackData, Critical, Knockdown);
}

void AnimStateAttackMelee::EndAttackPhase() {
  Action->AttackPhaseDone = true;
  State = E_State::E_FINISHED;
}

void AnimStateAttackMelee::Finish() {
  // A blow that ended by the clock can get here before the flag is raised, so the state lingers
  // until it is.
  if (!Owner.m_EndAttacking) return;
  Release();
  if (std::exchange(Owner.m_Skilled, false)) UIControllCharacter::Instance()->m_WaitDoStatus = false;
}

}  // namespace fb
