#pragma once

namespace fb {

/// Hooks the widgets into the picture for one run, and drops what they share when it ends.
struct WidgetLayer {
  WidgetLayer();
  ~WidgetLayer();
  WidgetLayer(const WidgetLayer&) = delete;
  WidgetLayer& operator=(const WidgetLayer&) = delete;

  static void RegisterTypes();
};

}  // namespace fb
