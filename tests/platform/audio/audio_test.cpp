#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>

#include "platform/audio/mixer.h"
#include "support/engine_test.h"

namespace fb::test {
namespace {

/// Samples. It does not divide a frame's samples, so that frames end in mid-wave, where a cut is heard.
constexpr int kPeriod = 40;

/// A steady tone, as a 16-bit wave file with a channel for each height: its peak, 1 at full scale.
Asset<AudioClip> Tone(float seconds, std::vector<float> heights = {0.25f}, int period = kPeriod) {
  const auto word = [](std::size_t value, int bytes) {
    return std::string(reinterpret_cast<const char*>(&value), bytes);
  };
  constexpr int kRate = Mixer::kRecordingRate;
  const std::size_t channels = heights.size();
  std::string samples;
  for (int i = 0; i < seconds * kRate; ++i) {
    for (const float height : heights)
      samples += word(std::lround(32767 * height * std::sin(i % period * 2 * kPi / period)), 2);
  }
  const std::string chunks = "WAVEfmt " + word(16, 4) + word(1, 2) + word(channels, 2) + word(kRate, 4) +
                             word(2 * channels * kRate, 4) + word(2 * channels, 2) + word(16, 2) + "data" +
                             word(samples.size(), 4) + samples;
  return std::make_shared<AudioClip>(fmt::format("tone {} {} {}", seconds, fmt::join(heights, " "), period),
                                     "RIFF" + word(chunks.size(), 4) + chunks);
}

/// The largest change from one sample to the next. A wave that is cut jumps by as much as its height.
float LargestStep(const std::vector<float>& samples) {
  float largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

/// One channel of a record.
std::vector<float> Side(const std::vector<float>& record, int channel) {
  std::vector<float> side;
  for (std::size_t i = channel; i < record.size(); i += Mixer::kRecordingChannels) side.push_back(record[i]);
  return side;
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

  /// What the next frames sound like on the left.
  std::vector<float> Listen(float seconds) {
    std::vector<float> heard;
    for (int i = 0; i < seconds * Time::kFramesPerSecond; ++i) {
      RunFrames();
      const std::vector<float> left = Side(Mixer::Record(Mixer::kRecordingRate / Time::kFramesPerSecond), 0);
      heard.insert(heard.end(), left.begin(), left.end());
    }
    return heard;
  }
  std::vector<float> ListenFrames(int frames) { return Listen((frames - 0.5f) * Time::kUnscaledDelta); }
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
/// nearly as loud as before. A fade of `seconds` is half way down half way through. It is gone a tenth of a
/// second after its end; `stopped` must last that long.
void ExpectFadedOut(const std::vector<float>& steady, const std::vector<float>& stopped, float seconds = 0) {
  constexpr int kMillisecond = Mixer::kRecordingRate / 1000;
  ASSERT_GT(LargestStep(steady), 0.02f);
  std::vector<float> across = {steady.back()};
  across.insert(across.end(), stopped.begin(), stopped.end());
  EXPECT_LE(LargestStep(across), 1.05f * LargestStep(steady));
  EXPECT_GT(Loudness(std::span(stopped).first(kMillisecond)), 0.8f * Loudness(steady));
  if (seconds > 0) {
    const auto middle =
        std::span(stopped).subspan(std::lround(seconds * 500 - 10) * kMillisecond, 20 * kMillisecond);
    EXPECT_NEAR(Loudness(middle) / Loudness(steady), 0.5f, 0.1f);
  }
  EXPECT_LT(Loudness(std::span(stopped).subspan(std::lround((seconds + 0.1f) * 1000) * kMillisecond)), 1e-4f);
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
  // A frame moves the wave on by 3/8 of its period: the change falls near its peak, near a zero crossing and
  // between.
  for (const int frames : {30, 31, 32, 33}) {
    SCOPED_TRACE(fmt::format("after {} frames", frames));
    Bell().clip = Tone(6);
    Bell().loop = true;
    Bell().Play();
    ListenFrames(frames);
    const std::vector<float> steady = Listen(0.1f);
    Scenes::Load("test");
    ExpectFadedOut(steady, Listen(Mixer::kSceneFade + 0.2f), Mixer::kSceneFade);
  }
  // The button's click: a one-shot, or the clip of its own source.
  for (const bool oneShot : {true, false}) {
    SCOPED_TRACE(oneShot ? "a one-shot" : "its own clip");
    Bell().clip = Tone(0.3f);
    Bell().loop = false;
    oneShot ? Bell().PlayOneShot(Bell().clip) : Bell().Play();
    Scenes::Load("test");
    const std::vector<float> heard = Listen(0.5f);
    const auto part = [&](float from, float to) {
      return test::Loudness(std::span(heard).subspan(std::lround(from * Mixer::kRecordingRate),
                                                     std::lround((to - from) * Mixer::kRecordingRate)));
    };
    ASSERT_GT(part(0.02f, 0.1f), 0.05f);
    EXPECT_NEAR(part(0.2f, 0.28f) / part(0.02f, 0.1f), 1, 0.05f);
    EXPECT_LT(part(0.34f, 0.5f), 1e-4f);
  }
}

TEST_F(AudioTest, AMixerThatClosesLetsItsFadesBeHeardFirst) {
  std::vector<float> closing;
  Mixer::closingSound = [&](std::span<const float> samples) {
    closing.insert(closing.end(), samples.begin(), samples.end());
  };
  for (const bool oneShot : {true, false}) {
    for (const int frames : {30, 31, 32, 33}) {
      SCOPED_TRACE(fmt::format("{} after {} frames", oneShot ? "a one-shot" : "its own clip", frames));
      std::optional<Mixer> mixer(std::in_place, Mixer::Outlet::Memory);
      Bell().clip = Tone(3);
      oneShot ? Bell().PlayOneShot(Bell().clip) : Bell().Play();
      ListenFrames(frames);
      const std::vector<float> steady = Listen(0.1f);
      closing.clear();
      mixer.reset();
      EXPECT_LT(closing.size(), Mixer::kRecordingRate / 5 * Mixer::kRecordingChannels);
      // Then silence: the device is gone.
      std::vector<float> stopped = Side(closing, 0);
      stopped.resize(stopped.size() + Mixer::kRecordingRate / 5);
      ExpectFadedOut(steady, stopped);
    }
  }
  Mixer::closingSound = nullptr;
}

int Crossings(std::span<const float> samples) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  return crossings;
}

/// At its own pitch to the end.
TEST_F(AudioTest, FadingOutTakesItsTimeAndStopsTheSource) {
  const Mixer mixer(Mixer::Outlet::Memory);
  for (const float pitch : {1.0f, 1.5f}) {
    for (const float seconds : {0.3f, 0.7f}) {
      SCOPED_TRACE(fmt::format("{} s at pitch {}", seconds, pitch));
      Bell().clip = Tone(3);
      Bell().pitch = pitch;
      Bell().Play();
      Listen(0.4f);
      const std::vector<float> steady = Listen(0.1f);
      Bell().FadeOut(seconds);
      EXPECT_FALSE(Bell().IsPlaying());
      const std::vector<float> fading = Listen(seconds + 0.2f);
      ExpectFadedOut(steady, fading, seconds);
      EXPECT_NEAR(Crossings(std::span(fading).first(steady.size())), Crossings(steady), 2);
    }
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

/// The record is in stereo, as a device plays: a mono sound in the middle, each side of a stereo one mostly
/// on its own side. A mono mix would weigh music against mono sounds otherwise than a device does.
TEST_F(AudioTest, TheRecordKeepsTheSidesApartAsADeviceDoes) {
  const Mixer mixer(Mixer::Outlet::Memory);
  const auto sides = [&](const Asset<AudioClip>& clip) {
    Bell().PlayOneShot(clip);
    RunSeconds(0.1f);
    const std::vector<float> frame = Mixer::Record(Mixer::kRecordingRate / 10);
    Bell().Stop();
    RunSeconds(0.1f);
    return std::array{test::Loudness(Side(frame, 0)), test::Loudness(Side(frame, 1))};
  };
  const auto mono = sides(Tone(1));
  ASSERT_GT(mono[0], 0.05f);
  EXPECT_NEAR(mono[1] / mono[0], 1, 0.02f);
  for (const int side : {0, 1}) {
    SCOPED_TRACE(side == 0 ? "left" : "right");
    const auto heard = sides(Tone(1, side == 0 ? std::vector{0.25f, 0.0f} : std::vector{0.0f, 0.25f}));
    EXPECT_LT(heard[1 - side], 0.5f * heard[side]);
  }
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
    AudioSource::PlayAtPoint(Tone(1, {0.9f}, kPeriod + 3 * i), kZero);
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
