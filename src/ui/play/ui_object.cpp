/*
 * Plays one clip to bring a group of widgets in and another to take it away, by cross-fading on
 * its animator.
 */
#include "ui/play/ui_object.h"

#include "platform/animation/animator.h"
#include "platform/scene/content_check.h"

namespace fb {

void UIObject::Describe(Description& d) {
  d.Field("m_clipIn", m_clipIn);
  d.Field("m_clipOut", m_clipOut);
  d.Field("m_aim", m_aim);
}

void UIObject::Check(ContentCheck& check) const {
  check.RequireSet(m_aim, "m_aim");
  // RequireSet only reports, so an empty reference has to be stopped here before it is used.
  if (!m_aim) return;
  m_aim->CheckClip(check, m_clipIn);
  m_aim->CheckClip(check, m_clipOut);
}

void UIObject::FadeIn() { m_aim->CrossFade(m_clipIn); }
void UIObject::FadeOut() { m_aim->CrossFade(m_clipOut); }

}  // namespace fb
