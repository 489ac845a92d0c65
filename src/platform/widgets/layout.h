#pragma once

#include "platform/widgets/widget.h"

namespace fb {

enum class Flow { Row, Column };

/// Lines up the active children that have a Widget, left to right or top to bottom, in place of their
/// anchors.
class Layout : public Component {
 public:
  void Describe(Description& d) override;

  /// The lower left corner that falls to a child, inside the rectangle of this object.
  Vec2 CornerOf(const Widget& child, const Rect& rect) const;

  Flow flow = Flow::Row;
  float gap = 0;
  /// Where the line lies in the rectangle.
  Anchor align;
};

}  // namespace fb
