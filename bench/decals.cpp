/*
 * Times a frame in which a victim's blood and shadow effects are at work, in a tiny scene of
 * floor, victim, sprite ground and overlay built from inline content.
 */
#include "support.h"
#include "ui/overlay/gui_manager.h"
#include "ui/sprites/sprite_effects_manager.h"

namespace fb::bench {
namespace {

/// Thirteen shadows, and ten hits a second that each leave blood on the ground and on the screen.
void BloodAndShadows(benchmark::State& state) {
  Run run;
  run.LoadObjects(R"(
    Game: {Game: {}}
    Floor: {at: [0, -0.5, 0], layer: 10, BoxCollider: {size: [20, 1, 20]}}
    Victim: {at: [0, 0.1, 0]}
    Ground: {SpriteManager: {plane: XZ}, SpriteEffectsManager: {}}
    Overlay: {SpriteUI: {}, AudioSource: {}, GuiManager: {DefaultSpriteUI: .}})");
  run.RunFrames(1);
  GuiManager::Instance->Reset();
  SpriteEffectsManager& effects = *SpriteEffectsManager::Instance;
  SceneObject& victim = run.Find("Victim");
  for (int i = 0; i < 13; ++i) effects.CreateShadow(victim, 1, 1);
  const auto frame = [&] {
    run.RunFrames(1);
    if (Time::FrameNumber() % 6 != 0) return;
    effects.CreateBlood(victim);
    effects.CreateBloodSlatter(victim, 1, 3);
    GuiManager::Instance->ShowBloodSplash();
  };
  // These 3600 frames bring 600 hits, one in every six, before timing starts, so the first effects
  // on an empty scene are not measured.
  for (int i = 0; i < 3600; ++i) frame();
  Measure(state, frame);
}
BENCHMARK(BloodAndShadows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fb::bench
