/*
 * Turns the results of a run into points, shows them, and saves them as gold and as lifetime
 * counts. WhenStarted builds the sprites, pays out once, and starts the sequence that waits and
 * then leaves the screen. The payout weights the score by difficulty before the statistic rows are
 * added, so the rows themselves are never weighted. One table ties the rows to their scene fields,
 * saved settings and points.
 */
#include "ui/score/score_manager.h"

#include <algorithm>

#include "game/game.h"
#include "game/progression/manager_player_pref.h"
#include "platform/audio/audio_source.h"
#include "platform/math/number_text.h"
#include "platform/math/random.h"
#include "platform/math/saturated.h"
#include "platform/scene/content_check.h"
#include "platform/storage/settings.h"
#include "platform/widgets/text.h"
#include "ui/overlay/sprite_changes.h"
#include "ui/score/score_layout.h"

namespace fb {
namespace {

struct Statistic {
  const char* countField;
  const char* scoreField;
  /// The saved setting that counts it over all runs.
  const char* lifetimeKey;
  int points;
};

// Position is the only link between this table, CountsOf and rows_, so a new statistic or a new
// order has to be made in all of them alike.
constexpr std::array<Statistic, 6> kStatistics{{
    {"m_txtNumberCricals", "m_txtScoreCritCals", "uniqueSkillCount", ScoreManager::CritPoint},
    {"m_txtNumofknock", "m_txtScoreKnockDown", "koCount", ScoreManager::KnockdownPoint},
    {"m_txtNumberBreakBlock", "m_txtScoreBreackBlock", "breakBlockCount", ScoreManager::BreakBlockPoint},
    {"m_txtBlockhit", "m_txtScoreNumBlockedHit", "blockedHits", ScoreManager::BlockedPoint},
    {"m_txtNumberOfInjuries", "m_txtScoreNumOfInjureies", "injuries", ScoreManager::InjuryPoint},
    {"m_txtNumberOfDeath", "m_txtScoreNumofDeath", "death", ScoreManager::DeathPoint},
}};

/// In the order of the statistics.
std::array<int, kStatistics.size()> CountsOf(const Game& game) {
  return {game.NumberOfCriticals,   game.NumberOfKnockdowns, game.NumberOfBreakBlocks,
          game.NumberOfBlockedHits, game.NumberOfInjuries,   game.NumberOfDeath()};
}

// A difficulty that is neither Easy nor Hard weighs 1.
double WeightOf(E_GameDifficulty difficulty) {
  return difficulty == E_GameDifficulty::Easy ? 0.75 : difficulty == E_GameDifficulty::Hard ? 1.5 : 1;
}

}  // namespace

void ScoreManager::Describe(Description& d) {
  FadingOverlay::Describe(d);
  d.Field("ControlSounds", ControlSounds);
  d.Field("m_txtScoreKill", m_txtScoreKill);
  d.Field("m_txtFinalScore", m_txtFinalScore);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    d.Field(kStatistics[i].countField, rows_[i].count);
    d.Field(kStatistics[i].scoreField, rows_[i].score);
  }
  d.Method("PlayButtonSound", this, &ScoreManager::PlayButtonSound);
}

void ScoreManager::Check(ContentCheck& check) const {
  FadingOverlay::Check(check);
  check.RequireSet(m_txtScoreKill, "m_txtScoreKill");
  check.RequireSet(m_txtFinalScore, "m_txtFinalScore");
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    check.RequireSet(rows_[i].count, kStatistics[i].countField);
    check.RequireSet(rows_[i].score, kStatistics[i].scoreField);
  }
}

void ScoreManager::WhenStarted() {
  GuiScore.AddTo(*DefaultSpriteUI);
  GuiScoreContinue.AddTo(*DefaultSpriteUI);
  PayOut();
  AddFade(GuiScoreBlack);
  const Ref<SpriteGameUI> loading = &GuiScoreLoading.AddTo(*DefaultSpriteUI);
  SetShown(loading, false);
  Run(Close(loading));
}

void ScoreManager::PayOut() {
  // Lives until the method returns, so the gold and the lifetime counts that FillRows adds fall
  // within one batch.
  const Settings::Batch together;
  Game& game = *Game::Instance;
  // The weighted score replaces the old one, so a second call would weight it again: 1000 on Hard
  // gives 1500, then 2250. The cast drops the fraction, and 101 on Easy gives 75.
  game.Score = Saturated(static_cast<long long>(game.Score * WeightOf(game.GameDifficulty)));
  // A negative sum of rows counts as 0 and takes nothing from the score. Two deaths and nothing
  // else make -200, which the row still shows.
  const int finalScore = SaturatedSum(game.Score, std::max(0, FillRows()));
  Settings::AddInt(ManagerPlayerPref::Gold, finalScore);
  ShowNumbers(*m_txtScoreKill, NumberText(game.Score));
  ShowNumbers(*m_txtFinalScore, NumberText(finalScore));
}

int ScoreManager::FillRows() {
  const auto counts = CountsOf(*Game::Instance);
  int sum = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int points = kStatistics[i].points;
    // The 1LL widens the product before it is cut to the range of an int. Three criticals read
    // "3x25" and give 75.
    const int score = Saturated(1LL * counts[i] * points);
    ShowNumbers(*rows_[i].count, fmt::format("{}x{}", counts[i], points));
    ShowNumbers(*rows_[i].score, NumberText(score));
    Settings::AddInt(kStatistics[i].lifetimeKey, counts[i]);
    sum = SaturatedSum(sum, score);
  }
  return sum;
}

Sequence ScoreManager::Close(Ref<SpriteGameUI> loading) {
  FadeOut();
  co_await Seconds(5);
  SetShown(loading, true);
  Assets::ReleaseUnused();
  Game& game = *Game::Instance;
  // Survival has no next level and goes back to the menu; the other kinds of game go on to
  // NextLevelToLoad.
  game.GameType == E_GameType::Survival ? game.LoadMainMenu() : game.LoadNextLevel(game.NextLevelToLoad, 0);
}

void ScoreManager::PlayButtonSound() { Audio->PlayOneShot(Random::Pick(ControlSounds)); }

void ScoreManager::ShowNumbers(Text& cell, std::string numbers) { cell.text = std::move(numbers); }

}  // namespace fb
