/*
 * Plays a splash as a movie or as an animation with sound, and turns a loading sign. Enabling a
 * USplash runs ShowCorrutine, which waits for DelayStart and then starts the movie, or the sound
 * and animation. HideCorrutine plays the counterpart and then switches the object off. Sound
 * records every source it starts in CacheSources, so that WhenDisabled can fade them out.
 */
#include "services/startup/u_splash.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/immediate.h"
#include "platform/render/texture.h"
#include "platform/render/video_player.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"

namespace fb {
namespace {

/// Seconds over which the sounds of a splash that goes die away: about a beat of its jingle (90 a minute),
/// so that a chord that is held is let go as a player would, not cut.
constexpr float kSoundsFadeOut = 0.7f;

}  // namespace

Ref<AudioSource> USplash::PlayAudioClip(const Asset<AudioClip>& clip, float volume, float pitch,
                                        float delay) {
  // The sound gets an object of its own, so it can outlast the splash that started it.
  SceneObject& object = SceneObject::Create("One shot audio");
  if (Camera::Main()) object.SetPosition(Camera::Main()->Object().Position());
  auto& source = object.Add<AudioSource>();
  source.clip = clip;
  source.volume = volume;
  source.pitch = pitch;
  source.PlayDelayed(std::max(0.0f, delay));
  // The delay counts towards the lifetime: 0.5 seconds and a clip of 2 seconds remove the object
  // after 2.5. A negative delay counts as 0.
  object.Destroy(std::max(0.0f, delay) + clip->Length());
  return &source;
}

void USplash::Describe(Description& d) {
  d.Field("DelayStart", DelayStart);
  d.Field("m_Type", m_Type);
  d.Field("SplashClip", SplashClip);
  d.Field("CanvasAlpha", CanvasAlpha);
  d.Field("m_animation", m_animation);
  d.Field("ShowAnimation", ShowAnimation);
  d.Field("HideAnimation", HideAnimation);
  d.Field("ShowAnimSpeed", ShowAnimSpeed);
  d.Field("HideAnimSpeed", HideAnimSpeed);
  d.Field("ShowSound", ShowSound);
  d.Field("HideSound", HideSound);
  d.Field("ShowSoundDelay", ShowSoundDelay);
  d.Field("HideSoundDelay", HideSoundDelay);
  d.Field("m_volume", m_volume);
  d.Field("m_pitch", m_pitch);
  d.Field("SoundAnimation", SoundAnimation);
  d.Method("PlaySound", this, &USplash::PlaySound);
}

void USplash::WhenEnabled() {
  // The player is looked up for movies alone, and before the sequence runs, because ShowCorrutine
  // uses it without a test.
  if (m_Type == SplashType::Movie) (m_VideoPlayer = Object().Get<VideoPlayer>())->clip = SplashClip;
  Run(ShowCorrutine());
}

void USplash::WhenDisabled() {
  for (const Ref<AudioSource>& source : CacheSources) {
    // A source may be gone already, since its object is destroyed on its own timer.
    if (source) source->FadeOut(kSoundsFadeOut);
  }
}

float USplash::GetLeghtMovie() const { return SplashClip ? SplashClip->Length() : 0; }

void USplash::PlaySound(int index) {
  // An index outside the list is ignored. The signed size keeps the comparison right for negative
  // numbers.
  if (index >= 0 && index < std::ssize(SoundAnimation)) Sound(SoundAnimation[index], 0);
}

void USplash::Sound(const Asset<AudioClip>& clip, float delay) {
  if (clip) CacheSources.push_back(PlayAudioClip(clip, m_volume, m_pitch, delay));
}

Sequence USplash::ShowCorrutine() {
  if (DelayStart > 0) co_await Seconds(DelayStart);
  if (m_Type == SplashType::Movie) {
    m_VideoPlayer->Play();
    co_return;
  }
  Sound(ShowSound, ShowSoundDelay);
  if (m_animation) m_animation->Play(ShowAnimation).speed = ShowAnimSpeed;
}

Sequence USplash::HideCorrutine() {
  Sound(HideSound, HideSoundDelay);
  if (m_animation) {
    m_animation->Play(HideAnimation).speed = HideAnimSpeed;
    // The object must stay active until the animation has had its time; without an animation it is
    // switched off at once.
    co_await Seconds(m_animation->Length(HideAnimation));
  }
  Object().SetActive(false);
}

Sequence USplash::FadeSplash() {
  while (CanvasAlpha->alpha > 0) {
    // Alpha falls by 1 a second, so a full fade takes about a second. The last step may end
    // slightly below 0, which ends the loop.
    CanvasAlpha->alpha -= Time::Delta();
    co_await NextFrame();
  }
}

void USLoadingEffect::Describe(Description& d) {
  d.Field("m_Type", m_Type);
  d.Field("m_Alpha", m_Alpha);
  d.Field("m_Speed", m_Speed);
  d.Field("Loading", Loading);
  d.Field("LoadingTex", LoadingTex);
  d.Field("m_Size", m_Size);
}

void USLoadingEffect::WhenCreated() {
  if (m_Type == UIType::Widget) mImage = Object().Get<Image>();
}

void USLoadingEffect::EveryFrame() {
  const float turn = Loading ? m_Speed * Time::Delta() : 0;
  if (m_Type == UIType::Immediate) {
    RotAxis += turn;
    return;
  }
  Object().Rotate({0, 0, turn});
  // The group has precedence over the image, which WhenCreated looks up only for UIType::Widget.
  // The reference lets the next line write to either.
  float& alpha = m_Alpha ? m_Alpha->alpha : mImage->color.a;
  // Covers a share of the remaining distance: at 60 frames a second that is 2/60, so alpha goes
  // from 0 to about 0.033 in the first frame and slows as it nears its goal.
  alpha = Lerp(alpha, Loading ? 1.0f : 0.0f, 2 * Time::Delta());
}

void USLoadingEffect::DrawImmediate() {
  if (m_Type != UIType::Immediate || !Loading) return;
  const auto bottom = static_cast<float>(Screen::Height());
  Immediate::Label({m_Size + 20, bottom - 25, 200, 30}, "Loading...");
  if (!LoadingTex) return;
  // The last argument is the middle of the rectangle: with a size of 64 and a height of 720 the
  // picture spans 10 to 74 and 656 to 720, and turns about (42, 688).
  Immediate::DrawTexture({10, bottom - m_Size, m_Size, m_Size}, *LoadingTex, std::fmod(RotAxis, 360.0f),
                         {m_Size / 2 + 10, bottom - m_Size / 2});
}

}  // namespace fb
