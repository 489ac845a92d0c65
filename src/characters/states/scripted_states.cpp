/*
 * Runs three scripted states: working an object, teleporting and playing a clip. Each Start brings
 * the character to a stand and each way out goes through Release. Update calls it once the phase
 * is over, except in the teleport, where a sequence run by the owner waits, moves the character
 * and then releases the state.
 */
#include "characters/states/scripted_states.h"

#include "ai/agent.h"
#include "characters/interactive/interaction_game_object.h"
#include "characters/interactive/teleport.h"
#include "characters/mathfx.h"
#include "characters/sets/anim_set.h"
#include "game/camera/camera_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "ui/overlay/gui_manager.h"

namespace fb {

void AnimStateUseLever::Start() {
  const SceneObject& entry = Action->InterObj->GetEntryTransform();
  BeginSmoothTurn(entry.Forward());
  BeginSlide(entry.Position(), 0.1f);
  State = E_State::E_PREPARING_FOR_USE;
  StandStill(E_MotionType::None);
}

void AnimStateUseLever::Release() {
  // The parent is set only in Use, so a release during the approach has nothing to undo.
  if (State == E_State::E_USING) Transform.SetParent(nullptr);
  SetFinished(true);
}

void AnimStateUseLever::Update() {
  if (State == E_State::E_PREPARING_FOR_USE) {
    if (!RotationOk) StepSmoothTurn(Board.RotationSmooth, Lerp);
    StepSlide(Mathfx::Sinerp);
    // Turn and slide may finish in different frames; the clip waits for both, so that it starts
    // exactly on the entry point.
    if (RotationOk && PositionOK) Use();
  } else if (IsPhaseOver()) {
    Release();
  }
}

void AnimStateUseLever::Use() {
  InteractionGameObject& object = *Action->InterObj;
  State = E_State::E_USING;
  const float length = CrossFade(Set().GetUseAnim(object.InteractionType, Action->Interaction), 0.1f);
  // The longer of the two decides: a clip of 1 s with an object that takes 1.5 s holds the state
  // for 1.5 s.
  EndOfStateTime = Time::SinceLevelLoad() + std::max(length, object.DoInteraction(Action->Interaction));
  Board.MotionType = E_MotionType::None;
  Transform.SetParent(&object.GetEntryTransform());
}

void AnimStateTeleport::Start() {
  StandStill(E_MotionType::None);
  PlayIdle();
  Owner.Run(Teleport(Action->Teleport, Action->FadeGui), "Teleport");
}

Sequence AnimStateTeleport::Teleport(Ref<fb::Teleport> teleport, bool fadeGui) {
  co_await Seconds(teleport->TeleportDelay);
  const Vec3 cameraOffset =
      Owner.IsPlayer() ? Transform.InverseTransformPoint(Camera::Main()->Object().Position()) : kZero;
  Owner.SoundPlay(teleport->Sound);
  if (fadeGui) GuiManager::Instance->FadeOut(teleport->FadeOUtTime);
  // The extra 0.1 s puts the jump after the fade has ended. The wait is the same without a fade.
  co_await Seconds(teleport->FadeOUtTime + 0.1f);
  Owner.Teleport(*teleport->Destination);
  if (Owner.IsPlayer())
    CameraBehaviour::Instance->Activate(Owner.Position() + cameraOffset, Owner.Position());
  if (fadeGui) GuiManager::Instance->FadeIn(teleport->FadeInTime);
  Release();
}

void AnimStatePlayAnim::Start() {
  // Null for any other kind of action, which then gets the idle action clip of the current weapon.
  const auto* named = As<AgentActionPlayAnim>(*Action);
  const std::string_view clip = named ? std::string_view(named->AnimName)
                                      : Set().GetIdleActionAnim(Board.WeaponSelected, Board.WeaponState);
  StandStill(E_MotionType::AnimationDrive);
  if (clip.empty()) {
    Action->SetFailed();
    return Release();
  }
  RotationOk = true;
  // Ends at nine tenths, so a clip of 2 s is left after 1.8 s.
  EndOfStateTime = Time::SinceLevelLoad() + 0.9f * AnimEngine.Play(clip).Length();
}

void AnimStatePlayAnim::Update() {
  Track(Board.DesiredTarget.Get());
  if (IsPhaseOver()) Release();
}

}  // namespace fb
