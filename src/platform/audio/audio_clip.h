#pragma once

#include <string>
#include <string_view>

#include "platform/content/assets.h"

namespace fb {

/// `<path>.ogg`. It is decoded only when a sound device plays it.
class AudioClip {
 public:
  static Asset<AudioClip> Load(const std::string& path);

  AudioClip(std::string path, std::string bytes);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  std::string_view Encoded() const { return bytes_; }

 private:
  std::string name_;
  std::string bytes_;
  float length_ = 0;
  int channels_ = 1;
  int sampleRate_ = 0;
};

}  // namespace fb
