/*
 * Gathers the mesh renderers of an object and those below it once, on creation; each Submit hands
 * its colour to the live ones.
 */
#include "platform/render/highlight.h"

#include "platform/render/mesh_renderer.h"

namespace fb {

void Highlight::Describe(Description& d) { d.Field("color", color); }

void Highlight::WhenCreated() { renderers_ = Object().GetAllInChildren<MeshRenderer>(); }

void Highlight::Submit(DrawList& list) {
  for (const Ref<MeshRenderer>& renderer : renderers_) {
    if (renderer && renderer->IsLive()) renderer->SubmitSilhouette(list, color);
  }
}

}  // namespace fb
