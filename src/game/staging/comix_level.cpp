/*
 * Runs the comic between two levels: it saves a story game, notes the progress in the settings and
 * loads what follows, all set going in WhenStarted. The saving comes before LoadNextLevel, since
 * that leaves the scene. The fades share FadeMusic, which needs the audio source that WhenStarted
 * fetches before it runs them.
 */
#include "game/staging/comix_level.h"

#include <algorithm>

#include "game/game.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/content_check.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"

namespace fb {
namespace {

constexpr float kMusicVolume = 0.4f;
constexpr const char* kLastComic = "comics08";

}  // namespace

ComixLevel::ComixLevel() {
  // Eight pages have seven turns, from "ComixPag1to2" to "ComixPag7to8". An index means the same
  // pair of pages in all four lists, so index 0 backward is "ComixPag2to1".
  for (int page = 1; page < MaxPages; ++page) {
    AnimForward.push_back(fmt::format("ComixPag{}to{}", page, page + 1));
    AnimBackward.push_back(fmt::format("ComixPag{}to{}", page + 1, page));
    CountForward.push_back(fmt::format("CountPag{}to{}", page, page + 1));
    CountBackward.push_back(fmt::format("CountPag{}to{}", page + 1, page));
  }
}

void ComixLevel::Describe(Description& d) {
  d.Field("NextLevel", NextLevel);
  d.Field("m_idCurrLevel", m_idCurrLevel);
  d.Field("NextPage", NextPage);
}

void ComixLevel::Check(ContentCheck& check) const {
  check.Require(Scenes::Exists(NextLevel), "NextLevel names no scene");
  check.RequireSet(Object().Get<AudioSource>(), "an AudioSource");
}

Asset<AudioClip> ComixLevel::ClickSound() const { return Random::Pick(NextPage); }

void ComixLevel::WhenStarted() {
  // The last comic follows the end of the story, which has just cleared the checkpoint for good.
  const bool storyGoesOn = Game::Instance->CurrentLevel != kLastComic;
  if (Game::Instance->GameType == E_GameType::SinglePlayer && storyGoesOn) Game::Instance->Save_Save();
  Music = Object().Get<AudioSource>();
  Run(FadeInMusic(4));
  RecordProgress();
  Run(LoadNextLevel());
}

void ComixLevel::RecordProgress() const {
  if (Game::Instance->CurrentLevel == kLastComic)
    Settings::SetInt(EnumName(Game::Instance->GameDifficulty), 1);
  // An earlier comic watched again leaves the unlocked chapter alone: an id of 3 against a stored
  // 5 returns here, while an equal one goes on to the loop.
  if (m_idCurrLevel < Settings::GetInt("Unlock")) return;
  for (int chapter = 2; chapter <= 7; ++chapter) {
    if (Scenes::CurrentName() == fmt::format("Comics0{}", chapter)) Settings::SetInt("Unlock", chapter);
  }
}

Sequence ComixLevel::LoadNextLevel() {
  Run(FadeOutMusic(4));
  Log::Info("NEx");
  co_await Seconds(0.3f);
  Game& game = *Game::Instance;
  // Both tutorials pass NextLevel by: one returns to the menu, the other begins a new game at the
  // chosen difficulty.
  switch (game.GameType) {
    case E_GameType::Tutorial: game.LoadMainMenu(); break;
    case E_GameType::FirstTimeTutorial: game.StartNewGame(game.GameDifficulty); break;
    default: game.LoadNextLevel(NextLevel, 0);
  }
}

Sequence ComixLevel::FadeInMusic(float speed) { return FadeMusic(0, kMusicVolume, speed); }
Sequence ComixLevel::FadeOutMusic(float speed) { return FadeMusic(kMusicVolume, 0, speed); }

Sequence ComixLevel::FadeMusic(float from, float to, float speed) {
  for (float volume = from; volume != to;) {
    // The step is scaled by kMusicVolume, so the speed counts full fades per second: 4 covers the
    // 0.4 in a quarter of a second, within the 0.3 that LoadNextLevel waits. The loop ends on
    // equality, so the last step has to land exactly on the target.
    Music->volume = volume = MoveTowards(volume, to, speed * Time::Delta() * kMusicVolume);
    co_await EndOfFrame();
  }
}

void TriggerShowAssets::Describe(Description& d) { d.Field("Assets", Assets); }

bool TriggerShowAssets::IsInList(const SceneObject& object) const {
  // Compares identity, so another object with the same content does not count.
  return std::ranges::any_of(Assets, [&](const Ref<SceneObject>& listed) { return listed == &object; });
}

}  // namespace fb
