/*
 * Walks the player's character towards a target each frame, then does what m_TypeLever asks for:
 * pull a lever, or cover the screen for a teleport or the level's end. The caller fills in the
 * type and the targets first and switches the component on last, because WhenEnabled starts the
 * walk at once. Arrival clears m_startMove, so that the ending runs once for a walk. A lever goes
 * on through PullLever and EventLever; a teleport leaves this component with the fade, and
 * TeleportDone makes the jump.
 */
#include "characters/interactive/character_move_target_lever.h"

#include "ai/agent.h"
#include "characters/ambient/ambient_motion.h"
#include "characters/interactive/lever_button.h"
#include "characters/interactive/lever_open_door.h"
#include "characters/player/component_player.h"
#include "game/fade_camera.h"
#include "platform/animation/animator.h"
#include "platform/render/particles.h"
#include "platform/scene/content_check.h"
#include "ui/play/ui_ingame.h"
#include "ui/play/ui_object.h"

namespace fb {
namespace {

constexpr float kFade = 0.3f;
constexpr float kReach = 0.3f;

void CoverScreen(FadeCamera::TypeFadeCamera kind) {
  // The kind has to be in place before FadeIn, which takes no argument to tell it.
  FadeCamera& fade = *UIIngame::Instance()->m_fadeImage;
  fade.m_type = kind;
  fade.FadeIn();
}

}  // namespace

CharacterMoveTargetLever& CharacterMoveTargetLever::OfPlayer() {
  return *Player::Instance->Object().Get<CharacterMoveTargetLever>();
}

void CharacterMoveTargetLever::Describe(Description& d) {
  d.Field("m_clipWalkUnEquip", m_clipWalkUnEquip);
  d.Field("m_clipWalkEquip", m_clipWalkEquip);
  d.Field("m_clipIdleUnEquip", m_clipIdleUnEquip);
  d.Field("m_clipIdleEquip", m_clipIdleEquip);
  d.Field("m_clipLever", m_clipLever);
  d.Field("m_speedmove", m_speedmove);
  d.Field("m_aim", m_aim);
  d.Field("m_aimMask", m_aimMask);
  d.Method("EventLever", this, &CharacterMoveTargetLever::EventLever);
}

void CharacterMoveTargetLever::Check(ContentCheck& check) const {
  check.Require(!IsEnabled(), "it must start switched off");
  check.Require(m_speedmove > 0, "m_speedmove must be above 0");
  for (const std::string& clip : {m_clipWalkUnEquip, m_clipWalkEquip, m_clipIdleUnEquip, m_clipIdleEquip})
    m_aim->CheckClip(check, clip);
  // The clip must carry this event, since it is what works the lever at the right moment of the
  // pull.
  m_aim->CheckClip(check, m_clipLever, {"EventLever"});
}

void CharacterMoveTargetLever::WhenEnabled() {
  if (!m_thisAgen) m_thisAgen = Object().Get<Agent>();
  CrossFadeByWeapon(m_clipWalkUnEquip, m_clipWalkEquip);
  m_startMove = true;
}

void CharacterMoveTargetLever::CrossFadeByWeapon(const std::string& sheathed, const std::string& drawn) {
  m_aim->CrossFade(m_thisAgen->BlackBoard.WeaponState == E_WeaponState::NotInHands ? sheathed : drawn, kFade);
}

void CharacterMoveTargetLever::EveryFrame() {
  // A dead player is held where it stands, but the walk stays pending: only Abort ends it.
  if (!m_startMove || !m_target || m_TypeLever == TypeLever::None || !m_thisAgen->IsAlive()) return;
  WalkTowards(Object(), m_target->Position(), m_speedmove);
  if (m_TypeLever == TypeLever::OpenDoor || m_TypeLever == TypeLever::Dissolve) {
    if (IsAt(*m_target, kReach)) ArriveAtLever();
  } else if (m_TypeLever == TypeLever::Teleport) {
    // A single target counts as reached within 0.4 units. With two, the character has to come
    // within 0.3 of the second, and turns to it on coming within 0.3 of the first.
    if (m_target2 ? HasPassedBothTargets() : IsAt(*m_target, 0.4f)) ArriveAtTeleport();
  } else if (HasPassedBothTargets()) {
    m_startMove = false;
    LastLevel();
  }
}

bool CharacterMoveTargetLever::IsAt(const SceneObject& target, float reach) const {
  return Distance(Object().Position(), target.Position()) <= reach;
}

bool CharacterMoveTargetLever::HasPassedBothTargets() {
  // Needs m_target2. Once the first target is reached both refs name the second, so that running
  // this again on later frames changes nothing.
  if (IsAt(*m_target, kReach)) m_target = m_target2;
  return IsAt(*m_target2, kReach);
}

void CharacterMoveTargetLever::ArriveAtLever() {
  m_startMove = false;
  CrossFadeByWeapon(m_clipIdleUnEquip, m_clipIdleEquip);
  Run(PullLever());
  // The pull goes on in the sequence, not in EveryFrame. Being off lets the next SetEnabled(true)
  // begin a new walk.
  SetEnabled(false);
}

Sequence CharacterMoveTargetLever::PullLever() {
  // Set before the clip starts, so that its event finds the pull pending.
  leverPending_ = true;
  co_await Seconds(0.5f);
  co_await Seconds(m_aim->CrossFade(m_clipLever, kFade).Length());
  // Makes up for a clip whose event never came, as when another clip cut it short. With a clip of
  // 2 seconds this runs 2.5 seconds after arrival; if the event came first, the call does nothing.
  EventLever();
  // Another motion may have begun during the pull, and the idle clip would cut it off.
  if (m_thisAgen->BlackBoard.MotionType == E_MotionType::None)
    CrossFadeByWeapon(m_clipIdleUnEquip, m_clipIdleEquip);
}

void CharacterMoveTargetLever::EventLever() {
  // Reads and clears the flag in one step: of the clip's event and PullLever's own call, the first
  // works the lever and the second returns here.
  if (!std::exchange(leverPending_, false)) return;
  if (m_TypeLever == TypeLever::Dissolve && m_currentLever) m_currentLever->StartActiveLever();
  if (m_TypeLever == TypeLever::OpenDoor && m_LeverDoor) m_LeverDoor->StartActiveLever();
}

void CharacterMoveTargetLever::ArriveAtTeleport() {
  // Stops the walk but leaves the component on; TeleportDone switches it off after the jump.
  m_startMove = false;
  CrossFadeByWeapon(m_clipIdleUnEquip, m_clipIdleEquip);
  UIIngame::Instance()->m_fadeImage->m_TelePort = this;
  CoverScreen(FadeCamera::TypeFadeCamera::Teleport);
}

void CharacterMoveTargetLever::LastLevel() { CoverScreen(FadeCamera::TypeFadeCamera::EndMap); }

void CharacterMoveTargetLever::TeleportDone() {
  Object().Get<CharacterEffecTeleport>()->ShowEffectTeleport();
  Object().SetPosition(m_PosTeleport->Position());
  SetEnabled(false);
  Run(GiveControlBack());
}

Sequence CharacterMoveTargetLever::GiveControlBack() {
  // Input and the play screen come back together, 4.5 seconds after the jump.
  co_await Seconds(4.5f);
  Player::Instance->Controls.EnableInput();
  UIIngame::Instance()->ShowUI();
}

void CharacterMoveTargetLever::Abort() {
  StopAllSequences();
  // With the pending flag cleared too, an event from a lever clip that is still playing works
  // nothing.
  m_startMove = leverPending_ = false;
  SetEnabled(false);
}

void CharacterEffecTeleport::Describe(Description& d) { d.Field("m_effectTeleport", m_effectTeleport); }

void CharacterEffecTeleport::ShowEffectTeleport() {
  m_effectTeleport->Object().SetActive(true);
  m_effectTeleport->Play();
}

void UILeverBt::Describe(Description& d) { d.Method("StartLever", this, &UILeverBt::StartLever); }

void UILeverBt::StartLever() {
  // Only starts the walk: its type, target and lever must have been handed over by now.
  CharacterMoveTargetLever::OfPlayer().SetEnabled(true);
  // Left on, it would come back with the rest of the screen and offer the lever again while it fades.
  UIIngame::Instance()->m_UILever->Object().SetActive(false);
  UIIngame::Instance()->HideUI();
}

}  // namespace fb
