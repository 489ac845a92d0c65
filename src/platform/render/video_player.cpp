/*
 * Loads a clip whole and plays it by unscaled time. Load runs one decoder to the end to count the
 * pictures; Play starts another on the same bytes, and EveryFrame decodes until the picture has
 * caught up.
 */
#include "platform/render/video_player.h"

#include "platform/content/packs.h"
#include "platform/render/video_decoder.h"
#include "platform/widgets/image.h"

namespace fb {

Asset<VideoClip> VideoClip::Load(const std::string& path) {
  const std::string file = path + ".ogv";
  if (!Packs::Exists(file)) return nullptr;
  auto clip = std::make_shared<VideoClip>(VideoClip{file, Packs::Read(file)});
  VideoDecoder decoder(clip->bytes, file);
  clip->size = decoder.Size();
  clip->framesPerSecond = decoder.FramesPerSecond();
  clip->frameCount = decoder.SkipToEnd();
  return clip;
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Description& d) {
  d.Field("clip", clip);
  d.Method("Play", this, &VideoPlayer::Play);
}

void VideoPlayer::Play() {
  if (!clip) return;
  decoder_ = std::make_unique<VideoDecoder>(clip->bytes, clip->name);
  // Keeps the bytes that the decoder reads alive, even if `clip` is changed while it plays.
  playing_ = clip;
  picture_ = std::make_shared<Texture>(clip->name, clip->size);
  time_ = 0;
  framesShown_ = 0;
  if (const Ref<Image> image = Object().Get<Image>()) image->sprite = picture_;
}

void VideoPlayer::EveryFrame() {
  // A slow frame decodes several pictures: at 10 a second and a time of 0.5, pictures 0 to 5 are
  // due.
  while (decoder_ && static_cast<float>(framesShown_) <= time_ * playing_->framesPerSecond) {
    if (!decoder_->DecodeNext(*picture_)) decoder_.reset();
    ++framesShown_;
  }
  time_ += Time::kUnscaledDelta;
}

}  // namespace fb
