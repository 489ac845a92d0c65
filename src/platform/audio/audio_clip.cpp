#include "platform/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "platform/content/packs.h"

namespace fb {
namespace {

struct SoundFile {
  explicit SoundFile(std::string_view contents) : bytes(contents) {
    static SF_VIRTUAL_IO access{[](void* user) -> sf_count_t { return std::ssize(Of(user).bytes); }, Seek,
                                Read, nullptr, [](void* user) { return Of(user).at; }};
    handle.reset(sf_open_virtual(&access, SFM_READ, &format, this));
  }

  static SoundFile& Of(void* user) { return *static_cast<SoundFile*>(user); }

  static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    SoundFile& file = Of(user);
    const sf_count_t size = std::ssize(file.bytes), base = whence == SEEK_SET   ? 0
                                                           : whence == SEEK_CUR ? file.at
                                                                                : size;
    return file.at = std::clamp<sf_count_t>(base + offset, 0, size);
  }

  static sf_count_t Read(void* out, sf_count_t count, void* user) {
    SoundFile& file = Of(user);
    const auto copied = static_cast<sf_count_t>(file.bytes.copy(static_cast<char*>(out), count, file.at));
    file.at += copied;
    return copied;
  }

  std::string_view bytes;
  sf_count_t at = 0;
  SF_INFO format{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle{nullptr, sf_close};
};

}  // namespace

Asset<AudioClip> AudioClip::Load(const std::string& path) {
  const std::string file = path + ".ogg";
  return Packs::Exists(file) ? std::make_shared<AudioClip>(path, Packs::Read(file)) : nullptr;
}

AudioClip::AudioClip(std::string path, std::string bytes) : name_(std::move(path)), bytes_(std::move(bytes)) {
  const SoundFile file(bytes_);
  if (!file.handle) throw ContentError(name_ + ".ogg: not a sound file");
  channels_ = file.format.channels;
  sampleRate_ = file.format.samplerate;
  length_ = static_cast<float>(file.format.frames) / static_cast<float>(sampleRate_);
}

std::vector<std::int16_t> AudioClip::Decode() const {
  const SoundFile file(bytes_);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(file.format.frames * channels_));
  sf_read_short(file.handle.get(), samples.data(), std::ssize(samples));
  return samples;
}

}  // namespace fb
