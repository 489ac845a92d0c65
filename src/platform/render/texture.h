#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/assets.h"

namespace fb {

/// What the renderer keeps on the graphics device for a texture or mesh. It goes with its owner.
struct DeviceCopy {
  virtual ~DeviceCopy() = default;
};

/// A picture. Pixels are RGBA bytes with straight alpha, top row first; texture coordinates have (0, 0) at
/// the lower left.
class Texture {
 public:
  static constexpr int kMostDownloadedPixels = 4096 * 4096;

  /// `<path>.png`, unpacked only when it is first drawn.
  static Asset<Texture> Load(const std::string& path);
  /// From a PNG or JPEG file's bytes; null when they are neither, or hold more pixels than the limit.
  static Asset<Texture> FromBytes(std::string name, std::string_view bytes,
                                  int mostPixels = kMostDownloadedPixels);
  /// Every texture that exists.
  static std::span<Texture* const> All();

  /// Each step halves the size at which the textures of the packs are drawn; 0 is their full size.
  static int QualityLimit();
  static void SetQualityLimit(int halvings);

  /// Transparent white when no pixels are given.
  Texture(std::string name, IVec2 size, std::vector<std::uint8_t> pixels = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& Name() const { return name_; }
  IVec2 Size() const { return size_; }
  int Width() const { return size_.x; }
  int Height() const { return size_.y; }

  /// Replaces a rectangle, whose corner is counted from the top left. Throws when it does not fit.
  void Update(IVec2 corner, IVec2 size, std::span<const std::uint8_t> pixels);
  std::span<const std::uint8_t> Pixels() const;
  /// Throws std::runtime_error when the file cannot be written.
  void SaveAsPng(const std::filesystem::path& file) const;

  // The renderer's side.
  bool IsFromPack() const { return fromPack_; }
  /// The first row, and the one past the last, that changed since this was last asked.
  IVec2 TakeChangedRows() const;
  /// Frees pixels that can be read from the pack again.
  void DropPixels() const;
  mutable std::unique_ptr<DeviceCopy> deviceCopy;

 private:
  std::string name_;
  IVec2 size_;
  bool fromPack_ = false;
  mutable std::vector<std::uint8_t> pixels_;
  mutable IVec2 changedRows_{};
};

}  // namespace fb
