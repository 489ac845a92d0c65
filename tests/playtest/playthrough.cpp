/*
 * Runs the game frame by frame for a playtest and gathers what the run is judged by. Launch builds
 * the engine; from then on Step checks the limits, advances one frame, times it, records its
 * sound, and follows the scene and the fighters into a running hash. The waits are loops over
 * Step, so a time limit or a standstill ends them with a Failure. Counters, scenes and hash live
 * outside the engine and carry on across launches, so the report covers the whole run and not just
 * the last start.
 */
#include "playtest/playthrough.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <chrono>

#include "ai/agent.h"
#include "ai/goap_goal.h"
#include "app/first_scene.h"
#include "characters/player/component_player.h"
#include "game/mission.h"
#include "game/progression/manager_player_pref.h"
#include "game/zones/game_zone_baze.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/settings.h"
#include "support/folders.h"

namespace fb::playtest {
namespace {

constexpr long kMinute = 60 * Time::kFramesPerSecond;
/// The software rasteriser could not draw every frame of a whole story in any bearable time.
constexpr long kFramesAPicture = 120;

// Takes its own copy because nth_element reorders the values. The place is rounded down: of 200
// values the 99th percentile is at 199 * 99 / 100 = 197, the third greatest. No values give 0.
float Percentile(std::vector<float> values, std::size_t percent) {
  if (values.empty()) return 0;
  const auto place = values.begin() + static_cast<long>((values.size() - 1) * percent / 100);
  std::ranges::nth_element(values, place);
  return *place;
}

// Linux counts ru_maxrss in kilobytes, hence the division by 1024.
long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

std::string Condition(const Agent& agent) {
  const Vec3 at = agent.Position();
  const GOAPGoal* goal = agent.CurrentGOAPGoal();
  return fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}) with health {:.0f}, goal {}, motion {}{}",
                     agent.Object().name, at.x, at.y, at.z, agent.BlackBoard.Health(),
                     goal ? EnumName(goal->GoalType) : "none", EnumName(agent.BlackBoard.MotionType),
                     agent.BlackBoard.Stop() ? ", stopped" : "");
}

}  // namespace

// Keeps a reference to `asked`, which must therefore outlive the run. The recording is opened
// here, before there is an engine, so a file that cannot be written throws before the game starts.
Playthrough::Playthrough(const Plan& asked, bool draw)
    : plan(asked),
      whim(asked.seed),
      draw_(draw),
      listener_([this](LogLevel level, std::string_view) { errors_ += level >= LogLevel::Error; }) {
  if (!plan.record.empty()) recording_.emplace(plan.record);
}

void Playthrough::Launch(const std::string& scene) {
  EngineOptions options;
  options.device.dataDirectory = plan.dataDirectory;
  // The same folder at each launch, so that a story can be resumed after a restart and
  // PrepareSave's changes are found.
  options.device.storageDirectory = test::ContentBuildFolder() / "storage";
  options.display = draw_ ? DisplayMode::Offscreen : DisplayMode::None;
  options.seed = plan.seed;
  options.recordSound = recording_.has_value();
  // Assigning into the optional destroys the running engine before the next is built, so two never
  // exist at once.
  engine_.emplace(options);
  scene.empty() ? EnterFirstScene() : EnterSceneDirectly(scene);
  // Notes the opening scene before the first step, which also restarts the standstill clock if the
  // scene differs from the last one listed.
  FollowScene();
}

void Playthrough::PrepareSave(const std::function<void()>& edit) {
  edit();
  Launch();
}

void Playthrough::Step() {
  // Both limits are counted in frames, so they measure game time and do not depend on how fast the
  // machine is.
  Require(!IsTimeUp(), "the time is up");
  Require(frames_ - lastProgressFrame_ < kMinute, "no progress for a minute");
  const bool draw = draw_ && frames_ % kFramesAPicture == 0;
  const auto start = std::chrono::steady_clock::now();
  engine_->Step(draw);
  // The clock is read before TakeFrame, so mixing the recording does not count towards the step.
  const std::chrono::duration<float, std::micro> taken = std::chrono::steady_clock::now() - start;
  if (recording_) recording_->TakeFrame();
  // Drawn frames are left out, or the slow rasteriser would show in the percentiles instead of the
  // game's own step.
  if (!draw) stepMicroseconds_.push_back(taken.count());
  ++frames_;
  FollowScene();
  FollowPlayer();
}

void Playthrough::Wait(float seconds) {
  // Rounds down to whole frames, so a wait shorter than one frame takes no step.
  for (int left = static_cast<int>(seconds * Time::kFramesPerSecond); left > 0; --left) Step();
}

void Playthrough::WaitUntil(const std::function<bool()>& condition) {
  while (!condition()) Step();
}

void Playthrough::WaitForScene(std::string_view name) {
  WaitUntil([&] { return Scenes::CurrentName() == name; });
}

void Playthrough::NoteProgress(std::string_view what) {
  // The clock restarts even when the same thing is noted again; only the text and the verbose line
  // are skipped for a repeat.
  lastProgressFrame_ = frames_;
  if (what == lastProgress_) return;
  lastProgress_ = what;
  if (plan.verbose)
    fmt::print("{:7.1f} s {}\n", static_cast<float>(frames_) * Time::kUnscaledDelta, Whereabouts());
}

void Playthrough::Shoot(std::string_view name) {
  const std::string title = fmt::format("{}_{}", Scenes::CurrentName(), name);
  // The title is entered only when pictures are wanted, and before the number is taken from the
  // set's size, so the first picture of a run is numbered 001. A title already in the set ends
  // here.
  if (plan.shots.empty() || !pictured_.insert(title).second) return;
  std::filesystem::create_directories(plan.shots);
  engine_->SaveScreenshot(plan.shots / fmt::format("{:03}_{}.png", pictured_.size(), title));
}

void Playthrough::Require(bool holds, std::string_view what) const {
  if (!holds) throw Failure(fmt::format("{}: {}", what, Whereabouts()));
}

bool Playthrough::IsTimeUp() const { return static_cast<float>(frames_) >= plan.minutes * kMinute; }

std::string Playthrough::Report(bool finished) const {
  // The join puts the inner quotes and commas between scene names, and the pattern supplies the
  // outer pair. The hash goes out as a hexadecimal string because many JSON readers hold numbers
  // as doubles, which cannot keep all 64 bits.
  return fmt::format(R"({{"finished":{},"scenes":["{}"],"waves":{},"frames":{},"deaths":{},"errors":{},)"
                     R"("state_hash":"{:016x}","step_us_p50":{:.0f},"step_us_p99":{:.0f},"peak_rss_mb":{}}})",
                     finished, fmt::join(scenes_, R"(",")"), waves, frames_, deaths_, errors_, hash_,
                     Percentile(stepMicroseconds_, 50), Percentile(stepMicroseconds_, 99), PeakMegabytes());
}

// Only a change of name counts, so a scene visited again later is listed again, while reloading
// the current one is neither listed nor noted as progress. Mixing in the frame number makes two
// runs differ in hash even if they see the same scenes at different times.
void Playthrough::FollowScene() {
  if (!scenes_.empty() && scenes_.back() == Scenes::CurrentName()) return;
  scenes_.push_back(Scenes::CurrentName());
  Mix(static_cast<float>(Scenes::CurrentIndex()));
  Mix(static_cast<float>(frames_));
  NoteProgress("arriving");
}

// Does nothing while there is no player, mission or zone, and then leaves `playerDead_` as it was.
// Deaths are counted on the change from alive to dead, so a body lying there for 100 frames counts
// once.
void Playthrough::FollowPlayer() {
  if (!Player::Instance || !Mission::Instance || !Mission::Instance->CurrentGameZone) return;
  const auto mix = [this](const Agent& agent) {
    for (const float value : {agent.Position().x, agent.Position().z, agent.BlackBoard.Health()}) Mix(value);
  };
  mix(Player::Instance->Agent());
  for (const Ref<Agent>& enemy : Mission::Instance->CurrentGameZone->Enemies) mix(*enemy);
  const bool dead = !Player::Instance->Agent().IsAlive();
  deaths_ += dead && !playerDead_;
  playerDead_ = dead;
}

// Takes the exact bits, so the smallest drift between two runs shows; even 0 and -0 differ.
// Multiplying after each value makes the order count too, so enemies must come in the same order
// for two runs to agree.
void Playthrough::Mix(float value) { hash_ = (hash_ ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3; }

// Serves both failure texts and verbose lines, so it must work at any moment: without a player,
// mission or zone it stops after the purse and the last progress.
std::string Playthrough::Whereabouts() const {
  std::string text = fmt::format("{} with {} gold and {} gems, after {}", Scenes::CurrentName(),
                                 Settings::GetInt(ManagerPlayerPref::Gold),
                                 Settings::GetInt(ManagerPlayerPref::Gems), lastProgress_);
  if (!Player::Instance || !Mission::Instance || !Mission::Instance->CurrentGameZone) return text;
  text += "; " + Condition(Player::Instance->Agent());
  for (const Ref<Agent>& enemy : Mission::Instance->CurrentGameZone->Enemies)
    text += "; " + Condition(*enemy);
  return text;
}

}  // namespace fb::playtest
