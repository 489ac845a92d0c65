/*
 * Runs a character from creation through play to its return to the cache. WhenCreated finds the
 * components, builds the goal manager and loads the stats. Activate then resets the character,
 * places it on the ground and fades it in. While it is in play, enemies think in physics steps and
 * the player after each frame, both through UpdateAgent, which does nothing while
 * BlackBoard.DontUpdate is set. Planning, fades and resets share the blackboard and the world
 * state, and a reset empties both before the initial values are written again.
 */
#include "ai/agent.h"

#include <algorithm>
#include <utility>

#include "ai/goap_factories.h"
#include "ai/goap_manager.h"
#include "ai/ground.h"
#include "characters/effects/combat_effects_manager.h"
#include "characters/sets/anim_set_player.h"
#include "game/game.h"
#include "game/mission.h"
#include "game/progression/data_character_ingame.h"
#include "game/progression/tables.h"
#include "game/staging/mini_boss_logic.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/content_check.h"
#include "ui/play/health_boss_ui.h"
#include "ui/sprites/sprite_effects_manager.h"
#include "ui/sprites/sprite_game_ui.h"

namespace fb {
namespace {

using enum E_PropKey;

/// Alpha a second.
constexpr float kFadeSpeed = 4;

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the goal
// manager and the actions, and a unique_ptr needs the complete type to delete them.
Agent::Agent() = default;
Agent::~Agent() = default;

void Agent::Describe(Description& d) {
  d.Field("BlackBoard", BlackBoard);
  d.Field("ISEnemy", ISEnemy);
  d.Field("EnemyType", EnemyType);
  d.Field("m_Enemydata", m_Enemydata);
  d.Field("Experience", Experience);
  d.Field("GOLD", GOLD);
  d.Field("Gem", Gem);
  d.Field("m_listMeshEnemy", m_listMeshEnemy);
  d.Field("TransparentMaterial", TransparentMaterial);
  d.Field("DiffuseMaterial", DiffuseMaterial);
  d.Field("m_HealingEffect", m_HealingEffect);
  d.Field("LogicMiniboss", LogicMiniboss);
  d.Field("m_HPBoss", m_HPBoss);
  DescribeSounds(d);
  d.Method("Activate", this, &Agent::Activate);
  d.Method("Deactivate", this, &Agent::Deactivate);
  d.Method("SpawnBlood", this, &Agent::SpawnBlood);
}

void Agent::Check(ContentCheck& check) const {
  check.RequireSet(m_listMeshEnemy, "m_listMeshEnemy");
  check.RequireSet(Object().Get<fb::CharacterController>(), "a CharacterController on the same object");
  check.RequireSet(Object().Get<AudioSource>(), "an AudioSource on the same object");
  check.RequireSet(Object().Get<fb::AnimSet>(), "an animation set on the same object");
  if (ISEnemy) check.RequireSet(TransparentMaterial, "an enemy's TransparentMaterial");
  // FadeIn ends by putting DiffuseMaterial on, so whoever has the one material needs the other.
  if (TransparentMaterial) check.RequireSet(DiffuseMaterial, "DiffuseMaterial");
}

void Agent::WhenCreated() {
  FindParts();
  // Has to exist before ResetAgent, which resets it by way of Deactivate.
  m_GoalManager = std::make_unique<GOAPManager>(*this);
  // Comes before the flag and the world state below are set, since it resets both of their owners.
  ResetAgent();
  // It does not think before it has been put into play.
  BlackBoard.DontUpdate = true;
  WriteInitialWorldState();
  LoadStats();
  ScaleRewards(Mission::Instance->m_idLevel);
  // The level places the fighter a moment after it starts; seen before that, it would vanish there and fade
  // in again. Enemies wait out of sight in their caches.
  if (!ISEnemy && TransparentMaterial) ShowTranslucent(0);
}

void Agent::FindParts() {
  Audio = Object().Get<AudioSource>();
  CharacterController = Object().Get<fb::CharacterController>();
  // DisableCollisions moves the live center away, so the original is kept for EnableCollisions,
  // MoveBody and BodyCenter.
  CollisionCenter = CharacterController->center;
  AnimSet = Object().Get<fb::AnimSet>();
  m_AimSetPlayer = Object().Get<AnimSetPlayer>();
  BlackBoard.Owner = this;
  BlackBoard.myGameObject = &Object();
}

void Agent::EveryPhysicsStep() {
  if (IsPlayer()) {
    // Sounds slow down with the game: at a time scale of 0.5 they play at half pitch.
    Audio->pitch = Time::Scale();
    return;
  }
  UpdateAgent();
  // Written after thinking, so it reflects the goal that has just been chosen or dropped.
  WorldState.SetWSProperty(E_IDLING, CurrentGOAPGoal() == nullptr);
}

void Agent::AfterFrame() {
  // Between physics steps an enemy only looks for a critical goal. The cast discards the result so
  // that the call fits a void return.
  if (!IsPlayer()) return static_cast<void>(m_GoalManager->FindCriticalGoal());
  SetVelocity();
  UpdateAgent();
}

// Planning

void Agent::AddGOAPAction(E_GOAPAction kind) {
  // A kind that is already there is kept, so adding it twice neither replaces it nor loses its
  // state.
  if (GetAction(kind)) return;
  if (auto action = GOAPActionFactory::Create(kind, *this))
    m_Actions[static_cast<std::size_t>(kind)] = std::move(action);
}

void Agent::AddGOAPGoal(E_GOAPGoals kind) { m_GoalManager->AddGoal(kind); }

void Agent::InitializeGOAP() { m_GoalManager->Initialize(); }

GOAPAction* Agent::GetAction(E_GOAPAction kind) const {
  const auto index = static_cast<std::size_t>(kind);
  // The bound turns a kind outside the table into null instead of reading past the end.
  return index < m_Actions.size() ? m_Actions[index].get() : nullptr;
}

int Agent::GetNumberOfActions() const {
  return static_cast<int>(
      std::ranges::count_if(m_Actions, [](const auto& action) { return action != nullptr; }));
}

GOAPGoal* Agent::CurrentGOAPGoal() const { return m_GoalManager->CurrentGoal; }

void Agent::UpdateAgent() {
  if (BlackBoard.DontUpdate) return;
  // Refreshed first, so that the goals below decide on current values.
  BlackBoard.Update();
  m_GoalManager->UpdateCurrentGoal();
  m_GoalManager->ManageGoals();
  Memory.Update();
}

void Agent::PlayAnim(std::string_view animName) {
  if (animName.empty()) return;
  BlackBoard.DesiredAnimation = animName;
  // The planner only sees this property. The step that plays the clip reads the name and lowers
  // the property when it ends.
  WorldState.SetWSProperty(E_PLAY_ANIM, true);
}

// Entering and leaving play

void Agent::Activate(SceneObject& spawn) {
  // Must come first: it stops all sequences and empties the world state, so it would undo the fade
  // and the initial values set below.
  Reset();
  Teleport(spawn);
  // When no ground is found below the spawn point, the character stays at the point itself.
  if (const auto ground = GroundAt(spawn.Position())) Object().SetPosition(ground->point);
  _velocity = kZero;
  WriteInitialWorldState();
  if (TransparentMaterial) Run(FadeIn());
  SoundPlay(SpawnSound());
}

void Agent::Deactivate() {
  // Also ends a fade or a corpse's delayed return that is still under way, which could otherwise
  // act on the character in its next life.
  StopAllSequences();
  EndLoopSound();
  Memory.Reset();
  m_GoalManager->Reset();
  BlackBoard.Reset();
}

void Agent::Reset() {
  if (TransparentMaterial) ShowTranslucent(0);
  ResetAgent();
  EnableCollisions();
}

void Agent::ResetAgent() {
  WorldState.SetEvent(E_EventTypes::None);
  Deactivate();
  WorldState.Reset();
}

void Agent::WriteInitialWorldState() {
  WorldState.SetWSProperty(E_ORDER, AgentOrder::E_OrderType::E_NONE);
  WorldState.SetEvent(E_EventTypes::None);
  for (const E_PropKey key : {E_IDLING, E_AT_TARGET_POS}) WorldState.SetWSProperty(key, true);
  for (const E_PropKey key :
       {E_ATTACK_TARGET, E_LOOKING_AT_TARGET, E_USE_WORLD_OBJECT, E_PLAY_ANIM, E_IN_DODGE, E_IN_WEAPONS_RANGE,
        E_WEAPON_IN_HANDS, E_IN_BLOCK, E_ALERTED, E_IN_COMBAT_RANGE, E_AHEAD_OF_ENEMY, E_BEHIND_ENEMY,
        MoveToRight, MoveToLeft, E_TELEPORT})
    WorldState.SetWSProperty(key, false);
}

// Stats

void Agent::LoadStats() {
  if (!ISEnemy) return SetDataCharacter();
  // An enemy without data keeps the blackboard values it has, whereas GetdataEnemy throws in that
  // case.
  if (m_Enemydata) LoadEnemyRow(Mission::Instance->m_idLevel);
}

void Agent::SetDataCharacter() {
  const DataPlayer& stats = DataCharacterIngame::Instance()->m_DataCurrentCharacater;
  BlackBoard.MaxHealth = stats.m_Health;
  BlackBoard.MaxMana = stats.m_Mana;
  BlackBoard.m_Armor = stats.m_Armor;
}

const DataEnemy& Agent::GetdataEnemy(int level) const {
  if (!m_Enemydata) throw std::runtime_error(Object().name + " has no m_Enemydata");
  return m_Enemydata->Row(level);
}

void Agent::LoadEnemyRow(int level) {
  const DataEnemy& row = GetdataEnemy(level);
  BlackBoard.MaxHealth = row.m_Health;
  BlackBoard.GOAP_KillTargetRelevancy = row.KillTargetRelevancy;
  BlackBoard.GOAP_KillTargetDelay = row.KillTargetDelay;
}

void Agent::SetDataArenaEnemy(int level, float damage) {
  LoadEnemyRow(level);
  // LoadEnemyRow changes only the maximum, so current health has to be raised to it here.
  BlackBoard.SetHealth(BlackBoard.MaxHealth);
  AnimSet->SetDataEnemyArena(damage);
}

void Agent::ScaleRewards(int level) {
  const bool inArena = Game::Instance->GameType == E_GameType::Survival;
  // Adds to the configured amounts, so a second call would scale them again. At level 3 GOLD
  // changes by +6 and Gem by +3, but in Survival both change by -12.
  GOLD += (inArena ? -4 : 2) * level;
  Gem += (inArena ? -4 : 1) * level;
}

// The body

void Agent::Teleport(const SceneObject& destination) {
  Object().SetPosition(destination.Position());
  Object().SetRotation(destination.Rotation());
}

void Agent::EnableCollisions() {
  CharacterController->detectCollisions = true;
  CharacterController->center = CollisionCenter;
}

void Agent::DisableCollisions() {
  CharacterController->detectCollisions = false;
  // The center is in the body's own space, so the capsule hangs 20 units below the body and moves
  // along with it.
  CharacterController->center = kDown * 20.0f;
}

ContactFlags Agent::MoveBody(const Vec3& motion) {
  // Without collisions the capsule waits far below the body, where a move would find no ground.
  fb::CharacterController& capsule = *CharacterController;
  // With collisions on, both centers are equal and the swap changes nothing. With them off, the
  // parked center must be put back after the move, or the capsule would stay at the body.
  const Vec3 parked = std::exchange(capsule.center, CollisionCenter);
  const ContactFlags contact = capsule.Move(motion);
  capsule.center = parked;
  return contact;
}

void Agent::SetVelocity() {
  // Without collisions nothing would stop the fall.
  if (!CharacterController->detectCollisions) return;
  ss = CharacterController->IsGrounded();
  // Speed builds up only in the air: after two airborne frames of 0.02 s it is 0.04 times gravity.
  // Touching the ground sets it to 0, so the next fall starts from rest.
  _velocity.y = ss ? 0 : _velocity.y + Physics::kGravity.y * Time::Delta();
  if (_velocity.y != 0) CharacterController->Move(_velocity * Time::Delta());
}

bool Agent::IsVisible() const { return m_listMeshEnemy->IsVisible(); }

float Agent::Opacity() const {
  const std::vector<Asset<Material>>& worn = m_listMeshEnemy->materials;
  // Only the first material is compared. Without a transparent material, or while wearing another
  // one, the body counts as solid.
  const bool fading = TransparentMaterial && !worn.empty() && worn.front() == TransparentMaterial;
  return fading ? m_listMeshEnemy->GetColor("_Color").a : 1;
}

bool Agent::IsBlocking() const {
  return BlackBoard.MotionType == E_MotionType::Block ||
         BlackBoard.MotionType == E_MotionType::BlockingAttack;
}

bool Agent::IsKnockedDown() const {
  return BlackBoard.MotionType == E_MotionType::Knockdown && BlackBoard.KnockDownDamageDeadly;
}

// Fades

void Agent::FadeShadowWithBody(Ref<SpriteGameUI> shadow) {
  m_FadingShadow = shadow;
  // Matched at once, so a shadow attached in the middle of a fade doesn't wait for the next step.
  // Null detaches the old one.
  if (shadow) shadow->SetColor(kWhite.WithAlpha(Opacity()));
}

void Agent::ShowTranslucent(float alpha) {
  m_listMeshEnemy->SetMaterial(TransparentMaterial);
  SetOpacity(alpha);
}

void Agent::SetOpacity(float alpha) {
  m_listMeshEnemy->SetColor("_Color", {1, 1, 1, alpha});
  if (m_FadingShadow) m_FadingShadow->SetColor(kWhite.WithAlpha(alpha));
}

Sequence Agent::FadeTo(float from, float to) {
  ShowTranslucent(from);
  // The exact comparison ends because MoveTowards stops at the target instead of passing it. At 4
  // a second, a fade from 0 to 1 takes about 0.25 s.
  for (float alpha = from; alpha != to;) {
    co_await EndOfFrame();
    alpha = MoveTowards(alpha, to, kFadeSpeed * Time::Delta());
    SetOpacity(alpha);
  }
}

Sequence Agent::FadeIn() {
  co_await EndOfFrame();
  co_await FadeTo(0, 1);
  // From here on Opacity reports 1, because the transparent material is no longer worn.
  m_listMeshEnemy->SetMaterial(DiffuseMaterial);
}

Sequence Agent::Fadeout(float delay) {
  co_await Seconds(delay);
  CombatEffectsManager::Instance->PlayDisappearEffect(Position(), Forward());
  // The shadow is given up before the body starts to fade.
  SpriteEffectsManager::Instance->ReleaseShadow(Object());
  co_await FadeTo(1, 0);
  // Comes last, so the body is handed back only when it is fully transparent.
  Mission::Instance->ReturnHuman(Object());
}

}  // namespace fb
