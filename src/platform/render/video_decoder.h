#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace fb {

/// Unpacks the Theora stream of an Ogg file, picture by picture. The bytes must outlive it.
class VideoDecoder {
 public:
  /// Throws ContentError when there is no such stream.
  VideoDecoder(std::string_view bytes, const std::string& name);
  ~VideoDecoder();

  IVec2 Size() const;
  float FramesPerSecond() const;
  /// False at the end.
  bool DecodeNext(Texture& picture);
  /// Gives the number of pictures that were left.
  int SkipToEnd();

 private:
  struct Stream;

  std::unique_ptr<Stream> stream_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace fb
