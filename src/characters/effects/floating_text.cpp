#include "characters/effects/floating_text.h"

#include "platform/render/world_text.h"
#include "platform/scene/content_check.h"

namespace fb {

void FloatingText::Describe(Description& d) {
  d.Field("damageText", damageText);
  d.Field("m_IconGold", m_IconGold);
  d.Field("m_IconGem", m_IconGem);
}

void FloatingText::Check(ContentCheck& check) const {
  check.RequireSet(damageText, "damageText");
  check.RequireSet(m_IconGold, "m_IconGold");
  check.RequireSet(m_IconGem, "m_IconGem");
}

Sequence FloatingText::Live() {
  m_color = damageText->color.WithAlpha(1);
  co_await Seconds(0.8f);
  Object().SetActive(false);
}

void FloatingText::EveryFrame() {
  Object().SetPosition(Object().Position() + kUp * 0.06f);
  // The pool colours the text only after it has switched it on.
  m_color = damageText->color.WithAlpha(Clamp01(m_color.a - 0.01f));
  damageText->color = m_color;
}

void FloatingText::WhenDisabled() {
  // They may have gone first when the scene ends.
  for (const Ref<SceneObject>& icon : {m_IconGold, m_IconGem}) {
    if (icon) icon->SetActive(false);
  }
}

}  // namespace fb
