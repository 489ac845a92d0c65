/*
 * Ties a scripted lever to a barrier: working the lever starts the dissolve, and the barrier's
 * m_Done reports the work finished.
 */
#include "characters/interactive/lever_button.h"

#include "characters/interactive/dissolve_object.h"
#include "platform/physics/collider.h"
#include "platform/scene/content_check.h"

namespace fb {

void LeverButton::Describe(Description& d) {
  ScriptedLever::Describe(d);
  d.Field("m_EffectTutorial", m_EffectTutorial);
  d.Field("m_targetDissolve", m_targetDissolve);
  d.Field("m_typelever", m_typelever);
}

void LeverButton::Check(ContentCheck& check) const {
  ScriptedLever::Check(check);
  check.RequireSet(m_targetDissolve, "m_targetDissolve");
}

void LeverButton::Lock() {
  ScriptedLever::Lock();
  m_box->SetEnabled(false);
  if (m_EffectTutorial) m_EffectTutorial->SetActive(false);
}

void LeverButton::UnlockLock() {
  ScriptedLever::UnlockLock();
  if (m_EffectTutorial) m_EffectTutorial->SetActive(true);
}

void LeverButton::StartActiveLever() {
  ScriptedLever::StartActiveLever();
  // Only sets the flag; the barrier's own EveryFrame carries the dissolve through over the frames
  // that follow.
  if (m_typelever == E_TypeLever::Dissolve) m_targetDissolve->dissolve = true;
}

// Works the lever after two seconds without any walk of the player.
Sequence LeverButton::ActiveObject() {
  co_await Seconds(2);
  StartActiveLever();
}

bool LeverButton::IsWorkDone() const {
  // An OPEN lever dissolves nothing, so its work never counts as done.
  return m_typelever == E_TypeLever::Dissolve && m_targetDissolve->m_Done;
}

}  // namespace fb
