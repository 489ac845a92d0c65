#pragma once

#include <string_view>

#include "platform/render/texture.h"

namespace fb {

class CanvasBatch;

/// For Component::DrawImmediate. Places are screen pixels from the upper left corner.
namespace Immediate {

void Label(const Rect& place, std::string_view text);
/// Turned clockwise about the pivot.
void DrawTexture(const Rect& place, const Texture& texture, float degrees = 0, const Vec2& pivot = {});

/// The engine's side: lets every component draw into the batch.
void RunPass(CanvasBatch& batch);

}  // namespace Immediate
}  // namespace fb
