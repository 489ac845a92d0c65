/*
 * Draws text and textures into a canvas batch, but only during a pass: RunPass holds the batch in
 * a file-wide pointer for one World step, and outside it the draw calls return at once.
 */
#include "platform/render/immediate.h"

#include "platform/device/device.h"
#include "platform/render/canvas_batch.h"
#include "platform/scene/world.h"
#include "platform/widgets/font.h"

namespace fb {
namespace {

constexpr TextStyle kLabelStyle{.size = 16, .align = {0, 1}, .outline = 1.5f};

CanvasBatch* current = nullptr;

Vec2 FromLowerLeft(const Vec2& point) { return {point.x, static_cast<float>(Screen::Height()) - point.y}; }

}  // namespace

void Immediate::RunPass(CanvasBatch& batch) {
  batch.SetClip({});
  current = &batch;
  World::Current().Run(Step::Immediate);
  current = nullptr;
}

void Immediate::Label(const Rect& place, std::string_view text) {
  if (!current) return;
  static std::vector<TextQuad> quads;
  // On a screen 720 high, a place with y 10 and height 30 gives y 680, its lower edge.
  const Vec2 corner = FromLowerLeft({place.x, place.y + place.height});
  Font::Lay(text, kLabelStyle, {corner.x, corner.y, place.width, place.height}, 1, quads);
  for (const TextQuad& quad : quads)
    current->AddRect(quad.texture, quad.place, quad.isOutline ? kBlack : kWhite, quad.uv);
}

void Immediate::DrawTexture(const Rect& place, const Texture& texture, float degrees, const Vec2& pivot) {
  if (!current) return;
  const float cosine = std::cos(Radians(degrees)), sine = std::sin(Radians(degrees));
  const auto corner = [&](float u, float v) {
    // At 90 degrees an arm of (10, 0) becomes (0, 10), which is down the screen, since y is turned
    // over only afterwards.
    const Vec2 arm = Vec2(place.x + place.width * u, place.y + place.height * (1 - v)) - pivot;
    return CanvasBatch::Vertex{
        FromLowerLeft(pivot + arm * cosine + Vec2(-arm.y, arm.x) * sine), {u, v}, kWhite};
  };
  current->AddQuad(&texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

}  // namespace fb
