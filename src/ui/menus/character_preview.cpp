/*
 * Switches between the character models of the menu, turns the one on show and plays its skill
 * clips. `ShowCharacter` records the visible model in `m_lastModel`, which `UIRotationCharacter`
 * then reads and rotates, so the yaw is taken anew after each change. `ShowSkill3D` works apart
 * from these two with its own models: `ShowModel` picks the animator that `ShowSkill` plays on, so
 * it has to be called first.
 */
#include "ui/menus/character_preview.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"

namespace fb {

void ShowModelCharacter::DataModel3D::Describe(Description& d) {
  d.Field("m_ModelCharacter", m_ModelCharacter);
  d.Field("m_typeCharacter", m_typeCharacter);
}

void ShowModelCharacter::Describe(Description& d) {
  d.Field("m_listCharacter", m_listCharacter);
  d.Field("m_RotationCharackter", m_RotationCharackter);
}

void ShowModelCharacter::ShowCharacter(TypePlayer type) {
  // The old model goes off before the new one comes on; the other way round, asking for the same
  // class twice would leave it hidden.
  if (m_lastModel) m_lastModel->SetActive(false);
  for (const DataModel3D& model : m_listCharacter) {
    if (model.m_typeCharacter == type) (m_lastModel = model.m_ModelCharacter)->SetActive(true);
  }
  // Without this, the first turn would snap the new model to the previous one's angle.
  m_RotationCharackter->TakeYaw();
}

void UIRotationCharacter::Describe(Description& d) {
  d.Field("m_Model", m_Model);
  d.Method("StartCheck", this, &UIRotationCharacter::StartCheck);
}

void UIRotationCharacter::TakeYaw() {
  // Before a model has been shown there is no angle to take, and `yy` keeps its value.
  if (m_Model->m_lastModel) yy = YawOf(m_Model->m_lastModel->Rotation());
}

void UIRotationCharacter::EveryFrame() {
  constexpr float kDegreesAFrame = 1.5f;
  if (!m_StartCheck || !Input::IsMouseHeld()) return;
  if (Input::WasMousePressed()) firstPressPos = Input::MousePosition();
  secondPressPos = Input::MousePosition();
  currentSwipe = Normalized(secondPressPos - firstPressPos);
  // Swipes steeper than 30 degrees from the horizontal are ignored. A move of (30, 10) normalizes
  // to about (0.95, 0.32) and turns the model; (30, 20) gives a y of about 0.55 and doesn't.
  if (currentSwipe.x == 0 || std::abs(currentSwipe.y) >= 0.5f) return;
  m_Dir = currentSwipe.x < 0 ? DirectionSwipe::Left : DirectionSwipe::Right;
  // A fixed step for each frame held, whatever the length of the swipe: 60 frames turn the model
  // by 90 degrees.
  yy += m_Dir == DirectionSwipe::Left ? kDegreesAFrame : -kDegreesAFrame;
  m_Model->m_lastModel->SetRotation(FromYaw(yy));
}

void ShowSkill3D::ModelSkill::Describe(Description& d) {
  d.Field("m_typecharacter", m_typecharacter);
  d.Field("m_modelskill", m_modelskill);
  d.Field("m_Animator", m_Animator);
}

void ShowSkill3D::ClipSkill::Describe(Description& d) {
  d.Field("m_typecharacter", m_typecharacter);
  d.Field("AnimSkill1", AnimSkill1);
  d.Field("AnimSkill2", AnimSkill2);
  d.Field("AnimSkill3", AnimSkill3);
}

void ShowSkill3D::Describe(Description& d) {
  d.Field("m_listmodel", m_listmodel);
  d.Field("m_listANimationSkill", m_listANimationSkill);
}

void ShowSkill3D::ShowModel(TypePlayer type) {
  if (lastModelSkill) lastModelSkill->SetActive(false);
  for (const ModelSkill& model : m_listmodel) {
    if (model.m_typecharacter != type) continue;
    (lastModelSkill = model.m_modelskill)->SetActive(true);
    m_aim = model.m_Animator;
  }
}

void ShowSkill3D::ShowSkill(TypePlayer type, TypeSkill skill) {
  for (const ClipSkill& clips : m_listANimationSkill) {
    if (clips.m_typecharacter != type) continue;
    // The value of `skill` is the index, so 0, 1 and 2 pick the three clips in order and anything
    // higher throws.
    m_aim->Play(
        std::array{clips.AnimSkill1, clips.AnimSkill2, clips.AnimSkill3}.at(static_cast<std::size_t>(skill)));
    // Queued behind the skill, so the model falls back to its default clip when the skill ends.
    m_aim->Queue(m_aim->defaultClip);
  }
}

}  // namespace fb
