#include <cmath>
#include <numeric>

#include "platform/audio/mixer.h"
#include "support/engine_test.h"

namespace fb::test {
namespace {

/// A steady tone, as a 16-bit wave file.
Asset<AudioClip> Tone(float seconds) {
  const auto word = [](std::size_t value, int bytes) {
    return std::string(reinterpret_cast<const char*>(&value), bytes);
  };
  constexpr int kRate = Mixer::kRecordingRate;
  std::string samples;
  for (int i = 0; i < seconds * kRate; ++i)
    samples += word(std::lround(8000 * std::sin(i % 49 * 2 * kPi / 49)), 2);
  const std::string chunks = "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) + word(kRate, 4) +
                             word(2 * kRate, 4) + word(2, 2) + word(16, 2) + "data" +
                             word(samples.size(), 4) + samples;
  return std::make_shared<AudioClip>(fmt::format("tone {}", seconds),
                                     "RIFF" + word(chunks.size(), 4) + chunks);
}

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadObjects("{Ear: {AudioListener: {}}, Bell: {AudioSource: {}}}");
    RunFrames();
  }

  static AudioSource& Bell() { return Get<AudioSource>("Bell"); }

  /// The loudness of the next frame.
  float Hear() {
    RunFrames();
    const std::vector<float> mixed = Mixer::Record(Mixer::kRecordingRate / Time::kFramesPerSecond);
    return std::sqrt(std::inner_product(mixed.begin(), mixed.end(), mixed.begin(), 0.0f) / mixed.size());
  }
  /// After a frame in which a change of volume settles.
  float Loudness() { return Hear(), Hear(); }
  float SecondsHeardIn(float seconds) {
    float heard = 0;
    for (int i = 0; i < seconds * Time::kFramesPerSecond; ++i)
      heard += Hear() > 0.001f ? Time::kUnscaledDelta : 0;
    return heard;
  }
};

TEST_F(AudioTest, WithoutADeviceASourcePlaysByTheGamesFrames) {
  Bell().clip = Tone(1);
  Bell().pitch = 2;
  Time::SetScale(0);
  Bell().Play();
  RunSeconds(0.45f);
  EXPECT_TRUE(Bell().IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(Bell().IsPlaying());
  Bell().loop = true;
  Bell().Play();
  RunSeconds(3);
  EXPECT_TRUE(Bell().IsPlaying());
  Find("Bell").SetActive(false);
  EXPECT_FALSE(Bell().IsPlaying());
}

TEST_F(AudioTest, ShortAndStreamedClipsAreHeardForTheirLengthOrWithoutAGap) {
  const Mixer mixer(Mixer::Outlet::Memory);
  for (const float seconds : {0.5f, 6.0f}) {
    Bell().clip = Tone(seconds);
    Bell().loop = false;
    Bell().PlayDelayed(0.5f);
    EXPECT_EQ(SecondsHeardIn(0.4f), 0);
    EXPECT_NEAR(SecondsHeardIn(7), seconds, 0.04f);
    Bell().loop = true;
    Bell().Play();
    EXPECT_NEAR(SecondsHeardIn(13), 13, 0.01f);
    Bell().Stop();
    EXPECT_LT(SecondsHeardIn(0.5f), 0.04f);
  }
}

TEST_F(AudioTest, MusicGoesOnAfterAFrameThatOutlastsItsBuffers) {
  const Mixer mixer(Mixer::Outlet::Memory);
  Bell().clip = Assets::Load<AudioClip>("Music/menu");
  Bell().Play();
  Mixer::Record(3 * Mixer::kRecordingRate);
  EXPECT_GT(SecondsHeardIn(2), 1.9f);
}

TEST_F(AudioTest, VolumesAndDistanceScaleWhatIsHeard) {
  const Mixer mixer(Mixer::Outlet::Memory);
  Bell().PlayOneShot(Tone(3));
  const float full = Loudness();
  ASSERT_GT(full, 0.05f);
  Bell().volume = AudioListener::volume = 0.5f;
  AudioListener::musicVolume = 0;
  Find("Bell").SetPosition({18, 0, 0});
  EXPECT_NEAR(Loudness() / full, 0.25f, 0.02f);
  Bell().positional = true;
  EXPECT_NEAR(Loudness() / full, 0.125f, 0.02f);
  Bell().music = true;
  EXPECT_LT(Loudness(), 1e-4f);
  AudioSource::PlayAtPoint(Tone(3), kZero);
  EXPECT_NEAR(Loudness() / full, 0.5f, 0.02f);
}

TEST_F(AudioTest, ADinOfOneShotsDoesNotKeepMusicFromStarting) {
  const Mixer mixer(Mixer::Outlet::Memory);
  const Asset<AudioClip> shot = Tone(0.2f);
  for (int i = 0; i < 100; ++i) AudioSource::PlayAtPoint(shot, kZero);
  Bell().clip = Tone(6);
  Bell().Play();
  EXPECT_GT(SecondsHeardIn(1), 0.95f);
}

TEST_F(AudioTest, ADamagedFileIsAContentError) {
  EXPECT_THROW(AudioClip("noise", "OggS and so on"), ContentError);
}

}  // namespace
}  // namespace fb::test
