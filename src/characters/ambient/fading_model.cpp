/*
 * Hands one of two material lists from the scene data to the same renderer; it keeps no record of
 * which is showing, so repeating a call just sets that list again.
 */
#include "characters/ambient/fading_model.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace fb {

void FadingModel::Describe(Description& d) {
  d.Field("m_MaterialDefault", m_MaterialDefault);
  d.Field("m_MaterialFade", m_MaterialFade);
  d.Field("m_MyRender", m_MyRender);
}

void FadingModel::FadeObject() { m_MyRender->SetMaterials(m_MaterialFade); }
void FadingModel::SetDefaultMaterial() { m_MyRender->SetMaterials(m_MaterialDefault); }

}  // namespace fb
