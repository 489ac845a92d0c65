#pragma once

#include <map>
#include <memory>

#include "platform/render/texture.h"
#include "platform/widgets/typeface.h"

namespace fb {

/// Keeps the pictures of words on shelves of a few large textures.
class WordAtlas {
 public:
  /// Both lengths are pixels.
  struct Key {
    auto operator<=>(const Key&) const = default;

    Typeface typeface;
    int size;
    int outline;
    std::string word;
  };
  struct Picture {
    /// Null for a word that shows nothing.
    const Texture* texture = nullptr;
    /// Pixels from the start of the baseline, y up.
    Rect place;
    Rect uv;
  };

  const Picture& PictureOf(const Key& key);
  std::size_t PageCount() const { return pages_.size(); }

 private:
  Picture Store(const Ink& ink);
  IVec2 Reserve(const IVec2& size);

  std::map<Key, Picture> pictures_;
  std::vector<std::unique_ptr<Texture>> pages_;
  IVec2 next_{};
  int shelfHeight_ = 0;
};

}  // namespace fb
