/*
 * Renders a score to an Ogg file with FluidSynth. Performance turns the notes into timed events,
 * sorts them, and plays them by letting the synthesizer render up to an event's time before the
 * event takes effect. The length of the sample buffer serves as the clock. BakeMusic then folds or
 * trims the end, sets the level and writes the result.
 */
#include "bake/sound/music.h"

#include <fluidsynth.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>

#include "bake/sound/samples.h"
#include "bake/sound/score.h"
#include "platform/math/random.h"

namespace fb::bake {
namespace {

constexpr const char* kInstruments = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr float kTailSeconds = 3;
constexpr int kUnbent = 8192;
constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91;

class Synthesizer {
 public:
  Synthesizer() {
    // The library sets up its tables on first use, without a lock.
    static std::mutex starting;
    const std::scoped_lock lock(starting);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.72);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    // Created after the settings are filled in, as it takes the sample rate from them at creation.
    synth_.reset(new_fluid_synth(settings_.get()));
    if (fluid_synth_sfload(Get(), kInstruments, 1) == FLUID_FAILED) {
      throw std::runtime_error(std::string(kInstruments) + " is missing");
    }
  }

  fluid_synth_t* Get() const { return synth_.get(); }

  // Appends what is lacking up to this time: with 0.5 seconds (44100 floats) present and 1 wanted,
  // 22050 frames of two floats. A time already passed adds nothing, so events at the same moment
  // take effect together.
  void RenderUntil(float seconds, Samples& stereo) const {
    const std::size_t done = stereo.size(), wanted = 2 * SampleCount(seconds);
    if (wanted <= done) return;
    stereo.resize(wanted);
    float* out = stereo.data() + done;
    fluid_synth_write_float(Get(), static_cast<int>((wanted - done) / 2), out, 0, 2, out, 1, 2);
  }

 private:
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr, delete_fluid_settings};
  // Declared after the settings, so it is deleted before them, as FluidSynth requires.
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
};

struct Event {
  float seconds;
  std::function<void()> happen;
};

class Performance {
 public:
  explicit Performance(const Score& score) : secondsABeat_(60 / score.tempo) {
    for (int channel = 0; const Track& track : score.tracks) {
      SetUpChannel(channel, track);
      for (const Note& note : NotesOf(track, score.bars)) AddNote(channel, note, track.ring);
      ++channel;
    }
    // Stable, so that a scoop's lowest bend, queued first with the same time as its note, still
    // comes before the note starts.
    std::ranges::stable_sort(events_, {}, &Event::seconds);
  }

  Samples Play(float seconds) const {
    Samples stereo;
    for (const Event& event : events_) {
      synthesizer_.RenderUntil(std::min(event.seconds, seconds), stereo);
      event.happen();
    }
    synthesizer_.RenderUntil(seconds, stereo);
    return stereo;
  }

 private:
  void SetUpChannel(int channel, const Track& track) const {
    fluid_synth_t* synth = synthesizer_.Get();
    fluid_synth_program_change(synth, channel, track.instrument);
    fluid_synth_cc(synth, channel, kVolumeControl, static_cast<int>(127 * Clamp01(track.volume)));
    fluid_synth_cc(synth, channel, kPanControl, static_cast<int>(64 + 63 * track.pan));
    fluid_synth_cc(synth, channel, kReverbControl, 80);
  }

  // No player is exact: every note comes a little late and a little louder or softer.
  void AddNote(int channel, const Note& note, float ring) {
    fluid_synth_t* synth = synthesizer_.Get();
    const float start = note.start * secondsABeat_ + random_.Float(0, 0.008f);
    const int velocity = note.velocity + random_.Int(-7, 8), key = note.key;
    if (note.scoop) AddScoop(channel, start);
    events_.push_back({start, [=] { fluid_synth_noteon(synth, channel, key, velocity); }});
    // Leaves a gap before the next note of the same key: at tempo 100 a beat lasts 0.6 seconds and
    // its note is released after 0.57, unless it rings.
    events_.push_back({start + (note.length * 0.95f + ring) * secondsABeat_,
                       [=] { fluid_synth_noteoff(synth, channel, key); }});
  }

  // Starts 5400 below the centre and climbs to it in 0.168 seconds, leaving the channel in tune.
  // The bend applies to the whole channel, so other notes sounding in the track slide too.
  void AddScoop(int channel, float start) {
    constexpr int kSteps = 12, kBendAStep = 450;
    for (int step = 0; step <= kSteps; ++step) {
      const int bend = kUnbent - (kSteps - step) * kBendAStep;
      events_.push_back({start + 0.014f * static_cast<float>(step),
                         [=, synth = synthesizer_.Get()] { fluid_synth_pitch_bend(synth, channel, bend); }});
    }
  }

  Synthesizer synthesizer_;
  float secondsABeat_;
  RandomSource random_;
  std::vector<Event> events_;
};

void FoldTailOverStart(Samples& stereo, std::size_t length) {
  // Copied first, as the resize cuts it off.
  const Samples tail(stereo.begin() + static_cast<std::ptrdiff_t>(length), stereo.end());
  stereo.resize(length);
  MixInto(stereo, tail, 0);
}

void TrimSilence(Samples& stereo) {
  while (stereo.size() > 2 && std::abs(stereo.back()) + std::abs(stereo.end()[-2]) < 0.002f)
    stereo.resize(stereo.size() - 2);
}

}  // namespace

void BakeMusic(Job& job) {
  const auto score = ReadAs<Score>(job.Yaml());
  const float seconds = static_cast<float>(score.bars) * kBeatsABar * 60 / score.tempo;
  Samples stereo = Performance(score).Play(seconds + kTailSeconds);
  // Folding can raise the peak, so it comes before scaling; trimming compares with a fixed
  // threshold, so it comes after.
  if (score.loop) FoldTailOverStart(stereo, 2 * SampleCount(seconds));
  ScaleToPeak(stereo, score.level);
  if (!score.loop) TrimSilence(stereo);
  job.Write(job.Stem() + ".ogg", EncodeOgg(stereo, 2));
}

}  // namespace fb::bake
