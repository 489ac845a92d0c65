#include "game/walkthrough/master_tutorial.h"

#include <algorithm>

#include "game/progression/manager_player_pref.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/storage/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/popup.h"
#include "ui/menus/character_screen.h"
#include "ui/show_notice.h"

namespace fb {
namespace {

void SetInteractable(const std::vector<Ref<Button>>& buttons, bool interactable) {
  for (const Ref<Button>& button : buttons) button->interactable = interactable;
}

void Tint(const std::vector<Ref<Image>>& images, const Color& color) {
  for (const Ref<Image>& image : images) image->color = color;
}

void Switch(const std::vector<Ref<Image>>& images, bool on) {
  for (const Ref<Image>& image : images) image->SetEnabled(on);
}

}  // namespace

void StepTutorial::Describe(Description& d) {
  d.Field("m_IsCompelete", m_IsCompelete);
  d.Field("m_IDStep", m_IDStep);
  d.Field("m_listButtonHide", m_listButtonHide);
  d.Field("m_ListImageHide", m_ListImageHide);
  d.Field("m_buttonShow", m_buttonShow);
  d.Field("m_ImgShow", m_ImgShow);
  d.Field("m_ListImgHack", m_ListImgHack);
  d.Field("m_ListImgHackEnable", m_ListImgHackEnable);
  d.Field("m_Desction", m_Desction);
  d.Field("m_ImgStep", m_ImgStep);
}

void MasterTutorial::Describe(Description& d) {
  d.Field("m_listUIpotClickBlock", m_listUIpotClickBlock);
  d.Field("m_Character", m_Character);
  d.Field("m_ColorHide", m_ColorHide);
  d.Field("m_ColorShow", m_ColorShow);
  d.Field("m_listStep", m_listStep);
  d.Field("m_ImgBlock", m_ImgBlock);
  d.Field("m_Popuplanguage", m_Popuplanguage);
  d.Field("m_listButtonChecklastTutorial", m_listButtonChecklastTutorial);
}

void MasterTutorial::WhenStarted() {
  m_IsTutorial = Settings::GetInt(ManagerPlayerPref::Tutorial) == 0;
  if (!m_IsTutorial) return m_Popuplanguage->Object().SetActive(false);
  Settings::SetInt(ManagerPlayerPref::Tutorial, 1);
  m_Popuplanguage->Show();
  LetPopupsClose(false);
  NextStep();
}

void MasterTutorial::EveryFrame() {
  if (Input::IsKeyHeld(Key::Space)) ShowStep(m_IdCurrStep);
}

void MasterTutorial::NextStep() {
  if (m_IsTutorial) ShowStep(++m_IdCurrStep);
}

void MasterTutorial::HidenBlockStep() { m_ImgBlock->SetEnabled(false); }

void MasterTutorial::ShowStep(int id) {
  const auto step = std::ranges::find(m_listStep, id, &StepTutorial::m_IDStep);
  if (step == m_listStep.end()) return;
  if (m_LastDesction) m_LastDesction->SetActive(false);
  m_LastDesction = step->m_Desction;
  m_LastDesction->SetActive(true);
  if (!step->m_IsCompelete) LockOthers(*step);
  Switch(step->m_ListImgHackEnable, true);
  Tint(step->m_ImgShow, m_ColorShow);
  SetInteractable(step->m_buttonShow, true);
  m_ImgBlock->SetEnabled(!step->m_IsCompelete);
  if (step->m_IsCompelete) Close(*step);
}

void MasterTutorial::LockOthers(const StepTutorial& step) {
  SetInteractable(step.m_listButtonHide, false);
  Tint(step.m_ListImageHide, m_ColorHide);
  Switch(step.m_ListImgHack, false);
  m_ImgBlock->sprite = step.m_ImgStep;
}

void MasterTutorial::Close(const StepTutorial& step) {
  LetPopupsClose(true);
  if (m_Character->m_dataCharacer.m_Lock) SetInteractable(m_listButtonChecklastTutorial, false);
  Run(ShowNotice(step.m_Desction, 5));
}

void MasterTutorial::LetPopupsClose(bool allowed) {
  for (const Ref<Popup>& popup : m_listUIpotClickBlock) popup->closeOnOverlayClick = allowed;
}

}  // namespace fb
