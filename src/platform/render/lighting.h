#pragma once

#include "platform/render/drawable.h"

namespace fb {

/// The light and air of a scene. Lit surfaces are multiplied by a colour between `shade` and `sun`.
struct Atmosphere {
  /// Where the light goes: [pitch, yaw, 0].
  Quat sunTurn = FromEuler({52, 40, 0});
  Color sun{1, 0.97f, 0.9f};
  Color shade{0.56f, 0.58f, 0.76f};
  /// 2 or 3.
  int bands = 3;
  /// At the horizon and below, and the colour of the fog.
  Color sky{0.945f, 0.9f, 0.81f};
  /// Straight up; its alpha says how much of it shows.
  Color zenith{0, 0, 0, 0};
  /// Distances from the camera at which fog begins and is whole.
  Vec2 fog{16, 60};
  /// Heights at which ground mist begins and, further down, is whole.
  Vec2 mist{-100, -101};
  /// How far drifting cloud shadows pull the light towards `shade`, 0 to 1.
  float clouds = 0.3f;
  /// How much the picture's corners sink into shade, 0 to 1.
  float vignette = 0.35f;
};

/// The one enabled last holds.
class Lighting : public Component, public Atmosphere {
 public:
  static Ref<Lighting> Current();

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenEnabled() override;
  void WhenDisabled() override;
};

/// A pool of light around a lantern or a fire. Only the few nearest to the middle of the view shine.
class Glow : public Drawable {
 public:
  void Describe(Description& d) override;
  void Submit(DrawList& list) override;

  Color color{1, 0.66f, 0.3f};
  float range = 5;
  float strength = 1;
  /// The share of its strength that comes and goes.
  float flicker = 0;
};

}  // namespace fb
