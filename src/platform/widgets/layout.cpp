/*
 * Finds a child's place by measuring all its active siblings anew on each call, so nothing stored
 * can go stale.
 */
#include "platform/widgets/layout.h"

namespace fb {

void Layout::Describe(Description& d) {
  d.Field("flow", flow);
  d.Field("gap", gap);
  d.Field("align", align);
}

Vec2 Layout::CornerOf(const Widget& child, const Rect& rect) const {
  const int axis = flow == Flow::Row ? 0 : 1;
  // Starting at `-gap` cancels the first child's gap: widths 10 and 20 with a gap of 5 give a
  // length of 35, the second starting at 15.
  float length = -gap, before = 0;
  for (const SceneObject* sibling : Object().Children()) {
    const Ref<Widget> widget = sibling->IsActiveSelf() ? sibling->Get<Widget>() : nullptr;
    if (widget == &child) before = length + gap;
    if (widget) length += gap + widget->SizeIn(rect)[axis];
  }
  const Vec2 size = child.SizeIn(rect);
  Vec2 line = size;
  line[axis] = length;
  const Vec2 corner = Vec2(rect.x, rect.y) + (Vec2(rect.width, rect.height) - line) * align.at;
  return corner + (flow == Flow::Row ? Vec2(before, 0) : Vec2(0, length - before - size.y));
}

}  // namespace fb
