/*
 * Hurts the player inside a box at set intervals, starts a trap's animation after a random wait,
 * and plays trap sounds when asked. The damage box works by polling: each frame it tests the
 * player's position, and TestTime carries the cooldown from one hit to the next.
 */
#include "characters/interactive/object_damage.h"

#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"

namespace fb {

void ObjectDamage::Describe(Description& d) {
  d.Field("Center", Bounds.center);
  d.Field("Damage", Damage);
  d.Field("NextDamageDelay", NextDamageDelay);
  d.Field("Impuls", Impuls);
  d.Field("Size", Size);
  d.Field("SoundRange", SoundRange);
  d.Field("m_posTargetCast", m_posTargetCast);
  d.Field("m_ClipTrap", m_ClipTrap);
  d.Method("PlaySoundTrap", this, &ObjectDamage::PlaySoundTrap);
}

void ObjectDamage::WhenCreated() {
  // Without a target object the box lies in this object's own space.
  Transform = m_posTargetCast ? m_posTargetCast : &Object();
  Audio = Object().Get<AudioSource>();
  Bounds.size = Size;
}

void ObjectDamage::EveryFrame() {
  // A hit at 10 s with a delay of 1 sets TestTime to 11, so the next lands on the first frame past
  // 11.
  if (!Player::Instance || TestTime >= Time::SinceLevelLoad()) return;
  Agent& player = *Player::Instance->Owner;
  if (!player.IsAlive() || !Bounds.Contains(Transform->InverseTransformPoint(player.Position()))) return;
  Log::Info("play hit ");
  TestTime = Time::SinceLevelLoad() + NextDamageDelay;
  player.ReceiveEnviromentDamage(Damage, player.Forward() * -2.0f);
}

void ObjectDamage::PlaySoundTrap() {
  if (m_ClipTrap) Audio->PlayOneShot(m_ClipTrap);
}

void DelayAimObjectDamge::Describe(Description& d) { d.Field("m_aim", m_aim); }

// A zone that is switched off within the wait, as every later one is when a level starts, ends the wait too.
void DelayAimObjectDamge::WhenEnabled() {
  if (waiting_) Run(PlayLate());
}

Sequence DelayAimObjectDamge::PlayLate() {
  // Stays true when disabling cuts the wait short, which tells WhenEnabled to begin a new one.
  waiting_ = true;
  // Whole seconds: 0, 1 or 2.
  co_await Seconds(static_cast<float>(Random::Int(0, 3)));
  waiting_ = false;
  if (m_aim) m_aim->PlayDefault();
}

void SoundTraps::Describe(Description& d) {
  d.Field("m_AudioSource", m_AudioSource);
  d.Field("m_cliptraps", m_cliptraps);
  d.Method("playsoundTrap", this, &SoundTraps::playsoundTrap);
}

void SoundTraps::playsoundTrap() {
  if (m_cliptraps) m_AudioSource->PlayOneShot(m_cliptraps);
}

}  // namespace fb
