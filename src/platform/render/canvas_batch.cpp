#include "platform/render/canvas_batch.h"

namespace fb {
namespace {

bool IsSame(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (!a || !b) return !a && !b;
  return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

}  // namespace

void CanvasBatch::AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c) {
  if (ended_ || runs_.empty() || runs_.back().texture != texture || !IsSame(runs_.back().clip, clip_))
    runs_.push_back({texture, clip_, static_cast<int>(vertices_.size()), 0});
  ended_ = false;
  vertices_.insert(vertices_.end(), {a, b, c});
  runs_.back().count += 3;
}

void CanvasBatch::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
  AddTriangle(texture, corners[0], corners[1], corners[2]);
  AddTriangle(texture, corners[0], corners[2], corners[3]);
}

void CanvasBatch::AddRect(const Texture* texture, const Rect& place, const Color& color, const Rect& uv) {
  const auto corner = [&](float x, float y) {
    return Vertex{{place.x + place.width * x, place.y + place.height * y},
                  {uv.x + uv.width * x, uv.y + uv.height * y},
                  color};
  };
  AddQuad(texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void CanvasBatch::Clear() {
  vertices_.clear();
  runs_.clear();
  clip_.reset();
  ended_ = false;
}

}  // namespace fb
