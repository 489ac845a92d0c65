/*
 * Stages a boss's entrance: the player is held and the UI hidden, the camera turns to the boss,
 * its clip plays in slow motion, and then control is handed back. IntroMiniBoss runs the scene
 * from IEShowBoss and gives the first CompomentIntro it finds a reference to itself. That boss's
 * IntroDone and the waiting IEShowBoss both end in ShowDone, whose flag lets the closing steps run
 * once per showing.
 */
#include "game/staging/boss_intro.h"

#include <algorithm>

#include "ai/sensor_eyes.h"
#include "characters/player/component_player.h"
#include "game/camera/camera_behaviour.h"
#include "game/game.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/content_check.h"
#include "platform/scene/world.h"
#include "ui/play/ui_ingame.h"

namespace fb {

void IntroMiniBoss::Describe(Description& d) {
  d.Field("m_thisCollider", m_thisCollider);
  d.Field("m_CameraTrigger", m_CameraTrigger);
  d.Field("m_CameraTrigger_ShowBoss", m_CameraTrigger_ShowBoss);
  d.Field("m_startIntro", m_startIntro);
}

void IntroMiniBoss::Check(ContentCheck& check) const {
  check.RequireSet(m_thisCollider, "m_thisCollider");
  check.RequireSet(m_CameraTrigger, "m_CameraTrigger");
  check.RequireSet(m_CameraTrigger_ShowBoss, "m_CameraTrigger_ShowBoss");
}

// A replay brings the boss out again with its eyes shut, so the entrance has to be there again too.
void IntroMiniBoss::WhenDisabled() {
  m_thisCollider->SetEnabled(true);
  m_CameraTrigger_ShowBoss->SetEnabled(false);
}

void IntroMiniBoss::WhenTriggerEntered(Collider& other) {
  if (m_startIntro && other.HasTag("Player")) StartShowBoss();
}

void IntroMiniBoss::StartShowBoss() {
  showing_ = true;
  Player::Instance->StopMove(true);
  UIIngame::Instance()->HideUI();
  Run(IEShowBoss());
}

Sequence IntroMiniBoss::IEShowBoss() {
  // Switched off before the first wait, so that the volume does not start a second showing over
  // this one.
  m_thisCollider->SetEnabled(false);
  co_await Seconds(0.3f);
  const std::vector<Ref<CompomentIntro>> bosses = World::FindAll<CompomentIntro>();
  // The camera follows the first boss, and only that one reports back; the others still play their
  // entrances. With no boss at all the sequence runs on to ShowDone after its waits of 0.3 and 0.5
  // seconds.
  if (!bosses.empty()) {
    bosses.front()->m_bossintro = this;
    CameraBehaviour::Instance->TargetTransform = &bosses.front()->Object();
  }
  m_CameraTrigger_ShowBoss->SetEnabled(true);
  co_await Seconds(0.5f);
  // IsShowing is also false for a boss that has gone inactive, so the wait below ends even if its
  // IntroDone never does.
  for (const Ref<CompomentIntro>& boss : bosses) boss->ShowIntro();
  while (!bosses.empty() && bosses.front()->IsShowing()) co_await NextFrame();
  CameraBehaviour::Instance->TargetTransform = &Player::Instance->Object();
  ShowDone();
}

void IntroMiniBoss::ShowDone() {
  if (!std::exchange(showing_, false)) return;
  m_CameraTrigger->SetEnabled(false);
  m_CameraTrigger->SetEnabled(true);
  m_CameraTrigger_ShowBoss->SetEnabled(false);
  Player::Instance->StopMove(false);
  UIIngame::Instance()->ShowUI();
}

void CompomentIntro::Describe(Description& d) {
  d.Field("m_ListClipIntro", m_ListClipIntro);
  d.Field("m_aim", m_aim);
  d.Field("m_Eyesboss", m_Eyesboss);
}

void CompomentIntro::Check(ContentCheck& check) const {
  check.RequireSet(m_Eyesboss, "m_Eyesboss");
  check.RequireAtLeast(m_ListClipIntro, 1, "m_ListClipIntro");
  for (const std::string& clip : m_ListClipIntro) m_aim->CheckClip(check, clip);
}

void CompomentIntro::WhenStarted() {
  // Survival does not wait for an entrance: the boss's eyes are open from the start.
  if (Game::Instance->GameType == E_GameType::Survival) m_Eyesboss->SetEnabled(true);
}

void CompomentIntro::ShowIntro() {
  Time::SetScale(0.5f);
  m_Eyesboss->SetEnabled(false);
  Run(IntroDone(m_aim->Play(Random::Pick(m_ListClipIntro)).Length()));
}

// It goes by the clip's length and not by its end, which never comes when another clip replaces it.
Sequence CompomentIntro::IntroDone(float clipSeconds) {
  showing_ = true;
  // A clip of 3 seconds keeps the eyes shut for 4.2.
  co_await Seconds(clipSeconds + 1.2f);
  showing_ = false;
  m_Eyesboss->SetEnabled(true);
  SetEnabled(false);
  Time::SetScale(1);
  CameraBehaviour::Instance->TargetTransform = &Player::Instance->Object();
  // Null unless the volume chose this boss to follow.
  if (m_bossintro) m_bossintro->ShowDone();
}

}  // namespace fb
