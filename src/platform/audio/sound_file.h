#pragma once

#include <sndfile.h>

#include <memory>
#include <span>
#include <string_view>

namespace fb {

// The audio folder's own header: it brings in the sound file library.

/// Decodes a file that lies in memory, which must outlive it.
class SoundFile {
 public:
  explicit SoundFile(std::string_view bytes);
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  bool IsOpen() const { return handle_ != nullptr; }
  const SF_INFO& Format() const { return format_; }
  /// Gives the part of `samples` that it has filled: all of it, unless the file ends and does not loop.
  std::span<float> Decode(std::span<float> samples, bool loop);

 private:
  static sf_count_t Seek(sf_count_t offset, int whence, void* file);
  static sf_count_t Read(void* out, sf_count_t count, void* file);

  std::string_view bytes_;
  sf_count_t at_ = 0;
  SF_INFO format_{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle_{nullptr, sf_close};
};

}  // namespace fb
