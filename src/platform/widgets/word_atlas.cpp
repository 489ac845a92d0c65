#include "platform/widgets/word_atlas.h"

#include <algorithm>
#include <utility>

namespace fb {
namespace {

constexpr IVec2 kPageSize{2048, 1024};
/// Clear pixels around each word, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;

}  // namespace

const WordAtlas::Picture& WordAtlas::PictureOf(const Key& key) {
  const auto [entry, isNew] = pictures_.try_emplace(key);
  if (isNew) entry->second = Store(key.typeface.Draw(key.word, key.size, key.outline));
  return entry->second;
}

WordAtlas::Picture WordAtlas::Store(const Ink& ink) {
  const IVec2 room = ink.size + 2 * kMargin;
  if (ink.pixels.empty() || room.x > kPageSize.x || room.y > kPageSize.y) return {};
  const IVec2 corner = Reserve(room) + kMargin;
  pages_.back()->Update(corner, ink.size, ink.pixels);

  // One clear pixel is shown too, so that the edges of a scaled word stay soft.
  const Vec2 size = ink.size + 2, page = kPageSize, onPage = corner - 1, start = ink.corner;
  return {pages_.back().get(),
          {start.x - 1, start.y + 1 - size.y, size.x, size.y},
          {onPage.x / page.x, 1 - (onPage.y + size.y) / page.y, size.x / page.x, size.y / page.y}};
}

IVec2 WordAtlas::Reserve(const IVec2& size) {
  if (next_.x + size.x > kPageSize.x) next_ = {0, next_.y + std::exchange(shelfHeight_, 0)};
  if (pages_.empty() || next_.y + size.y > kPageSize.y) {
    pages_.push_back(std::make_unique<Texture>("words", kPageSize));
    next_ = {};
    shelfHeight_ = 0;
  }
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return std::exchange(next_, next_ + IVec2(size.x, 0));
}

}  // namespace fb
