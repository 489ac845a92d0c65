/*
 * Lowers sliceAmount while dissolve is set; at 0 it marks the work done, drops the collision and
 * calls WhenDissolved.
 */
#include "characters/interactive/dissolve_object.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/content_check.h"

namespace fb {

void DissolveObject::Describe(Description& d) {
  d.Field("m_Render", m_Render);
  d.Field("dissolveSpeed", dissolveSpeed);
  d.Field("sliceAmount", sliceAmount);
  d.Field("Collision", Collision);
}

void DissolveObject::Check(ContentCheck& check) const { check.RequireSet(m_Render, "m_Render"); }

void DissolveObject::WhenCreated() { m_Render->SetFloat("_Dissolve", sliceAmount); }

void DissolveObject::EveryFrame() {
  if (!dissolve) return;
  // More materials go faster: from 1 at speed 0.1, one takes 10 seconds and two take 5. An empty
  // list counts as one.
  sliceAmount -= Time::Delta() * dissolveSpeed *
                 static_cast<float>(std::max<std::size_t>(1, m_Render->materials.size()));
  m_Render->SetFloat("_Dissolve", std::max(0.0f, sliceAmount));
  if (sliceAmount > 0) return;
  dissolve = false;
  m_Done = true;
  if (Collision) Collision->SetActive(false);
  WhenDissolved();
}

}  // namespace fb
