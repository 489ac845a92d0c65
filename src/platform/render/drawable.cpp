#include "platform/render/drawable.h"

#include <optional>

#include "platform/render/camera.h"
#include "platform/render/frustum.h"

namespace fb {
namespace {

/// More than a crowded fight has, so that the list need not grow in one.
constexpr std::size_t kRoom = 2048;

std::vector<Drawable*> live;

}  // namespace

std::span<Drawable* const> Drawable::Live() { return live; }

void Drawable::UpdateVisibility() {
  std::optional<Frustum> view;
  if (const Ref<Camera> camera = Camera::Main()) view.emplace(camera->Projection() * camera->View());
  for (Drawable* drawable : live) drawable->NoteView(view ? &*view : nullptr);
}

void Drawable::WhenEnabled() {
  live.reserve(kRoom);
  slot_ = live.size();
  live.push_back(this);
}

void Drawable::WhenDisabled() {
  if (slot_ >= live.size() || live[slot_] != this) return;
  live[slot_] = live.back();
  live[slot_]->slot_ = slot_;
  live.pop_back();
}

}  // namespace fb
