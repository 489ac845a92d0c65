#pragma once

#include <span>

#include "platform/scene/component.h"

namespace fb {

class DrawList;
class Frustum;

/// A component that cameras see while it is live.
class Drawable : public Component {
 public:
  static std::span<Drawable* const> Live();
  static void UpdateVisibility();

  void WhenEnabled() override;
  void WhenDisabled() override;

  /// Adds what the list's camera sees of it.
  virtual void Submit(DrawList& list) = 0;
  /// Told every frame what the main camera sees; null when there is none.
  virtual void NoteView(const Frustum*) {}

 private:
  std::size_t slot_ = 0;
};

}  // namespace fb
