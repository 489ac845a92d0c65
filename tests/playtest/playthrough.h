#pragma once

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/log.h"
#include "platform/engine.h"
#include "platform/math/random.h"
#include "playtest/plan.h"
#include "playtest/sound_recording.h"

namespace fb::playtest {

/// Ends the run unfinished; its text says why.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The running game: it takes the frames, watches for a standstill and keeps the figures of the report.
class Playthrough {
 public:
  explicit Playthrough(const Plan& plan, bool draw);

  /// Closes the game if it runs, and starts it: at its first scene, or as `--scene` does.
  void Launch(const std::string& scene = {});
  /// Lets `edit` change the saves as earlier play would have, and starts the game anew on them.
  void PrepareSave(const std::function<void()>& edit);
  /// Throws Failure at the time limit and after a minute without progress.
  void Step();
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& condition);
  void WaitForScene(std::string_view name);
  /// `what` is named if nothing follows it.
  void NoteProgress(std::string_view what);
  /// Once for each name in a scene, and only with `--shots`.
  void Shoot(std::string_view name);
  void Require(bool holds, std::string_view what) const;

  bool IsTimeUp() const;
  bool IsClean() const { return errors_ == 0; }
  std::uint64_t StateHash() const { return hash_; }
  std::string Report(bool finished) const;

  const Plan& plan;
  /// The player's own chance, apart from the game's.
  RandomSource whim;
  int waves = 0;

 private:
  void FollowScene();
  void FollowPlayer();
  void Mix(float value);
  std::string Whereabouts() const;

  const bool draw_;
  LogListener listener_;
  /// Before the engine, so that it outlives it and keeps the fades of the game's last close.
  std::optional<SoundRecording> recording_;
  std::optional<Engine> engine_;
  std::vector<std::string> scenes_;
  std::vector<float> stepMicroseconds_;
  std::set<std::string> pictured_;
  std::string lastProgress_;
  long frames_ = 0, lastProgressFrame_ = 0;
  int deaths_ = 0, errors_ = 0;
  bool playerDead_ = false;
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace fb::playtest
