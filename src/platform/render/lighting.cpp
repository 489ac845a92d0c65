/*
 * Keeps a list of the enabled Lighting components, whose last entry is the current one, and
 * submits glows to the draw list. When the current one is disabled, the one enabled before it
 * takes over.
 */
#include "platform/render/lighting.h"

#include "platform/render/draw_list.h"
#include "platform/scene/content_check.h"

namespace fb {
namespace {

std::vector<Lighting*> live;

}  // namespace

Ref<Lighting> Lighting::Current() { return live.empty() ? nullptr : live.back(); }

void Lighting::Describe(Description& d) {
  d.Field("sunTurn", sunTurn);
  d.Field("sun", sun);
  d.Field("shade", shade);
  d.Field("bands", bands);
  d.Field("sky", sky);
  d.Field("zenith", zenith);
  d.Field("fog", fog);
  d.Field("mist", mist);
  d.Field("clouds", clouds);
  d.Field("vignette", vignette);
}

void Lighting::Check(ContentCheck& check) const {
  check.Require(bands == 2 || bands == 3, "bands must be 2 or 3");
  check.Require(fog.x < fog.y, "fog must begin before it is whole");
  check.Require(mist.x > mist.y, "mist must begin above the height at which it is whole");
}

void Lighting::WhenEnabled() { live.push_back(this); }
void Lighting::WhenDisabled() { std::erase(live, this); }

void Glow::Describe(Description& d) {
  d.Field("color", color);
  d.Field("range", range);
  d.Field("strength", strength);
  d.Field("flicker", flicker);
}

void Glow::Submit(DrawList& list) {
  const Vec3 position = Object().Position();
  // The position goes into the phase so that glows in different places do not flicker in step.
  const float phase = Time::SinceLevelLoad() * 9 + position.x * 3 + position.z * 5;
  // The waves swing by 0.3 and 0.2 around 0.5, so the sum stays within 0 to 1: with a flicker of
  // 0.4 the glow keeps between 60 and 100 percent of its strength.
  const float dimmed = flicker * (0.5f + 0.3f * std::sin(phase) + 0.2f * std::sin(phase * 2.3f));
  if (range > 0) list.AddGlow({position, range, Vec3(color.AsVector()) * strength * (1 - dimmed)});
}

}  // namespace fb
