/*
 * Sells sword, health and combo levels for the run's money and keeps the unlocks that all kinds of
 * run share. A purchase charges for the next level, raises the owned one by a step and, in a
 * single-player run, raises the stored unlock as well. TakeUnlockedLevels brings those unlocks
 * into chapter and survival runs. The Buy methods stop only at the top level, so CouldBuy must be
 * asked first or the money can drop below 0.
 */
#include <algorithm>

#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "game/game.h"
#include "game/sound_data_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/storage/settings.h"
#include "ui/overlay/gui_manager.h"

namespace fb {
namespace {

constexpr const char* kMissionsKey = "MissionsUnlocked";
// The space at the end is part of the stored name. These keys carry no kind of run, unlike the
// checkpoint's, so the two sets stay apart.
constexpr const char* kHealthKey = "Health ";
constexpr const char* kSwordKey = "Sword ";

std::string ComboKey(int index) { return fmt::format("Combo {}", index); }

template <class Level>
Level Unlocked(std::string_view key) {
  return Settings::GetEnum(key, Level::One, Level::Max);
}

template <class Level>
Level Above(Level level) {
  // The step is made on the number and then cut back, so raising Max gives Max again.
  return std::min(static_cast<Level>(static_cast<int>(level) + 1), Level::Max);
}

template <class Prices, class Level>
int PriceOfNext(const Prices& prices, Level owned) {
  // The owned level picks the price of the one after it. A value past the end of the table makes
  // at throw, so callers rule out the top level first.
  return static_cast<int>(prices.at(static_cast<int>(owned)));
}

void PlayPurchase(const Asset<AudioClip>& clip) {
  AudioSource::PlayAtPoint(clip, Camera::Main()->Object().Position());
}

}  // namespace

void Game::UnlockMission(int count) { Settings::RaiseInt(kMissionsKey, count); }
void Game::UnlockHealth(int level) { Settings::RaiseInt(kHealthKey, level, 1); }
void Game::UnlockSword(int level) { Settings::RaiseInt(kSwordKey, level, 1); }
void Game::UnlockCombo(int comboIndex, E_ComboLevel level) {
  Settings::RaiseInt(ComboKey(comboIndex), static_cast<int>(level), 1);
}

int Game::GetUnlockedMission() { return Settings::GetInt(kMissionsKey); }
E_HealthLevel Game::GetUnlockedHealth() { return Unlocked<E_HealthLevel>(kHealthKey); }
E_SwordLevel Game::GetUnlockedSword() { return Unlocked<E_SwordLevel>(kSwordKey); }
E_ComboLevel Game::GetUnlockedCombo(int comboIndex) { return Unlocked<E_ComboLevel>(ComboKey(comboIndex)); }

void Game::TakeUnlockedLevels() {
  for (int i = 0; i < kComboCount; ++i) ComboLevel[i] = GetUnlockedCombo(i);
  SwordLevel = GetUnlockedSword();
  HealthLevel = GetUnlockedHealth();
}

bool Game::CouldBuyHealthLevel() const {
  // Money equal to the price is enough. The test for the top level has to stand first, as there is
  // no next price to look up there.
  return !HealthLevelMaxed() && _Money >= PriceOfNext(PriceHealth, HealthLevel);
}

bool Game::CouldBuySwordLevel() const {
  return !SwordLevelMaxed() && _Money >= PriceOfNext(PriceSword, SwordLevel);
}

bool Game::CouldBuyComboLevel(int index) const {
  return !ComboLevelMaxed(index) && _Money >= PriceOfNext(PriceCombo, ComboLevel[index]);
}

void Game::BuyHealthLevel() {
  if (HealthLevelMaxed()) return;
  // Charged before the level rises; the other way round, the price of the level after next would
  // be taken.
  SetMoney(_Money - PriceOfNext(PriceHealth, HealthLevel));
  HealthLevel = Above(HealthLevel);
  // A level bought in a chapter or survival run belongs to that run and leaves the shared unlocks
  // as they were.
  if (GameType == E_GameType::SinglePlayer) UnlockHealth(static_cast<int>(HealthLevel));
  // Player, interface and sounds are used without a test, so this may only be called while a scene
  // has set all three.
  const BlackBoard& player = Player::Instance->Owner->BlackBoard;
  GuiManager::Instance->SetHealthPercent(player.Health(), player.MaxHealth);
  PlayPurchase(SoundDataManager::Instance->ShopBuyHealth);
  // Writes the counters only; the new money and level reach the settings with the next Save_Save.
  SaveStatistics();
}

void Game::BuySwordLevel() {
  if (SwordLevelMaxed()) return;
  SetMoney(_Money - PriceOfNext(PriceSword, SwordLevel));
  RaiseSwordLevel();
  SaveStatistics();
}

void Game::BuyComboLevel(int index) {
  if (ComboLevelMaxed(index)) return;
  SetMoney(_Money - PriceOfNext(PriceCombo, ComboLevel[index]));
  ComboLevel[index] = Above(ComboLevel[index]);
  if (GameType == E_GameType::SinglePlayer) UnlockCombo(index, ComboLevel[index]);
  PlayPurchase(SoundDataManager::Instance->ShopBuyCombo);
  SaveStatistics();
}

void Game::SetDatacombo(int count) {
  // Going past the top does no harm to the level, which Above holds at Max, and no money is taken.
  for (int i = 0; i < count; ++i) RaiseSwordLevel();
}

void Game::RaiseSwordLevel() {
  PlayPurchase(SoundDataManager::Instance->ShopBuySword);
  SwordLevel = Above(SwordLevel);
  // Follows the raise, so that the unlock stored is the new level and not the old one.
  if (GameType == E_GameType::SinglePlayer) UnlockSword(static_cast<int>(SwordLevel));
}

}  // namespace fb
