/*
 * Lets the sound file library read bytes in memory as if they were a file. The library gets `this`
 * as its file and calls back for size, position, seeking and reading, all of which share at_.
 */
#include "platform/audio/sound_file.h"

#include <algorithm>

namespace fb {
namespace {

SoundFile& Of(void* file) { return *static_cast<SoundFile*>(file); }

}  // namespace

SoundFile::SoundFile(std::string_view bytes) : bytes_(bytes) {
  // The empty slot is the one for writing, which a file opened for reading does not use.
  static SF_VIRTUAL_IO access{[](void* file) -> sf_count_t { return std::ssize(Of(file).bytes_); }, Seek,
                              Read, nullptr, [](void* file) { return Of(file).at_; }};
  handle_.reset(sf_open_virtual(&access, SFM_READ, &format_, this));
}

std::span<float> SoundFile::Decode(std::span<float> samples, bool loop) {
  const auto read = [&](sf_count_t from) {
    return sf_read_float(handle_.get(), samples.data() + from, std::ssize(samples) - from);
  };
  sf_count_t filled = read(0);
  // With 3000 samples left for a buffer of 8192, a loop takes the other 5192 from the start.
  if (loop && filled < std::ssize(samples) && sf_seek(handle_.get(), 0, SEEK_SET) == 0)
    filled += read(filled);
  return samples.first(filled);
}

sf_count_t SoundFile::Seek(sf_count_t offset, int whence, void* file) {
  const sf_count_t size = std::ssize(Of(file).bytes_);
  if (whence != SEEK_SET) offset += whence == SEEK_CUR ? Of(file).at_ : size;
  // The clamp keeps at_ within the bytes, as the copy in Read throws for a position past their
  // end.
  return Of(file).at_ = std::clamp<sf_count_t>(offset, 0, size);
}

sf_count_t SoundFile::Read(void* out, sf_count_t count, void* file) {
  const auto copied =
      static_cast<sf_count_t>(Of(file).bytes_.copy(static_cast<char*>(out), count, Of(file).at_));
  Of(file).at_ += copied;
  return copied;
}

}  // namespace fb
