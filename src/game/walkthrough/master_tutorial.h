#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fb {

class Button;
class Image;
class Popup;
class Texture;
class UICharacterItemEquip;

struct StepTutorial {
  void Describe(Description& d);

  /// A closing step gives the menu back.
  bool m_IsCompelete = false;
  int m_IDStep = 0;
  std::vector<Ref<Button>> m_listButtonHide;
  std::vector<Ref<Image>> m_ListImageHide;
  std::vector<Ref<Button>> m_buttonShow;
  std::vector<Ref<Image>> m_ImgShow;
  std::vector<Ref<Image>> m_ListImgHack;
  std::vector<Ref<Image>> m_ListImgHackEnable;
  Ref<SceneObject> m_Desction;
  Asset<Texture> m_ImgStep;
};

/// Leads through the menus on the very first run, by locking all but the widget to press next.
class MasterTutorial : public Component {
 public:
  static inline Ref<MasterTutorial> m_instance;
  static Ref<MasterTutorial> Instance() { return m_instance; }

  void Describe(Description& d) override;
  void WhenCreated() override { m_instance = this; }
  void WhenStarted() override;
  void EveryFrame() override;

  void NextStep();
  void HidenBlockStep();
  void ShowStep(int id);

  std::vector<Ref<Popup>> m_listUIpotClickBlock;
  Ref<UICharacterItemEquip> m_Character;
  int m_IdCurrStep = 0;
  Color m_ColorHide;
  Color m_ColorShow;
  std::vector<StepTutorial> m_listStep;
  Ref<Image> m_ImgBlock;
  Ref<Popup> m_Popuplanguage;
  Ref<SceneObject> m_LastDesction;
  bool m_IsTutorial = false;
  std::vector<Ref<Button>> m_listButtonChecklastTutorial;

 private:
  void LockOthers(const StepTutorial& step);
  void Close(const StepTutorial& step);
  void LetPopupsClose(bool allowed);
};

}  // namespace fb
