#pragma once

#include <vector>

#include "platform/math/random.h"
#include "platform/render/drawable.h"
#include "platform/render/texture.h"

namespace fb {

struct SpriteQuad;

/// Sparks, blood, smoke, leaves and snow. A Vec2 field is the least and the most of a random value.
class Particles : public Drawable {
 public:
  enum class Shape { cone, sphere, ring, box };
  enum class Look { soft, disc, ring, spark, star, leaf, square, puff };
  enum class Facing { camera, velocity, ground, object };

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void Animate() override;
  void Submit(DrawList& list) override;

  /// From the beginning. Nothing is emitted before the next frame's clips advance, so it may still be moved.
  void Play();
  /// Emits no more; those in the air live on.
  void Stop() { emitting_ = false; }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }

  bool playOnEnable = true;
  bool loop = false;
  /// A loop starts as if it had long been running.
  bool prewarm = false;
  bool deactivateWhenDone = false;
  /// Those in the air move with the object.
  bool local = false;
  float delay = 0;
  /// Seconds of emitting, or from one burst of a loop to the next.
  float duration = 1;
  int burst = 0;
  /// A second.
  float rate = 0;

  Shape shape = Shape::cone;
  float radius = 0;
  Vec3 box{1, 1, 1};
  /// The cone's axis, and the way out of a box, in the object's space.
  Vec3 direction = kUp;
  /// Degrees from that axis.
  float spread = 25;
  Vec2 life{1, 1};
  Vec2 speed{1, 1};
  /// Downwards, in metres a second squared.
  float gravity = 0;
  float drag = 0;
  Vec3 wind{};
  /// Metres of swaying from side to side.
  float flutter = 0;

  Vec2 size{0.2f, 0.2f};
  Vec2 angle{0, 360};
  /// Degrees a second.
  Vec2 spin{};
  /// Both are spread evenly over a particle's life, and multiply its own.
  std::vector<float> sizes;
  std::vector<Color> colors;
  /// Each particle takes a mix of `color` and `color2`; a clear `color2` is none.
  Color color;
  Color color2{0, 0, 0, 0};
  Look look = Look::soft;
  Asset<Texture> texture;
  Facing facing = Facing::camera;
  /// Facing its velocity, it is as long as it flies in this many seconds.
  float stretch = 0.08f;
  bool additive = false;

 private:
  /// Its place follows from its age, so nothing is moved while nothing is drawn.
  struct Particle {
    Vec3 origin;
    Vec3 velocity;
    double born;
    float life, size, angle, spin, mix;
  };

  void Advance(float seconds);
  void Emit(double born);
  float Draw(const Vec2& range) { return random_.Float(range.x, range.y); }
  Vec3 DrawInCone(const Vec3& axis, float degrees);
  Ray DrawStart();
  Ray MotionOf(const Particle& particle, float age) const;
  void SubmitOne(DrawList& list, const Particle& particle) const;
  SpriteQuad Oriented(const DrawList& list, const Ray& motion, float half, float degrees) const;

  std::vector<Particle> particles_;
  RandomSource random_;
  double clock_ = 0;
  double began_ = 0;
  double nextBurst_ = 0;
  double nextSingle_ = 0;
  bool emitting_ = false;
};

}  // namespace fb
