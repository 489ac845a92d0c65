#pragma once

#include <string>

#include "platform/render/drawable.h"

namespace fb {

/// An outlined line of text, centred on its object, that faces the camera and is drawn over everything.
class WorldText : public Drawable {
 public:
  void Describe(Description& d) override;
  void Submit(DrawList& list) override;

  std::string text;
  Color color;
  Color outline{0.11f, 0.1f, 0.13f};
  /// The font's size in metres.
  float size = 0.5f;
};

}  // namespace fb
