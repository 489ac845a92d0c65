#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace fb {

struct ColliderBody;

/// A solid shape, a trigger volume that characters can walk into, or a query-only volume that only casts
/// meet. It follows its object.
class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule };

  ~Collider() override;
  void Describe(Description& d) override;
  void WhenEnabled() override;
  void WhenDisabled() override;

  virtual Shape Kind() const = 0;
  /// Along its own axes, before the object's scale.
  virtual Vec3 Size() const = 0;
  Vec3 WorldCenter() const { return Object().TransformPoint(center); }
  bool HasTag(std::string_view tag) const { return Object().tag == tag; }
  ColliderBody& Body() const { return *body_; }

  Vec3 center{};
  bool trigger = false;
  /// Met by casts that take in triggers, and by nothing else: no character, stride, body or trigger search
  /// walks it. Read when the collider is enabled.
  bool queryOnly = false;

 protected:
  Collider();

 private:
  std::unique_ptr<ColliderBody> body_;
};

class BoxCollider : public Collider {
 public:
  void Describe(Description& d) override;
  Shape Kind() const override { return Shape::Box; }
  Vec3 Size() const override { return size; }

  Vec3 size{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  void Describe(Description& d) override;
  Shape Kind() const override { return Shape::Sphere; }
  Vec3 Size() const override { return Vec3(2 * radius); }

  float radius = 0.5f;
};

/// An outline in its object's XY plane. It can be pressed and does nothing else.
class PolygonCollider : public Component {
 public:
  void Describe(Description& d) override { d.Field("points", points); }
  bool IsHitBy(const Ray& ray) const;

  std::vector<Vec2> points;
};

}  // namespace fb
