#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "platform/audio/mixer.h"
#include "support/engine_test.h"

namespace fb::test {
namespace {

/// Samples. It does not divide a frame's samples, so that frames end in mid-wave, where a cut is heard.
constexpr int kPeriod = 40;

/// A steady tone, as a 16-bit wave file; `height` is its peak, 1 at full scale.
Asset<AudioClip> Tone(float seconds, float height = 0.25f, int period = kPeriod) {
  const auto word = [](std::size_t value, int bytes) {
    return std::string(reinterpret_cast<const char*>(&value), bytes);
  };
  constexpr int kRate = Mixer::kRecordingRate;
  std::string samples;
  for (int i = 0; i < seconds * kRate; ++i)
    samples += word(std::lround(32767 * height * std::sin(i % period * 2 * kPi / period)), 2);
  const std::string chunks = "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) + word(kRate, 4) +
                             word(2 * kRate, 4) + word(2, 2) + word(16, 2) + "data" +
                             word(samples.size(), 4) + samples;
  return std::make_shared<AudioClip>(fmt::format("tone {} {} {}", seconds, height, period),
                                     "RIFF" + word(chunks.size(), 4) + chunks);
}

/// The largest change from one sample to the next. A wave that is cut jumps by as much as its height.
float LargestStep(const std::vector<float>& samples) {
  float largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

float Loudness(std::span<const float> samples) {
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) /
                   samples.size());
}

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadObjects("{Ear: {AudioListener: {}}, Bell: {AudioSource: {}}}");
    RunFrames();
  }

  static AudioSource& Bell() { return Get<AudioSource>("Bell"); }

  /// What the next frames sound like.
  std::vector<float> Listen(float seconds) {
    std::vector<float> heard;
    for (int i = 0; i < seconds * Time::kFramesPerSecond; ++i) {
      RunFrames();
      const std::vector<float> mixed = Mixer::Record(Mixer::kRecordingRate / Time::kFramesPerSecond);
      heard.insert(heard.end(), mixed.begin(), mixed.end());
    }
    return heard;
  }
  /// The loudness of the next frame.
  float Hear() { return fb::test::Loudness(Listen(Time::kUnscaledDelta)); }
  /// After a frame in which a change of volume settles, and one in which the limiter's look-ahead passes it.
  float Loudness() { return Hear(), Hear(), Hear(); }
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

/// After a stop the wave falls to silence no faster than it swings while it plays: its first millisecond is
/// nearly as loud as before. It is gone in a tenth of a second.
void ExpectFadedOut(const std::vector<float>& steady, const std::vector<float>& stopped) {
  ASSERT_GT(LargestStep(steady), 0.03f);
  std::vector<float> across = {steady.back()};
  across.insert(across.end(), stopped.begin(), stopped.end());
  EXPECT_LE(LargestStep(across), 1.05f * LargestStep(steady));
  EXPECT_GT(Loudness(std::span(stopped).first(Mixer::kRecordingRate / 1000)), 0.8f * Loudness(steady));
  EXPECT_LT(Loudness(std::span(stopped).last(Mixer::kRecordingRate / 10)), 1e-4f);
}

TEST_F(AudioTest, EveryStopFadesTheVoiceOutWithoutAStep) {
  const Mixer mixer(Mixer::Outlet::Memory);
  struct Case {
    std::string_view name;
    float seconds;
    bool oneShot;
    std::function<void()> stop;
  };
  const Case cases[] = {
      {"stopped", 3, false, [] { Bell().Stop(); }},
      {"streamed and stopped", 6, false, [] { Bell().Stop(); }},
      {"a one-shot stopped", 3, true, [] { Bell().Stop(); }},
      {"switched off", 3, false, [] { Find("Bell").SetActive(false); }},
      {"started again later", 3, false, [] { Bell().PlayDelayed(1); }},
  };
  for (const Case& stop : cases) {
    SCOPED_TRACE(stop.name);
    Find("Bell").SetActive(true);
    Bell().clip = Tone(stop.seconds);
    stop.oneShot ? Bell().PlayOneShot(Bell().clip) : Bell().Play();
    Listen(0.4f);
    const std::vector<float> steady = Listen(0.1f);
    stop.stop();
    ExpectFadedOut(steady, Listen(0.2f));
  }
}

TEST_F(AudioTest, ASceneChangeFadesItsSoundsOutButTheClickThatLeftIt) {
  const Mixer mixer(Mixer::Outlet::Memory);
  AddDocument("scenes/test.scene", "{Ear: {AudioListener: {}}, Bell: {AudioSource: {}}}");
  Bell().clip = Tone(6);
  Bell().loop = true;
  Bell().Play();
  Listen(0.5f);
  const std::vector<float> steady = Listen(0.1f);
  Scenes::Load("test");
  ExpectFadedOut(steady, Listen(0.2f));
  Bell().PlayOneShot(Tone(0.3f));
  Scenes::Load("test");
  EXPECT_NEAR(SecondsHeardIn(1), 0.3f, 0.04f);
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

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST_F(AudioTest, TheMasterGainLowersTheWholeMix) {
  const Mixer mixer(Mixer::Outlet::Memory);
  LoadObjects("{Ear: {AudioListener: {}}, Bell: {AudioSource: {}}, Mix: {SoundMix: {gain: 0.5}}}");
  Bell().PlayOneShot(Tone(3));
  const float lowered = Loudness();
  ASSERT_GT(lowered, 0.02f);
  Find("Mix").SetActive(false);
  EXPECT_NEAR(lowered / Loudness(), 0.5f, 0.02f);
}

/// Loud sounds of different pitches that start one after another, each near full scale: their sum would
/// reach several times full scale, and is limited, not cut flat.
TEST_F(AudioTest, APileUpOfLoudVoicesStaysWithinFullScale) {
  const Mixer mixer(Mixer::Outlet::Memory);
  std::vector<float> heard;
  for (int i = 0; i < 8; ++i) {
    AudioSource::PlayAtPoint(Tone(1, 0.9f, kPeriod + 3 * i), kZero);
    const std::vector<float> frame = Listen(Time::kUnscaledDelta);
    heard.insert(heard.end(), frame.begin(), frame.end());
  }
  const std::vector<float> held = Listen(0.5f);
  heard.insert(heard.end(), held.begin(), held.end());
  // Full scale, to a float's rounding: the limiter's gain lands on it.
  EXPECT_LE(Peak(heard), 1 + 1e-6f);
  EXPECT_GT(Peak(held), 0.85f);
}

TEST_F(AudioTest, ADamagedFileIsAContentError) {
  EXPECT_THROW(AudioClip("noise", "OggS and so on"), ContentError);
}

}  // namespace
}  // namespace fb::test
