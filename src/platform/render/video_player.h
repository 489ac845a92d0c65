#pragma once

#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace fb {

class VideoDecoder;

/// The pictures of `<path>.ogv` (Theora).
struct VideoClip {
  static Asset<VideoClip> Load(const std::string& path);

  /// Seconds.
  float Length() const { return static_cast<float>(frameCount) / framesPerSecond; }

  std::string name;
  std::string bytes;
  IVec2 size{};
  int frameCount = 0;
  float framesPerSecond = 1;
};

/// Plays a clip once into a texture, which it gives to the Image of its object. The last picture stays.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  void Describe(Description& d) override;
  void EveryFrame() override;

  void Play();
  bool IsPlaying() const { return decoder_ != nullptr; }
  /// Null until it has played.
  const Asset<Texture>& Picture() const { return picture_; }

  Asset<VideoClip> clip;

 private:
  Asset<VideoClip> playing_;
  std::unique_ptr<VideoDecoder> decoder_;
  Asset<Texture> picture_;
  float time_ = 0;
  int framesShown_ = 0;
};

}  // namespace fb
