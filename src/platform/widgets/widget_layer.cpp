/*
 * Ties the widgets to the engine for one run: the constructor clears finger holds and localization
 * and installs the canvas painter, and the destructor resets the fonts.
 */
#include "platform/widgets/widget_layer.h"

#include "platform/render/canvas_batch.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/popup.h"
#include "platform/widgets/presses.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"

namespace fb {

WidgetLayer::WidgetLayer() {
  Presses::Reset();
  Localization::Reset();
  CanvasBatch::painter = Canvas::PaintAll;
}

WidgetLayer::~WidgetLayer() { Font::Reset(); }

void WidgetLayer::RegisterTypes() {
  // A new component type of this folder has to be added to one of these lists to be registered.
  ComponentRegistry::Add<Canvas, Widget, Layout, Group, Text, Image, ProgressBar, Localization>();
  ComponentRegistry::Add<Button, Toggle, ToggleGroup, Slider, Popup>();
}

}  // namespace fb
