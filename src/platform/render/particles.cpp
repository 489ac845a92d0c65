/*
 * Runs a particle effect on its own clock. Play sets when the next burst and the next single
 * particle are due, Animate moves the clock, drops the expired and emits what has come due, and
 * Submit turns the living into sprites. A particle keeps only its start values and its time of
 * birth, and MotionOf works out its place from its age. Particles can therefore be born in the
 * past, for prewarming or after a long frame, without simulating the time between.
 */
#include "platform/render/particles.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/render/particle_looks.h"
#include "platform/scene/content_check.h"

namespace fb {
namespace {

// Later than the clock gets, so what is set to it never comes due.
constexpr double kNever = 1e30;

// Spreads the stops evenly over 0 to 1 and blends the two neighbours: with three stops a share of
// 0.75 gives place 1.5, halfway from the second to the third. At a share of 1 the min keeps the
// second index within the list.
template <class Value>
Value Along(const std::vector<Value>& stops, float share, const Value& otherwise) {
  if (stops.empty()) return otherwise;
  const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

void DescribeTiming(Description& d, Particles& effect) {
  d.Field("playOnEnable", effect.playOnEnable);
  d.Field("loop", effect.loop);
  d.Field("prewarm", effect.prewarm);
  d.Field("deactivateWhenDone", effect.deactivateWhenDone);
  d.Field("local", effect.local);
  d.Field("delay", effect.delay);
  d.Field("duration", effect.duration);
  d.Field("burst", effect.burst);
  d.Field("rate", effect.rate);
}

void DescribeFlight(Description& d, Particles& effect) {
  d.Field("shape", effect.shape);
  d.Field("radius", effect.radius);
  d.Field("box", effect.box);
  d.Field("direction", effect.direction);
  d.Field("spread", effect.spread);
  d.Field("life", effect.life);
  d.Field("speed", effect.speed);
  d.Field("gravity", effect.gravity);
  d.Field("drag", effect.drag);
  d.Field("wind", effect.wind);
  d.Field("flutter", effect.flutter);
}

void DescribeAppearance(Description& d, Particles& effect) {
  d.Field("size", effect.size);
  d.Field("angle", effect.angle);
  d.Field("spin", effect.spin);
  d.Field("sizes", effect.sizes);
  d.Field("colors", effect.colors);
  d.Field("color", effect.color);
  d.Field("color2", effect.color2);
  d.Field("look", effect.look);
  d.Field("texture", effect.texture);
  d.Field("facing", effect.facing);
  d.Field("stretch", effect.stretch);
  d.Field("additive", effect.additive);
}

}  // namespace

void Particles::Describe(Description& d) {
  DescribeTiming(d, *this);
  DescribeFlight(d, *this);
  DescribeAppearance(d, *this);
  d.Method("Play", this, &Particles::Play);
  d.Method("Stop", this, &Particles::Stop);
}

void Particles::Check(ContentCheck& check) const {
  check.Require(burst > 0 || rate > 0, "needs a burst or a rate");
  // SubmitOne divides by a particle's life and WhenCreated by the duration. A looping burst with a
  // duration of 0 would also keep Advance in its loop forever.
  check.Require(duration > 0 && life.x > 0, "duration and life must be above 0");
}

void Particles::WhenCreated() {
  // A looping burst overlaps earlier ones that still live: a longest life of 3 and a duration of 2
  // make room for ceil(1.5) + 1 = 3 bursts.
  const float bursts = loop ? std::ceil(life.y / duration) + 1 : 1;
  particles_.reserve(static_cast<std::size_t>(static_cast<float>(burst) * bursts + rate * life.y) + 2);
}

void Particles::WhenEnabled() {
  Drawable::WhenEnabled();
  if (playOnEnable) Play();
}

void Particles::WhenDisabled() {
  Drawable::WhenDisabled();
  particles_.clear();
  emitting_ = false;
}

void Particles::Play() {
  // The frame number alone would give all effects begun in one frame the same seed, so the count
  // of live drawables and a draw from the old source are mixed in.
  random_ = RandomSource(static_cast<std::uint64_t>(Time::FrameNumber()) * 7919 +
                         Drawable::Live().size() * 104729 + random_.Int(0, 1 << 30));
  // A prewarmed loop begins one longest life ago, so the first Advance emits all that could still
  // be in the air. The delay is not used then.
  began_ = clock_ + (loop && prewarm ? -life.y : delay);
  nextBurst_ = burst > 0 ? began_ : kNever;
  nextSingle_ = rate > 0 ? began_ : kNever;
  emitting_ = true;
}

void Particles::Animate() {
  // An idle effect stops here, so its clock stands still and it does not reach the deactivation
  // below.
  if (!IsPlaying()) return;
  Advance(Time::Delta());
  if (deactivateWhenDone && !IsPlaying()) Object().SetActive(false);
}

void Particles::Advance(float seconds) {
  clock_ += seconds;
  std::erase_if(particles_,
                [&](const Particle& particle) { return clock_ - particle.born >= particle.life; });
  if (!emitting_) return;
  const double end = loop ? kNever : began_ + duration;
  // Each burst is born when it was due, not when the frame came. Without a loop the first burst is
  // also the last.
  for (; nextBurst_ <= clock_; nextBurst_ = loop ? nextBurst_ + duration : kNever) {
    for (int i = 0; i < burst; ++i) Emit(nextBurst_);
  }
  // At a rate of 10, a clock that is 0.25 past the beginning gives births at 0, 0.1 and 0.2.
  for (; nextSingle_ <= clock_ && nextSingle_ < end; nextSingle_ += 1 / rate) Emit(nextSingle_);
  // For a loop the end is kNever, so it goes on emitting as long as either time is a real one.
  emitting_ = std::min(nextBurst_, nextSingle_) < end;
}

Vec3 Particles::DrawInCone(const Vec3& axis, float degrees) {
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
  // crowding them at the axis. 180 degrees gives the whole sphere.
  const float away = Degrees(std::acos(Draw({std::cos(Radians(degrees)), 1})));
  // An up vector almost parallel to the axis would leave the rotation undefined, so a steep axis
  // uses kForward instead.
  const Quat towardsAxis = LookRotation(axis, std::abs(Normalized(axis).y) > 0.99f ? kForward : kUp);
  return towardsAxis * AngleAxis(Draw({0, 360}), kForward) * FromYaw(away) * kForward;
}

Ray Particles::DrawStart() {
  if (shape == Shape::box)
    return {box * Vec3{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})},
            DrawInCone(direction, spread)};
  const Vec3 outwards = shape == Shape::ring ? FromYaw(Draw({0, 360})) * kForward : DrawInCone(kUp, 180);
  // The spread tilts the flight upwards from the flat ring: 45 degrees rises as fast as it goes
  // out. The limit of 89 keeps the tangent finite.
  if (shape == Shape::ring)
    return {outwards * radius,
            Normalized(outwards + kUp * std::tan(Radians(Draw({0, std::min(spread, 89.f)}))))};
  // The square root moves starts outwards: a draw of 0.25 lands at half the radius. A cone starts
  // in the same ball as a sphere and differs only in its direction.
  return {outwards * radius * std::sqrt(Draw({0, 1})),
          shape == Shape::sphere ? outwards : DrawInCone(direction, spread)};
}

void Particles::Emit(double born) {
  const Ray start = DrawStart();
  // Values in braces are evaluated from left to right, so reordering them changes which draw each
  // field gets.
  Particle particle{
      start.origin, start.direction * Draw(speed), born, Draw(life), Draw(size), Draw(angle), Draw(spin),
      Draw({0, 1})};
  // Fixed in the world now, the particle stays behind when the object moves; a local one is
  // transformed in MotionOf instead. The 0 keeps the object's position out of the velocity.
  if (!local) {
    particle.origin = Object().TransformPoint(particle.origin);
    particle.velocity = Object().Matrix() * Vec4(particle.velocity, 0);
  }
  particles_.push_back(particle);
}

Ray Particles::MotionOf(const Particle& particle, float age) const {
  // These are the exact solutions for drag proportional to speed, so the result does not depend on
  // the frame rate. A drag of 2 at age 1 gives kept 0.135, coasted 0.432 and fallen 0.284, against
  // 1, 1 and 0.5 without drag. Drag near 0 takes the plain formulas, as dividing by it would lose
  // precision.
  const bool dragged = drag > 0.01f;
  const float kept = dragged ? std::exp(-drag * age) : 1;
  const float coasted = dragged ? (1 - kept) / drag : age;
  const float fallen = dragged ? (age - coasted) / drag : age * age / 2;
  const float phase = age * (1.5f + particle.mix) + particle.angle;
  Ray motion{particle.origin + particle.velocity * coasted, particle.velocity * kept};
  if (local) motion = {Object().TransformPoint(motion.origin), Object().Matrix() * Vec4(motion.direction, 0)};
  // Gravity and wind come after the local transform, so they act along the world's axes. Sway
  // grows over the first second; otherwise a particle would be born off its origin, since the
  // phase does not start at 0.
  motion.origin += kDown * gravity * fallen + wind * age +
                   Vec3(std::sin(phase), 0, std::cos(phase * 0.7f)) * flutter * Clamp01(age);
  motion.direction += kDown * gravity * coasted + wind;
  return motion;
}

void Particles::SubmitOne(DrawList& list, const Particle& particle) const {
  const auto age = static_cast<float>(clock_ - particle.born);
  const Ray motion = MotionOf(particle, age);
  const float half = particle.size * Along(sizes, age / particle.life, 1.f) * Object().Scale().x / 2;
  // Leaves room for a turned quad, whose corners reach 1.42 half sizes from its centre, and for
  // the stretch along its flight.
  if (!list.Sees({motion.origin, Vec3(3 * half + Length(motion.direction) * stretch)})) return;
  const Color own = color2.a > 0 ? Lerp(color, color2, particle.mix) : color;
  SpriteQuad quad = Oriented(list, motion, half, particle.angle + particle.spin * age);
  quad.color = own * Along(colors, age / particle.life, kWhite);
  if (!texture) quad.uv = CellOf(look);
  list.AddSprite({texture ? texture.get() : &ParticleLooks(), additive}, quad);
}

SpriteQuad Particles::Oriented(const DrawList& list, const Ray& motion, float half, float degrees) const {
  Vec3 right = list.Right(), up = list.Up();
  if (facing == Facing::velocity) {
    // Only the part of the velocity across the view counts. When it flies straight along the view,
    // up stays the camera's. A speed of 10 with a stretch of 0.08 adds 0.4 at each end.
    const Vec3 across = motion.direction - list.Forward() * Dot(motion.direction, list.Forward());
    if (SqrLength(across) > 1e-6f) up = Normalized(across);
    return {motion.origin, Cross(up, list.Forward()) * half, up * (half + Length(across) * stretch / 2)};
  }
  if (facing != Facing::camera) {
    right = facing == Facing::ground ? Normalized(Flat(Object().Right())) : Object().Right();
    up = facing == Facing::ground ? Cross(right, kUp) : Object().Up();
  }
  // Both axes turn together and stay at right angles: at 90 degrees right becomes minus up, and up
  // becomes right.
  const float cosine = std::cos(Radians(degrees)) * half, sine = std::sin(Radians(degrees)) * half;
  return {motion.origin, right * cosine - up * sine, up * cosine + right * sine};
}

void Particles::Submit(DrawList& list) {
  for (const Particle& particle : particles_) SubmitOne(list, particle);
}

}  // namespace fb
