/*
 * Splashes blood over the screen from a fixed pool of sprites. SetUp fills the pool with one
 * hidden sprite for each spot and has to run before Splash, because Take places sprites through
 * overlay_. Splash starts a ShowBlood sequence on its owner for a random part of the spots, and
 * each sequence moves one sprite from GuiSprites to GuiSpritesInUse, fades it in, holds it, fades
 * it out and gives it back. Clear cuts this short for whatever is still on screen.
 */
#include "ui/overlay/screen_blood.h"

#include "platform/math/random.h"
#include "ui/overlay/gui_element_data.h"
#include "ui/overlay/sprite_changes.h"

namespace fb {
namespace GuiBlood {
namespace {

/// The middle of each place where one can land, in fractions of the screen.
constexpr std::array<Vec2, 16> kSpots{{{.185f, .406f},
                                       {.2f, .62f},
                                       {.25f, .478f},
                                       {.367f, .667f},
                                       {.391f, .461f},
                                       {.343f, .31f},
                                       {.52f, .72f},
                                       {.48f, .57f},
                                       {.484f, .39f},
                                       {.52f, .26f},
                                       {.575f, .455f},
                                       {.688f, .781f},
                                       {.66f, .6f},
                                       {.67f, .356f},
                                       {.665f, .236f},
                                       {.805f, .53f}}};
constexpr float kSize = .084f;
constexpr std::array<AtlasCell, BloodEffectsUI::MaxBloodTypes> kCells{
    {{0, 84, 84, 84}, {0, 168, 84, 84}, {84, 84, 84, 84}, {84, 168, 84, 84}}};

// The spots are middles, so half the size comes off to get the corner by which a sprite is placed.
Vec2 CornerAt(Vec2 spot) {
  const GuiElementData layout{spot.x, spot.y, kSize, GuiElementData::kSquare};
  return layout.Corner() - layout.Size() * 0.5f;
}

}  // namespace
}  // namespace GuiBlood

void BloodEffectsUI::SetUp(SpriteUI& overlay) {
  overlay_ = &overlay;
  GuiSpritesInUse.reserve(GuiBlood::kSpots.size());
  while (GuiSprites.size() < GuiBlood::kSpots.size()) {
    GuiSprites.push_back(&overlay.AddElement({}, {}, GuiDepth::kBlood, {}));
    SetShown(GuiSprites.back(), false);
  }
}

void BloodEffectsUI::Splash(Component& owner) {
  owner_ = &owner;
  for (const Vec2& spot : GuiBlood::kSpots) {
    // About one spot in four passes, so a hit brings some 4 splashes out of 16.
    if (Random::Int(0, 100) >= 25) continue;
    // Clear stops the sequences by this name, so the two strings must stay the same.
    owner.Run(ShowBlood(GuiBlood::CornerAt(spot), Random::Int(0, MaxBloodTypes - 1)), "ShowBlood");
  }
}

void BloodEffectsUI::Clear() {
  // A sequence that ran on would give its splash back a second time.
  if (owner_) owner_->StopSequences("ShowBlood");
  while (!GuiSpritesInUse.empty()) GiveBack(GuiSpritesInUse.front());
}

Sequence BloodEffectsUI::ShowBlood(Vec2 position, int type) {
  co_await Seconds(Random::Float(0, 0.2f));
  // Tested after the wait, since other splashes may have emptied the pool meanwhile. Nothing
  // suspends between here and Take, which needs a free sprite.
  if (GuiSprites.empty()) co_return;
  const Ref<SpriteGameUI> splash = Take(position, type);
  co_await ShowSprite(splash, 0.2f);
  co_await Seconds(Random::Float(0.8f, 1.5f));
  co_await DisappearSprite(splash, 4);
  GiveBack(splash);
}

Ref<SpriteGameUI> BloodEffectsUI::Take(Vec2 position, int type) {
  const Ref<SpriteGameUI> splash = GuiSprites.front();
  GuiSprites.erase(GuiSprites.begin());
  GuiSpritesInUse.push_back(splash);
  const AtlasCell& cell = GuiBlood::kCells[type];
  const Vec2 size = Vec2(cell.width, cell.height) * Random::Float(0.8f, 1);
  splash->client()->SetRotation(AngleAxis(static_cast<float>(Random::Int(0, 360)), kForward));
  overlay_->UpdateSpriteSize(*splash, position, size, cell);
  return splash;
}

// Taken by value: Clear passes an element of the very vector that is erased from below.
void BloodEffectsUI::GiveBack(Ref<SpriteGameUI> splash) {
  SetShown(splash, false);
  GuiSprites.push_back(splash);
  std::erase(GuiSpritesInUse, splash);
}

}  // namespace fb
