/*
 * Turns a boss's health bar with the main camera and fills it to the share of health left.
 * EveryFrame does only the turning; the fill changes when UpdateBarHP is called.
 */
#include "ui/play/health_boss_ui.h"

#include "ai/agent.h"
#include "platform/render/camera.h"
#include "platform/scene/content_check.h"
#include "platform/widgets/image.h"

namespace fb {

void HealthBossUI::Describe(Description& d) {
  d.Field("m_Fill", m_Fill);
  d.Field("m_thisagent", m_thisagent);
  d.Field("m_HPBar", m_HPBar);
}

void HealthBossUI::Check(ContentCheck& check) const {
  check.RequireSet(m_Fill, "m_Fill");
  check.RequireSet(m_thisagent, "m_thisagent");
  // UpdateBarHP switches the bar off at death. Were it this component's own object, the component
  // would go off with it.
  check.Require(m_HPBar && m_HPBar != &Object(), "m_HPBar must be set, and another object");
}

void HealthBossUI::WhenEnabled() {
  m_Fill->fillAmount = 1;
  // A boss that comes out of the cache again has hidden it with its last death.
  m_HPBar->SetActive(true);
}

void HealthBossUI::EveryFrame() {
  // There may be no main camera, and then the bar keeps its last rotation.
  if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void HealthBossUI::UpdateBarHP() {
  const BlackBoard& board = m_thisagent->BlackBoard;
  m_Fill->fillAmount = board.Health() / board.MaxHealth;
  Log::Info("Bar");
  if (m_Fill->fillAmount <= 0) m_HPBar->SetActive(false);
}

}  // namespace fb
