/*
 * Lays the cut body where a victim stood and plays its fall, then fades it out and hands it back
 * to the mission. RoomBy finds a place for it and remembers the last answer, which Activate uses
 * or replaces by the victim's own place. Activate then starts Fadeout, which runs on over the
 * following frames.
 */
#include "characters/effects/component_chopped_body.h"

#include "ai/agent.h"
#include "characters/effects/combat_effects_manager.h"
#include "game/mission.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/content_check.h"
#include "ui/overlay/gui_manager.h"
#include "ui/sprites/sprite_effects_manager.h"

namespace fb {

void ComponentChoppedBody::Describe(Description& d) {
  d.Field("TransparentMaterial", TransparentMaterial);
  d.Field("DiffuseMaterial", DiffuseMaterial);
  d.Method("Activate", this, &ComponentChoppedBody::Activate);
  d.Method("Deactivate", this, &ComponentChoppedBody::Deactivate);
}

void ComponentChoppedBody::Check(ContentCheck& check) const {
  check.RequireSet(DiffuseMaterial, "DiffuseMaterial");
  check.RequireSet(Object().Get<Animator>(), "an Animator on the same object");
  check.RequireSet(Object().Get<AudioSource>(), "an AudioSource on the same object");
  check.RequireAtLeast(Object().GetAllInChildren<MeshRenderer>(), 1, "the list of its renderers");
}

void ComponentChoppedBody::WhenCreated() {
  Anims = Object().Get<Animator>();
  Audio = Object().Get<AudioSource>();
  // at(0) throws when there is no renderer, which is why Check asks for one; only this first one
  // is recoloured and faded.
  Renderer = Object().GetAllInChildren<MeshRenderer>().at(0);
  Anims->SetWrapMode(WrapMode::ClampForever);
}

void ComponentChoppedBody::Activate(SceneObject& victim) {
  const Lying lying = RoomBy(victim).value_or(Lying{victim.Position(), victim.Rotation()});
  Object().SetPosition(lying.feet);
  Object().SetRotation(lying.facing);
  Anims->PlayDefault();
  Audio->Play();
  Renderer->SetMaterial(DiffuseMaterial);
  Run(Fadeout(5));
  GuiManager::Instance->ShowBloodSplash();
}

std::optional<Lying> ComponentChoppedBody::RoomBy(const SceneObject& victim) {
  const Asked question{&victim, victim.Position(), victim.Rotation(), Time::FrameNumber()};
  // An answer of no room is kept as well. The frame number is part of the question, so the next
  // frame searches afresh, since others may have moved.
  if (!LastAsked || LastAsked->question != question) LastAsked = {question, SearchRoomBy(victim)};
  return LastAsked->room;
}

std::optional<Lying> ComponentChoppedBody::SearchRoomBy(const SceneObject& victim) {
  const Ref<Agent> agent = victim.Get<Agent>();
  if (!agent || !agent->CharacterController) return std::nullopt;
  if (Figure.empty())
    Figure = LyingFigure(Object(), Object().GetAllInChildren<MeshRenderer>(), Anims->defaultClip);
  return RoomToLie(*agent, victim.Position(), victim.Position(), victim.Rotation(), Figure, kCutLeeway);
}

Sequence ComponentChoppedBody::Fadeout(float delay) {
  // Ends before ReturnDeadBody, so a body without this material is not handed back here.
  if (!TransparentMaterial) co_return;
  co_await Seconds(0.1f);
  SpriteEffectsManager::Instance->CreateBloodSlatter(Object(), 2, 3);
  co_await Seconds(delay);
  CombatEffectsManager::Instance->PlayDisappearEffect(Object().Position(), Object().Forward());
  Renderer->SetMaterial(TransparentMaterial);
  // Fades in about a quarter of a second. With frames of 0.1 s it draws alpha 1, 0.6 and 0.2, and
  // the line after the loop sets the 0 that the loop skips.
  for (float alpha = 1; alpha > 0; alpha -= 4 * Time::Delta()) {
    Renderer->SetColor("_Color", kWhite.WithAlpha(alpha));
    co_await EndOfFrame();
  }
  Renderer->SetColor("_Color", kWhite.WithAlpha(0));
  Mission::Instance->ReturnDeadBody(Object());
}

}  // namespace fb
