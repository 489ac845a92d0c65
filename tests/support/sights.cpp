/*
 * Works out what a player can see and where it lies in screen pixels, so that tests can look for
 * overlaps, overflow and controls that are too small. The widgets come from the canvas survey, in
 * which later entries lie on top. Undimmed then drops what a popup has darkened. Models in the
 * scene are measured apart, by posing their vertices and projecting them through the main camera.
 */
#include "support/sights.h"

#include <algorithm>
#include <optional>

#include "platform/animation/animator.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/popup.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"

namespace fb::test {
namespace {

/// Drawn at all, a little or wholly.
std::vector<Canvas::Entry> Drawn() {
  std::vector<Canvas::Entry> shown;
  for (const Canvas::Entry& entry : Canvas::Survey()) {
    if (entry.placement.tint.a > 0.01f) shown.push_back(entry);
  }
  return shown;
}

// True just for a live popup whose overlay has some opacity; one without an overlay leaves what is
// behind it in play.
bool Dims(const Canvas::Entry& entry) {
  const Ref<Popup> popup = entry.object->Get<Popup>();
  return popup && popup->IsLive() && popup->overlay.a > 0;
}

// An object counts as within itself, as the walk begins with it.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* place = &object; place; place = place->Parent()) {
    if (place == &ancestor) return true;
  }
  return false;
}

// The smallest rectangle that holds both: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30, 15}.
Rect Around(const Rect& a, const Rect& b) {
  const Vec2 low = glm::min(Vec2(a.x, a.y), Vec2(b.x, b.y));
  const Vec2 high = glm::max(Vec2(a.x + a.width, a.y + a.height), Vec2(b.x + b.width, b.y + b.height));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect PixelsOf(const Placement& placement, const Rect& local) {
  // Swapping the rectangle in a copy keeps the widget's own scale and position for a part of it.
  Placement part = placement;
  part.rect = local;
  return part.ScreenBounds();
}

/// Where its words are inked, which a wide box of short words is not.
Rect InkOf(const Text& text, const Placement& placement) {
  std::vector<TextQuad> quads;
  Font::Lay(text.Shown(), text.Style(), placement.rect, placement.pixelsPerUnit, quads);
  if (quads.empty()) return {};
  // Starts from the first letter's box, since an empty rectangle would stretch the result to the
  // origin.
  Rect ink = quads.front().place;
  for (const TextQuad& quad : quads) ink = Around(ink, quad.place);
  return PixelsOf(placement, ink);
}

bool IsControl(const SceneObject& object) { return object.Get<Button>() || object.Get<Toggle>(); }

/// The least side of all the pictures of a control together; nothing for one that only takes a drag.
float DrawnSideOf(const SceneObject& control, const std::vector<Canvas::Entry>& shown) {
  std::optional<Rect> drawn;
  for (const Canvas::Entry& entry : shown) {
    const Ref<Image> image = entry.object->Get<Image>();
    // Pictures on the control itself and on anything below it count.
    if (!image || !image->IsLive() || !IsWithin(*entry.object, control)) continue;
    const Rect rect = entry.placement.ScreenBounds();
    drawn = drawn ? Around(*drawn, rect) : rect;
  }
  return drawn ? std::min(drawn->width, drawn->height) : 0;
}

/// A panel stops fingers; the sheet that keeps a whole screen from them is no panel.
bool IsPanel(const Canvas::Entry& entry) {
  const Ref<Image> image = entry.object->Get<Image>();
  const Vec2 screen = Device::Facts().screenSize;
  const Rect rect = entry.placement.ScreenBounds();
  // Smaller on one side is enough: on a 1280 by 720 screen a bar of 1280 by 100 is a panel, a
  // sheet of 1280 by 720 is not.
  return image && image->IsLive() && image->blocks && (rect.width < screen.x || rect.height < screen.y);
}

/// Of what is drawn, from the topmost popup that dims the screen on.
std::vector<Canvas::Entry> Undimmed(std::vector<Canvas::Entry> shown) {
  // Searches from the back to find the topmost. base() points one past the popup, so prev steps
  // back onto it and the popup is kept: with five entries and the popup at index 3, entries 0 to 2
  // go and 3 and 4 stay.
  const auto top = std::ranges::find_if(shown.rbegin(), shown.rend(), Dims);
  if (top != shown.rend()) shown.erase(shown.begin(), std::prev(top.base()));
  return shown;
}

}  // namespace

std::vector<Vec3> PosedVertices(const MeshRenderer& renderer, const Mesh& mesh) {
  const Ref<Animator> animator = renderer.Object().GetInParents<Animator>();
  // Without an animator or joints the span is empty, and the mesh is placed by its object's matrix
  // alone.
  const std::span<const Mat4> skin =
      animator && !mesh.joints.empty() ? animator->SkinMatrices() : std::span<const Mat4>();
  std::vector<Vec3> posed;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vec4 at(mesh.vertices[i], 1);
    if (!skin.empty()) {
      Vec4 blend(0);
      // Each vertex follows up to four joints: with weights 0.75 and 0.25 it lands a quarter of
      // the way from the first joint's place to the second's.
      for (int k = 0; k < 4; ++k) blend += mesh.weights[i][k] * (skin[mesh.joints[i][k]] * at);
      at = blend;
    }
    posed.push_back(Vec3(renderer.Object().Matrix() * at));
  }
  return posed;
}

bool IsInView(const SceneObject& object) {
  const std::vector<Canvas::Entry> shown = Undimmed(Drawn());
  // Looks for the object's own entry; a visible child does not count for its parent.
  return std::ranges::find(shown, &object, &Canvas::Entry::object) != shown.end();
}

std::vector<Sight> SightsOnScreen(const SceneObject& besides, const SceneObject* figures) {
  const std::vector<Canvas::Entry> drawn = Drawn(), shown = Undimmed(drawn);
  std::vector<Sight> sights;
  // Equal sizes mean that no popup has hidden anything, so the figures behind the widgets are
  // still in play.
  if (figures && shown.size() == drawn.size()) {
    sights.push_back({"the figure " + figures->Path(), ScreenRectOfModels(*figures)});
  }
  for (const Canvas::Entry& entry : shown) {
    const SceneObject& object = *entry.object;
    if (IsWithin(object, besides)) continue;
    const Rect rect = entry.placement.ScreenBounds();
    // One object can add several sights, such as a button that is also a panel and bears words.
    if (IsControl(object) && DrawnSideOf(object, shown) > 0)
      sights.push_back({"control " + object.Path(), rect});
    if (IsPanel(entry)) sights.push_back({"panel " + object.Path(), rect});
    const Ref<Text> text = object.Get<Text>();
    if (text && text->IsLive() && !text->Shown().empty()) {
      sights.push_back({"words \"" + text->Shown() + "\"", InkOf(*text, entry.placement)});
    }
  }
  return sights;
}

Rect ScreenRectOfModels(const SceneObject& object) {
  const Ref<Camera> camera = Camera::Main();
  std::optional<Rect> around;
  for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>()) {
    if (!camera || !renderer->IsLive() || !renderer->model) continue;
    for (const Model::Part& part : renderer->model->parts) {
      // A renderer that names a part draws that one; with no name it draws the whole model.
      if (!renderer->part.empty() && part.name != renderer->part) continue;
      for (const Vec3& at : PosedVertices(*renderer, part.mesh)) {
        const Vec2 point(camera->WorldToScreen(at));
        // Grows from the first projected point. With no camera or nothing to draw, the result is
        // an empty rectangle.
        around = Around(around.value_or(Rect{point.x, point.y, 0, 0}), {point.x, point.y, 0, 0});
      }
    }
  }
  return around.value_or(Rect{});
}

bool Overlap(const Rect& a, const Rect& b) {
  const auto shared = [](float start, float length, float otherStart, float otherLength) {
    // The length both spans share, negative when they lie apart: 0 to 10 and 9.5 to 20 share 0.5,
    // which the limit of one pixel lets pass as mere touching.
    return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
  };
  return shared(a.x, a.width, b.x, b.width) > 1 && shared(a.y, a.height, b.y, b.height) > 1;
}

bool Within(const Rect& inner, const Rect& outer) {
  // Touching edges still count as within, but there is no tolerance beyond them.
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

Rect ScreenOf(const IVec2& screen) {
  return {0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
}

std::vector<ControlSize> ControlsOnScreen() {
  const std::vector<Canvas::Entry> shown = Drawn(), undimmed = Undimmed(shown);
  std::vector<ControlSize> sizes;
  for (const Canvas::Entry& entry : shown) {
    if (!IsControl(*entry.object)) continue;
    // Measured among everything drawn, so a control behind a popup keeps its pictures and is
    // listed as dimmed instead of being left out.
    const float drawn = DrawnSideOf(*entry.object, shown);
    const Rect rect = entry.placement.ScreenBounds();
    const bool dimmed = std::ranges::find(undimmed, entry.object, &Canvas::Entry::object) == undimmed.end();
    // Reports two sizes, as the area that takes the finger may be larger or smaller than the
    // pictures.
    if (drawn > 0)
      sizes.push_back({entry.object->Path(), rect, std::min(rect.width, rect.height), drawn, dimmed});
  }
  return sizes;
}

}  // namespace fb::test
