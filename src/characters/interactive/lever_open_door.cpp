/*
 * Opens a door by lever: StartActiveLever calls OpenDoor, which starts the clip and the sound, and
 * the clip's event calls DoneOpen, on which IsWorkDone waits.
 */
#include "characters/interactive/lever_open_door.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/content_check.h"

namespace fb {

void StateDoorAnimation::Describe(Description& d) {
  d.Field("m_aim", m_aim);
  d.Field("m_clipOpen", m_clipOpen);
  d.Field("m_Audio", m_Audio);
  d.Method("DoneOpen", this, &StateDoorAnimation::DoneOpen);
}

void StateDoorAnimation::Check(ContentCheck& check) const {
  check.RequireSet(m_Audio, "m_Audio");
  // Without this event in the clip m_OpenDOne would stay false, and the lever's work would never
  // count as done.
  m_aim->CheckClip(check, m_clipOpen, {"DoneOpen"});
}

void StateDoorAnimation::OpenDoor() {
  Log::Info("startOpen");
  m_aim->CrossFade(m_clipOpen);
  m_Audio->Play();
}

void LeverOpenDoor::Describe(Description& d) {
  ScriptedLever::Describe(d);
  d.Field("m_AimDoor", m_AimDoor);
  d.Field("m_typelever", m_typelever);
}

void LeverOpenDoor::Check(ContentCheck& check) const {
  ScriptedLever::Check(check);
  check.RequireSet(m_AimDoor, "m_AimDoor");
  check.Require(m_LeverUnlock, "nothing unlocks a door lever: set m_LeverUnlock");
}

void LeverOpenDoor::StartActiveLever() {
  ScriptedLever::StartActiveLever();
  // A door marked OPEN is left as it is, with neither clip nor sound.
  if (m_typelever == E_TypeLeverDoor::Close) m_AimDoor->OpenDoor();
}

}  // namespace fb
