/*
 * Eases the camera rig after the player and drives the zoom, the time scale and the camera clips.
 * The Interpolate methods only record a start, an end and a duration; AfterFrame then takes one
 * step a frame. A clip suspends the following by moving DisabledTime ahead, and Activate and
 * ReturnToPlayer lift that again. WhenStarted must have found the target and its offset before the
 * rig can follow or be reset.
 */
#include "game/camera/camera_behaviour.h"

#include "ai/agent.h"
#include "characters/mathfx.h"
#include "characters/player/component_player.h"
#include "game/camera/camera_offset_behaviour.h"
#include "game/game.h"
#include "game/progression/data_character_ingame.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "ui/overlay/gui_manager.h"
#include "ui/play/ui_pause.h"

namespace fb {
namespace {

// Describe registers the method under this name and CancelCalls looks for it, so both have to use
// the same one.
constexpr const char* kRestoreCall = "InterpolateScaleFovBack";
constexpr const char* kClipSequence = "CameraClip";
constexpr float kRestoreSeconds = 0.4f;
constexpr float kClipBlendSeconds = 0.5f;
/// The share of the remaining way that the rig covers in a second.
constexpr float kFollowRate = 4;
/// How far beyond its target the camera looks.
constexpr float kLookAhead = 0.7f;

void SetPlayerInvulnerable(bool invulnerable) {
  Player::Instance->Owner->BlackBoard.Invulnerable = invulnerable;
}
bool IsPaused() { return UIPause::Instance() && UIPause::Instance()->IsOpen(); }

/// One frame's step of an eased value.
float Ease(float from, float to, float duration, float& elapsed, bool& done) {
  // Elapsed time is capped at the duration, and the last step returns the end value itself. A
  // duration of 0 is done at once and never reaches the division.
  elapsed = std::min(elapsed + Time::Delta(), duration);
  done = elapsed >= duration;
  return done ? to : Mathfx::Hermite(from, to, elapsed / duration);
}

}  // namespace

void CameraBehaviour::Describe(Description& d) {
  d.Method(kRestoreCall, this, &CameraBehaviour::InterpolateScaleFovBack);
}

void CameraBehaviour::WhenCreated() {
  Instance = this;
  ParentAnimation = Object().Get<Animator>();
}

void CameraBehaviour::WhenStarted() {
  TargetTransform = Target = DataCharacterIngame::Instance()->m_ObjCharacterCurrent;
  Offset = Target->Get<CameraOffsetBehaviour>();
  CurrentCameraFov = BaseFov = Camera::Main()->fieldOfView;
}

void CameraBehaviour::AfterFrame() {
  // Comes before the test of DisabledTime, so zoom and slow motion go on during a camera clip.
  if (Game::Instance->GameState == E_GameState::Game) StepFovAndTimeScale();
  if (DisabledTime >= Time::SinceLevelLoad()) return;
  SceneObject& rig = Object();
  // At 0.02 s a frame, the rig covers 0.08 of the remaining way.
  const float share = Time::Delta() * kFollowRate;
  rig.SetPosition(Lerp(rig.Position(), Offset->GetCameraPosition(), share));
  // Uses the position just set, so the rig aims from where it now stands.
  rig.SetForward(Lerp(rig.Forward(), Normalized(LookPoint() - rig.Position()), share));
}

void CameraBehaviour::StepFovAndTimeScale() {
  if (!FovCameraOk) CurrentCameraFov = Ease(FovStart, FovCameraEnd, FovTime, CurrentFovTime, FovCameraOk);
  Camera::Main()->fieldOfView = CurrentCameraFov;
  if (!ShiftOk) TimeScaleCurrent = Ease(TimeScaleStart, TimeScaleEnd, ShiftTime, CurrentShiftTime, ShiftOk);
  // During a pause the scale is left alone. TimeScaleCurrent keeps its value and is written again
  // once the pause menu closes.
  if (!IsPaused()) Time::SetScale(TimeScaleCurrent);
}

Vec3 CameraBehaviour::LookPoint() const {
  return TargetTransform->Position() + Normalized(Flat(Object().Forward())) * kLookAhead;
}

void CameraBehaviour::InterpolateTimeScale(float newTimeScale, float inTime) {
  // A restore still pending from an earlier call would cut this change short.
  CancelCalls(kRestoreCall);
  CurrentShiftTime = 0;
  ShiftTime = inTime;
  // While paused, the clock's scale belongs to the pause, so the last value of the slow motion is
  // the one to start from.
  TimeScaleStart = IsPaused() ? TimeScaleCurrent : Time::Scale();
  TimeScaleEnd = newTimeScale;
  ShiftOk = false;
  SetPlayerInvulnerable(true);
}

void CameraBehaviour::InterpolateFov(float newFov, float inTime) {
  CancelCalls(kRestoreCall);
  CurrentFovTime = 0;
  FovTime = inTime;
  // Starting from the current value lets a new zoom take over from an unfinished one without a
  // jump.
  FovStart = CurrentCameraFov;
  FovCameraEnd = newFov;
  FovCameraOk = false;
}

void CameraBehaviour::InterpolateScaleFovBack() {
  InterpolateTimeScale(1, kRestoreSeconds);
  InterpolateFov(BaseFov, kRestoreSeconds);
  // Has to come last, since InterpolateTimeScale has just made the player invulnerable again.
  SetPlayerInvulnerable(false);
}

void CameraBehaviour::PlayCameraAnim(const std::string& animName, bool overrideBehaviour, bool /*fade*/) {
  if (!ParentAnimation || !ParentAnimation->Has(animName)) return;
  // An overriding clip is hidden behind a fade; any other is blended in while the rig keeps
  // following.
  if (overrideBehaviour) return Run(FadeInOutAndCameraPlay(animName), kClipSequence);
  ParentAnimation->CrossFade(animName, kClipBlendSeconds).blend = BlendMode::Blend;
}

void CameraBehaviour::BigInjuryShake() {
  const Ref<Animator> shakes = Camera::Main()->Object().Get<Animator>();
  if (shakes && shakes->Has("shakeInjury")) shakes->Play("shakeInjury").blend = BlendMode::Blend;
}

void CameraBehaviour::Reset() {
  Object().SetPosition(Offset->GetCameraPosition());
  // The look point lies ahead along the rig's own heading, so that has to be right first.
  Object().LookAt(TargetTransform->Position());
  Object().LookAt(LookPoint());
}

void CameraBehaviour::Activate(const Vec3& pos, const Vec3& lookAt) {
  DisabledTime = 0;
  Object().SetPosition(pos);
  Object().LookAt(lookAt);
}

void CameraBehaviour::ReturnToPlayer() {
  // Both clip sequences run under this name, so a closing fade that is still waiting is dropped
  // too.
  StopSequences(kClipSequence);
  if (ParentAnimation) ParentAnimation->Stop();
  DisabledTime = 0;
  TargetTransform = Target;
}

Sequence CameraBehaviour::FadeInOutAndCameraPlay(std::string animName) {
  GuiManager::Instance->FadeOut(0.1f, 1);
  // Leaves the fade of 0.1 s time to finish before the clip takes over the rig.
  co_await Seconds(0.2f);
  const float length = ParentAnimation->Length(animName);
  ParentAnimation->CrossFade(animName, kClipBlendSeconds).blend = BlendMode::Blend;
  DisabledTime = Time::SinceLevelLoad() + length;
  // For a clip of 4 s, the closing fade starts at 3.5 s and is complete at 3.8 s. Following
  // resumes at 4 s, as the picture begins to return, so the jump back stays hidden.
  Run(FadeInOutAndCameraPlayEnd(length - 0.5f), kClipSequence);
  co_await Seconds(0.1f);
  GuiManager::Instance->FadeIn();
}

Sequence CameraBehaviour::FadeInOutAndCameraPlayEnd(float delay) {
  co_await Seconds(delay);
  GuiManager::Instance->FadeOut(0.3f, 1);
  co_await Seconds(0.5f);
  GuiManager::Instance->FadeIn();
}

}  // namespace fb
