#include "platform/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/device/device.h"
#include "platform/scene/content_check.h"

namespace fb {
namespace {

std::vector<Camera*> live;

Vec2 ScreenSize() { return Device::Facts().screenSize; }

}  // namespace

std::span<Camera* const> Camera::Live() {
  // Code may set a depth after enabling. Sorting by insertion keeps equals in order without allocating.
  for (auto next = live.begin(); next != live.end(); ++next) {
    const auto rank = [](const Camera* camera) { return std::pair(camera->overlay, camera->depth); };
    std::rotate(std::ranges::upper_bound(live.begin(), next, rank(*next), {}, rank), next, next + 1);
  }
  return live;
}

Ref<Camera> Camera::Main() { return Live().empty() || live.front()->overlay ? nullptr : live.front(); }

void Camera::Describe(Description& d) {
  d.Field("fieldOfView", fieldOfView);
  d.Field("nearPlane", nearPlane);
  d.Field("farPlane", farPlane);
  d.Field("orthographic", orthographic);
  d.Field("orthographicSize", orthographicSize);
  d.Field("overlay", overlay);
  d.Field("depth", depth);
  d.Field("overCanvasesBelow", overCanvasesBelow);
  d.Field("layers", layers);
  d.Field("background", background);
}

void Camera::Check(ContentCheck& check) const {
  check.Require(fieldOfView > 0 && fieldOfView < 180, "fieldOfView must lie between 0 and 180");
  check.Require(nearPlane > 0 && farPlane > nearPlane, "nearPlane must lie between 0 and farPlane");
}

void Camera::WhenEnabled() { live.push_back(this); }
void Camera::WhenDisabled() { std::erase(live, this); }

Mat4 Camera::View() const {
  const Quat back = Inverse(Object().Rotation());
  return Compose(back * -Object().Position(), back, Vec3(1));
}

Mat4 Camera::Projection() const {
  const float aspect = ScreenSize().x / ScreenSize().y;
  if (!orthographic) return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane);
  const Vec2 half{orthographicSize * aspect, orthographicSize};
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
  const Vec4 onNearPlane = glm::inverse(Projection()) * Vec4(point / ScreenSize() * 2.f - 1.f, -1, 1);
  const Vec3 offset = Object().Rotation() * (Vec3(onNearPlane) / onNearPlane.w);
  return {Object().Position() + offset, orthographic ? Object().Forward() : Normalized(offset)};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  const Vec4 seen = View() * Vec4(point, 1);
  const Vec4 clip = Projection() * seen;
  if (clip.w == 0) return kZero;
  return {(Vec2(clip) / clip.w + 1.f) / 2.f * ScreenSize(), seen.z};
}

}  // namespace fb
