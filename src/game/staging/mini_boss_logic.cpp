/*
 * Makes a boss vanish after enough hits and come back at a spawn point. Checkhit starts the cycle,
 * and EveryFrame drives it: in Hiden the dissolve rises until RandomPos moves the boss, in Show it
 * falls until the state is None again. sliceAmount carries the progress through both halves. The
 * agent and the collider are off only during the first half, while the health bar and the default
 * materials wait for the end of the second. Deactivate cuts the cycle short from any state.
 */
#include "game/staging/mini_boss_logic.h"

#include <algorithm>
#include <iterator>

#include "ai/agent.h"
#include "game/mission.h"
#include "game/zones/spawn_point.h"
#include "game/zones/spawn_zone.h"
#include "platform/math/random.h"
#include "platform/physics/character_controller.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/content_check.h"
#include "ui/play/health_boss_ui.h"
#include "ui/sprites/sprite_effects_manager.h"
#include "ui/sprites/sprite_manager.h"

namespace fb {
namespace {

constexpr int kHitsToVanish = 40;
constexpr float kGone = 0.98f;
/// Units. A vanish to a nearer point reads as a flicker on the spot.
constexpr float kLeastMove = 3;

using Points = std::vector<Ref<SpawnPointEnemy>>;

/// The mission's own points, or else those of the spawner that last brought an enemy out.
const Points& TeleportPoints() {
  const Mission& mission = *Mission::Instance;
  // With no zone to turn to, the mission's list is returned even when empty, so callers must cope
  // with no points.
  const bool own = !mission.m_ListSpawn.empty() || !mission.m_curentZoneSpawnt;
  return own ? mission.m_ListSpawn : mission.m_curentZoneSpawnt->SpawnPoints;
}

/// The points at least `kLeastMove` from `from`, or all of them when none is that far.
Points PointsAway(const Points& points, const Vec3& from) {
  Points away;
  std::ranges::copy_if(points, std::back_inserter(away), [&](const Ref<SpawnPointEnemy>& point) {
    return Distance(point->Object().Position(), from) >= kLeastMove;
  });
  // Empty only when `points` is. Points at 2 and 5 units leave the one at 5, while points at 1 and
  // 2 both stay in the draw.
  return away.empty() ? points : away;
}

}  // namespace

void MiniBossLogic::Describe(Description& d) {
  d.Field("m_UiHP", m_UiHP);
  d.Field("m_thisAgent", m_thisAgent);
  d.Field("dissolveSpeed", dissolveSpeed);
  d.Field("m_listRenderAxe", m_listRenderAxe);
  d.Field("m_RenderBody", m_RenderBody);
  d.Field("m_matAxe", m_matAxe);
  d.Field("m_MatBody", m_MatBody);
  d.Field("m_matAxeDefault", m_matAxeDefault);
  d.Field("m_MatBodyDefault", m_MatBodyDefault);
  d.Field("m_CharacterControll", m_CharacterControll);
  d.Method("Deactivate", this, &MiniBossLogic::Deactivate);
}

void MiniBossLogic::Check(ContentCheck& check) const {
  check.RequireSet(m_UiHP, "m_UiHP");
  check.RequireSet(m_thisAgent, "m_thisAgent");
  check.RequireSet(m_RenderBody, "m_RenderBody");
  check.RequireSet(m_matAxe, "m_matAxe");
  check.RequireSet(m_MatBody, "m_MatBody");
  check.RequireSet(m_matAxeDefault, "m_matAxeDefault");
  check.RequireSet(m_MatBodyDefault, "m_MatBodyDefault");
  check.RequireSet(m_CharacterControll, "m_CharacterControll");
}

void MiniBossLogic::Checkhit() {
  CountHit += Random::Int(0, 10);
  // The total must pass 40: 36 and a roll of 5 make 41 and start the vanishing, while exactly 40
  // waits for another hit.
  if (CountHit <= kHitsToVanish) return;
  CountHit = 0;
  m_thisAgent->BlackBoard.Invulnerable = true;
  m_thisAgent->SetEnabled(false);
  // Kept for the whole cycle, so that the shadow hidden now is the one shown again at the end.
  m_Shadow = SpriteEffectsManager::Instance->GetCurrentShadow(Object());
  InitMaterialDisolve();
}

// Given back in mid-dissolve, it would otherwise come out again without its agent and its collider.
void MiniBossLogic::Deactivate() {
  CountHit = 0;
  sliceAmount = 0;
  // Cleared before InitMaterialDefault, which then leaves the shadow alone.
  m_Shadow = nullptr;
  m_thisAgent->SetEnabled(true);
  m_CharacterControll->SetEnabled(true);
  InitMaterialDefault();
}

void MiniBossLogic::Dress(const Asset<Material>& axe, const Asset<Material>& body) {
  for (const Ref<MeshRenderer>& renderer : m_listRenderAxe) renderer->SetMaterial(axe);
  m_RenderBody->SetMaterial(body);
}

void MiniBossLogic::InitMaterialDisolve() {
  m_CharacterControll->SetEnabled(false);
  if (m_Shadow) m_Shadow->m_manager->HideSprite(*m_Shadow);
  Dress(m_matAxe, m_MatBody);
  State = StateDissolve::Hiden;
  m_UiHP->m_HPBar->SetActive(false);
}

void MiniBossLogic::InitMaterialDefault() {
  if (m_Shadow) m_Shadow->m_manager->ShowSprite(*m_Shadow);
  Dress(m_matAxeDefault, m_MatBodyDefault);
  State = StateDissolve::None;
  // A boss that is no longer alive keeps its bar hidden.
  m_UiHP->m_HPBar->SetActive(m_thisAgent->IsAlive());
}

void MiniBossLogic::EveryFrame() {
  if (State == StateDissolve::Hiden) {
    HidenObject();
  } else if (State == StateDissolve::Show) {
    ShowObject();
  }
  // Taken after the step, so it turns true in the very frame that ends the dissolve.
  m_Done = State == StateDissolve::None;
}

void MiniBossLogic::StepDissolve(float direction) {
  // The sum may overshoot, so only the drawn value is clamped: 0.97 and a step of 0.05 give 1.02,
  // drawn as 1. At a dissolveSpeed of 0.5, hiding from 0 to 0.98 takes about two seconds.
  sliceAmount += direction * Time::Delta() * dissolveSpeed;
  for (const Ref<MeshRenderer>& renderer : m_listRenderAxe)
    renderer->SetFloat("_Dissolve", Clamp01(sliceAmount));
  m_RenderBody->SetFloat("_Dissolve", Clamp01(sliceAmount));
}

void MiniBossLogic::HidenObject() {
  StepDissolve(1);
  if (sliceAmount >= kGone) RandomPos();
}

void MiniBossLogic::ShowObject() {
  StepDissolve(-1);
  if (sliceAmount <= 0) InitMaterialDefault();
}

void MiniBossLogic::RandomPos() {
  m_CharacterControll->SetEnabled(true);
  // With no points at all the boss reappears where it vanished.
  if (Points away = PointsAway(TeleportPoints(), Object().Position()); !away.empty())
    Object().SetPosition(Random::Pick(away)->Object().Position());
  State = StateDissolve::Show;
  ShowObject();
  // The boss acts again from here on, though it is still partly dissolved and its bar is still
  // hidden.
  m_thisAgent->BlackBoard.Invulnerable = false;
  m_thisAgent->SetEnabled(true);
}

}  // namespace fb
