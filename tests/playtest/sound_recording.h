#pragma once

#include <filesystem>
#include <fstream>
#include <span>

namespace fb::playtest {

/// Keeps what the game's mixer gives out, frame by frame, as a stereo wave file of 32-bit floats, to be
/// measured with any sound tool: it is what a device would play. The engine must mix into memory. When the
/// game closes, its sounds fading out are kept too.
class SoundRecording {
 public:
  /// Throws std::runtime_error when the file cannot be written.
  explicit SoundRecording(const std::filesystem::path& file);
  SoundRecording(const SoundRecording&) = delete;
  SoundRecording& operator=(const SoundRecording&) = delete;
  /// Writes the sizes into the header.
  ~SoundRecording();

  /// The samples of one frame.
  void TakeFrame();

 private:
  void Write(std::span<const float> samples);
  void WriteHeader();

  std::ofstream file_;
  std::size_t samples_ = 0;
};

}  // namespace fb::playtest
