/*
 * Runs the main menu: it swaps the menu and play panels, shows the gold and gem balances, and
 * starts or resumes games through Game::Instance. WhenCreated publishes the shared instance,
 * through which other screens can refresh the balances, and WhenStarted then fits the buttons to
 * what is saved. A new story takes two steps if one can be resumed: the chosen difficulty waits in
 * m_difficult until the question popup is answered.
 */
#include "ui/menus/ui_menu_controll.h"

#include "game/game.h"
#include "game/progression/manager_player_pref.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/math/number_text.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/popup.h"
#include "platform/widgets/text.h"
#include "ui/menus/loading_bar.h"
#include "ui/play/ui_pause.h"

namespace fb {
namespace {

// The strings are the names under which the methods are registered, so renaming a method in C++
// leaves its registered name as it was.
void DescribePlayButtons(Description& d, UIMenuControll& menu) {
  d.Method("PlayClick", &menu, &UIMenuControll::PlayClick);
  d.Method("Back", &menu, &UIMenuControll::Back);
  d.Method("LevelEasy", &menu, &UIMenuControll::LevelEasy);
  d.Method("LevelNormal", &menu, &UIMenuControll::LevelNormal);
  d.Method("LevelHard", &menu, &UIMenuControll::LevelHard);
  d.Method("YesQuestionNewGame", &menu, &UIMenuControll::YesQuestionNewGame);
  d.Method("ResumesingleGame", &menu, &UIMenuControll::ResumesingleGame);
  d.Method("ResumeArenaGame", &menu, &UIMenuControll::ResumeArenaGame);
  d.Method("ArenaMode", &menu, &UIMenuControll::ArenaMode);
  d.Method("OpenMap", &menu, &UIMenuControll::OpenMap);
}

}  // namespace

void UIMenuControll::Describe(Description& d) {
  d.Field("m_panelPlay", m_panelPlay);
  d.Field("m_panelMenu", m_panelMenu);
  d.Field("m_btResumesingle", m_btResumesingle);
  d.Field("m_btResumeArena", m_btResumeArena);
  d.Field("m_panelsave", m_panelsave);
  d.Field("m_panelSave", m_panelSave);
  d.Field("m_audiobt", m_audiobt);
  d.Field("m_audiosource", m_audiosource);
  d.Field("m_popQuestion", m_popQuestion);
  d.Field("m_txtGoldCurr", m_txtGoldCurr);
  d.Field("m_txtGemcurr", m_txtGemcurr);
  d.Field("m_btInventory", m_btInventory);
  d.Method("SoundClick", this, &UIMenuControll::SoundClick);
  DescribePlayButtons(d, *this);
  d.Method("ShowGameObject", this, &UIMenuControll::ShowGameObject);
  d.Method("CloseGameObject", this, &UIMenuControll::CloseGameObject);
  d.Method("ShowPopup", this, &UIMenuControll::ShowPopup);
  d.Method("HidenPopup", this, &UIMenuControll::HidenPopup);
  d.Method("Openlink", this, &UIMenuControll::Openlink);
  d.Method("ExitGame", this, &UIMenuControll::ExitGame);
  d.Method("SHowads", this, &UIMenuControll::SHowads);
}

void UIMenuControll::WhenCreated() {
  m_instace = this;
  // Resets the time scale, so that one set by an earlier scene does not carry over into the menu.
  Time::SetScale(1);
}

void UIMenuControll::WhenStarted() {
  // The flag belongs to the class and not to an object, so it can carry a request over from
  // another scene. Clicking the button in code runs whatever a press would run.
  if (UIPause::m_isUgradeChoose) m_btInventory->Click();
  // Each resume button follows its own game type, and this is checked only once, when the menu
  // starts.
  m_btResumesingle->SetActive(Game::IsResumePossible(E_GameType::SinglePlayer));
  m_btResumeArena->SetActive(Game::IsResumePossible(E_GameType::Survival));
  ManagerPlayerPref::ApplySavedOptions();
  UpdateGold();
  UpdateGem();
}

// The balance is read from Settings, not passed in, so a caller must store the new amount before
// calling this.
void UIMenuControll::UpdateGold() {
  m_txtGoldCurr->text = NumberText(Settings::GetInt(ManagerPlayerPref::Gold));
}
void UIMenuControll::UpdateGem() {
  m_txtGemcurr->text = NumberText(Settings::GetInt(ManagerPlayerPref::Gems));
}
void UIMenuControll::SoundClick() { m_audiosource->PlayOneShot(m_audiobt); }

// Both panels are set from one flag, so exactly one of them is active afterwards.
void UIMenuControll::ShowPlayPanel(bool shown) {
  m_panelPlay->SetActive(shown);
  m_panelMenu->SetActive(!shown);
  SoundClick();
}

// With a story to resume, LevelHard stores Hard, shows the question and starts nothing yet. With
// none, the game starts on Hard at once and m_difficult keeps its old value.
void UIMenuControll::AskForNewGame(E_GameDifficulty difficulty) {
  if (Game::IsResumePossible(E_GameType::SinglePlayer)) {
    m_difficult = difficulty;
    m_popQuestion->Show();
  } else {
    Game::Instance->StartNewGame(difficulty);
  }
  SoundClick();
}

// Relies on AskForNewGame having stored the difficulty; without that, m_difficult still holds its
// initial Easy.
void UIMenuControll::YesQuestionNewGame() { Game::Instance->StartNewGame(m_difficult); }

void UIMenuControll::ResumesingleGame() {
  Game::Instance->ResumeSinglePlayer();
  SoundClick();
}

void UIMenuControll::ResumeArenaGame() {
  SoundClick();
  Game::Instance->ResumeSurvivalMode();
}

void UIMenuControll::ArenaMode() {
  SoundClick();
  Game::Instance->StartSurvivalMode();
}

void UIMenuControll::OpenMap() {
  SoundClick();
  Scenes::Load("UI");
}

void UIMenuControll::ShowGameObject(Ref<SceneObject> object) {
  if (object) object->SetActive(true);
}

// The click sounds even when the object is null, whereas ShowGameObject makes no sound at all.
void UIMenuControll::CloseGameObject(Ref<SceneObject> object) {
  SoundClick();
  if (object) object->SetActive(false);
}

void UIMenuControll::ShowPopup(Ref<Popup> popup) {
  if (popup) popup->Show();
}

void UIMenuControll::HidenPopup(Ref<Popup> popup) {
  if (popup) popup->Hide();
}

void UIMenuControll::Openlink(const std::string& link) { Device::OpenLink(link); }
void UIMenuControll::ExitGame() { Device::Quit(); }

}  // namespace fb
