#pragma once

#include <span>

#include "platform/scene/component.h"

namespace fb {

class DrawList;

/// A component that cameras see while it is live.
class Drawable : public Component {
 public:
  static std::span<Drawable* const> Live();

  void WhenEnabled() override;
  void WhenDisabled() override;

  /// Adds what the list's camera sees of it.
  virtual void Submit(DrawList& list) = 0;

 private:
  std::size_t slot_ = 0;
};

}  // namespace fb
