/*
 * Connects the option widgets to the saved settings: sound, music, graphics and language. Each
 * time a panel is enabled, its widgets are set from Settings, and each change is written back
 * there. Sound, music and graphics take effect through ManagerPlayerPref::ApplySavedOptions, while
 * a language goes straight to the Localization object.
 */
#include "ui/menus/ui_options.h"

#include "game/progression/manager_player_pref.h"
#include "game/walkthrough/audio_manger.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/toggle.h"

namespace fb {
namespace {

/// Gives whether the option is on now.
bool Flip(const char* key, OptionButton& button) {
  AudioManger::Instance()->PlayClick();
  // Any value other than 0 counts as on here, so 0 becomes 1 and 1 becomes 0.
  const bool on = Settings::GetInt(key) == 0;
  button.Show(on);
  // Must come before ApplySavedOptions, which is given no values and works from what is saved.
  Settings::SetInt(key, on ? 1 : 0);
  ManagerPlayerPref::ApplySavedOptions();
  return on;
}

}  // namespace

void OptionButton::Describe(Description& d) {
  d.Field("m_ImageOff", m_ImageOff);
  d.Field("m_imageOn", m_imageOn);
  d.Method("StateOn", this, &OptionButton::StateOn);
  d.Method("StateOff", this, &OptionButton::StateOff);
  d.Method("ChangerState", this, &OptionButton::ChangerState);
}

// Changes only the pictures and m_State; saving the option is left to the caller.
void OptionButton::Show(bool on) {
  m_ImageOff->SetActive(on);
  m_imageOn->SetActive(!on);
  m_State = on ? StateOptionButton::On : StateOptionButton::Off;
}

void UIOptions::Describe(Description& d) {
  d.Field("m_LowGrapic", m_LowGrapic);
  d.Field("m_HightGraphic", m_HightGraphic);
  d.Field("m_NormalGraphic", m_NormalGraphic);
  d.Field("m_ButtonMusic", m_ButtonMusic);
  d.Field("m_buttonSound", m_buttonSound);
  d.Field("m_AudioMusic", m_AudioMusic);
  d.Method("Sound", this, &UIOptions::Sound);
  d.Method("Music", this, &UIOptions::Music);
  d.Method("OptionGraphcsMode", this, &UIOptions::OptionGraphcsMode);
}

void UIOptions::WhenEnabled() {
  m_buttonSound->Show(Settings::GetInt(ManagerPlayerPref::Sound) == 1);
  m_ButtonMusic->Show(Settings::GetInt(ManagerPlayerPref::Music) == 1);
  // The position in this array is the saved mode: 0 is high, 1 normal and 2 low.
  const std::array toggles{m_HightGraphic, m_NormalGraphic, m_LowGrapic};
  const int mode = Settings::GetInt(ManagerPlayerPref::Graphics);
  // SetIsOn may signal OptionGraphcsMode, which would save a mode while the toggles are still
  // being set. The flag makes that method return early until the loop is done.
  m_StartE = true;
  // A saved mode outside 0 to 2 skips the loop, so the toggles stay as they were. Mode 1 turns the
  // first off, the second on and the third off.
  for (int i = 0; i < std::ssize(toggles) && mode >= 0 && mode < std::ssize(toggles); ++i)
    toggles[i]->SetIsOn(i == mode);
  m_StartE = false;
}

void UIOptions::Sound() { Flip(ManagerPlayerPref::Sound, *m_buttonSound); }
// Besides saving the option, this sets the volume of the music source directly, to 1 or 0.
void UIOptions::Music() { m_AudioMusic->volume = Flip(ManagerPlayerPref::Music, *m_ButtonMusic) ? 1 : 0; }

void UIOptions::OptionGraphcsMode(int mode) {
  if (m_StartE) return;
  Settings::SetInt(ManagerPlayerPref::Graphics, mode);
  ManagerPlayerPref::ApplySavedOptions();
}

void OptionLanguages::Describe(Description& d) {
  d.Field("m_flagUS", m_flagUS);
  d.Field("flagVn", flagVn);
  d.Field("m_flagCHina", m_flagCHina);
  d.Field("m_flagIndia", m_flagIndia);
  d.Field("m_flagRusian", m_flagRusian);
  d.Field("m_languages", m_languages);
  d.Field("m_colorSelect", m_colorSelect);
  d.Field("m_ColorDefault", m_ColorDefault);
  d.Method("SellectLaguage", this, &OptionLanguages::SellectLaguage);
  d.Method("ChangerFlag", this, &OptionLanguages::ChangerFlag);
}

void OptionLanguages::WhenStarted() {
  // A reference that is already set wins over the search. SellectLaguage uses m_languages without
  // a check, so one of the two must provide it.
  if (!m_languages) m_languages = World::FindFirst<Localization>();
}

void OptionLanguages::WhenEnabled() {
  // Stores a default on first use, so the comparison below has a language to match.
  if (!Settings::Has(ManagerPlayerPref::Languages))
    Settings::SetString(ManagerPlayerPref::Languages, "English");
  // The order must match Localization::kLanguages, because a flag and a name are paired by index.
  const std::array flags{m_flagUS, flagVn, m_flagRusian, m_flagIndia, m_flagCHina};
  // Clears the old highlight first, so a saved name that matches no language leaves no flag
  // highlighted.
  ChangerFlag(nullptr);
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (Settings::GetString(ManagerPlayerPref::Languages) == Localization::kLanguages[i])
      ChangerFlag(flags[i]);
  }
}

// Leaves the flags alone; the highlight moves only through ChangerFlag.
void OptionLanguages::SellectLaguage(const std::string& name) {
  m_languages->SetLanguage(name);
  Settings::SetString(ManagerPlayerPref::Languages, name);
}

// The old flag is reset before the new one is coloured, so choosing the same flag twice still
// leaves it highlighted. Null only clears the highlight.
void OptionLanguages::ChangerFlag(Ref<Image> flag) {
  if (m_ImgcurFlag) m_ImgcurFlag->color = m_ColorDefault;
  m_ImgcurFlag = flag;
  if (flag) flag->color = m_colorSelect;
}

}  // namespace fb
