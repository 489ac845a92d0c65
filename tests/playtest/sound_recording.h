#pragma once

#include <filesystem>
#include <fstream>

namespace fb::playtest {

/// Keeps what the game's mixer gives out, frame by frame, as a mono wave file of 32-bit floats, to be
/// measured with any sound tool. The engine must mix into memory.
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
  void WriteHeader();

  std::ofstream file_;
  std::size_t samples_ = 0;
};

}  // namespace fb::playtest
