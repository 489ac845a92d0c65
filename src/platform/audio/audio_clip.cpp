/*
 * Keeps a sound file encoded in memory and reads only its format at load, so that a bad file
 * throws here, while an absent one gives null.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/sound_file.h"
#include "platform/content/packs.h"

namespace fb {

Asset<AudioClip> AudioClip::Load(const std::string& path) {
  const std::string file = path + ".ogg";
  return Packs::Exists(file) ? std::make_shared<AudioClip>(path, Packs::Read(file)) : nullptr;
}

AudioClip::AudioClip(std::string path, std::string bytes) : name_(std::move(path)), bytes_(std::move(bytes)) {
  const SoundFile file(bytes_);
  if (!file.IsOpen() || file.Format().channels > 2)
    throw ContentError(name_ + ".ogg: not a mono or stereo sound file");
  channels_ = file.Format().channels;
  sampleRate_ = file.Format().samplerate;
  // A frame holds one sample per channel, so 88200 frames at 44100 last 2 seconds in mono and
  // stereo alike.
  length_ = static_cast<float>(file.Format().frames) / static_cast<float>(sampleRate_);
}

}  // namespace fb
