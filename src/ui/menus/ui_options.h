#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fb {

class AudioSource;
class Image;
class Localization;
class Toggle;

/// A button that shows one of two pictures.
class OptionButton : public Component {
 public:
  enum class StateOptionButton { On, Off };

  void Describe(Description& d) override;
  void StateOn() { Show(true); }
  void StateOff() { Show(false); }
  void ChangerState() { Show(m_State == StateOptionButton::Off); }
  void Show(bool on);

  StateOptionButton m_State = StateOptionButton::On;
  /// Each is named after what a press does: `m_ImageOff` shows while the option is on.
  Ref<SceneObject> m_ImageOff;
  Ref<SceneObject> m_imageOn;
};

class UIOptions : public Component {
 public:
  void Describe(Description& d) override;
  void WhenEnabled() override;

  void Sound();
  void Music();
  /// 0 is full resolution, 1 half, 2 a quarter.
  void OptionGraphcsMode(int mode);

  Ref<Toggle> m_LowGrapic;
  Ref<Toggle> m_HightGraphic;
  Ref<Toggle> m_NormalGraphic;
  Ref<OptionButton> m_ButtonMusic;
  Ref<OptionButton> m_buttonSound;
  /// The toggles are being set up, and their signals mean nothing.
  bool m_StartE = false;
  Ref<AudioSource> m_AudioMusic;
};

class OptionLanguages : public Component {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override;
  void WhenEnabled() override;

  void SellectLaguage(const std::string& name);
  void ChangerFlag(Ref<Image> flag);

  Ref<Image> m_flagUS, flagVn, m_flagCHina, m_flagIndia, m_flagRusian;
  Ref<Localization> m_languages;
  Color m_colorSelect;
  Color m_ColorDefault;
  Ref<Image> m_ImgcurFlag;
};

}  // namespace fb
