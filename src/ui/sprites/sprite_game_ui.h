#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "ui/sprites/uv_animation.h"

namespace fb {

class SpriteManager;

/// One quad of a SpriteManager's mesh. It takes its client's place only when it is told to.
class SpriteGameUI : public Component {
 public:
  /// Top left, bottom left, bottom right, top right.
  using Corners = std::array<Vec3, 4>;

  void Describe(Description& d) override { d.Method("StepAnim", this, &SpriteGameUI::StepAnim); }

  const Ref<SceneObject>& client() const { return m_client; }
  void SetClient(Ref<SceneObject> client);
  const Vec2& lowerLeftUV() const { return m_lowerLeftUV; }
  void SetLowerLeftUV(const Vec2& uv);
  const Vec2& uvDimensions() const { return m_UVDimensions; }
  void SetUvDimensions(const Vec2& size);
  bool hidden() const { return m_hidden___DoNotAccessExternally; }
  /// False only clears the flag: it takes SpriteManager::ShowSprite to bring the quad back.
  void SetHidden(bool hidden);
  void SetColor(const Color& value);

  void SetSizeXY(float width, float height) { SetSize(width, height, kRight, kUp); }
  void SetSizeXZ(float width, float height) { SetSize(width, height, kRight, kForward); }
  void SetSizeYZ(float width, float height) { SetSize(width, height, kForward, kUp); }
  /// Keeps the left edge where it is.
  void SetWidthHeightXY(float width, float height);

  void Transform() { Place(kZero); }
  /// Drops it onto the ground, if there is some not far below the client.
  void TransformToGround();
  void TransformBillboarded(const SceneObject& t) { Face(Inverse(t.Rotation())); }
  /// Stands at the client, but turned as given.
  void Face(const Quat& rotation);

  void AddAnimation(std::shared_ptr<UVAnimation> anim) { animations.push_back(std::move(anim)); }
  void PlayAnim(std::shared_ptr<UVAnimation> anim);
  void PlayAnim(std::string_view name);
  void PlayAnimInReverse(std::shared_ptr<UVAnimation> anim);
  void PlayAnimInReverse(std::string_view name);
  void PauseAnim() { CancelCalls("StepAnim"); }
  void UnpauseAnim();
  void SetAnimCompleteDelegate(std::function<void()> callback) { animCompleteDelegate = std::move(callback); }
  void StepAnim();

  float m_width = 0;
  float m_height = 0;
  Ref<SpriteManager> m_manager;
  bool m_billboarded = false;
  /// Added to every corner when the size is set.
  Vec3 offset{};
  Color color;
  int index = 0;
  /// In the client's space.
  Corners corners{};
  std::vector<std::shared_ptr<UVAnimation>> animations;
  std::shared_ptr<UVAnimation> curAnim;
  std::function<void()> animCompleteDelegate;

 private:
  friend class SpriteManager;

  void SetSize(float width, float height, const Vec3& across, const Vec3& up);
  void Place(const Vec3& shift);

  Vec2 m_lowerLeftUV{};
  Vec2 m_UVDimensions{};
  Ref<SceneObject> m_client;
  bool m_hidden___DoNotAccessExternally = false;
};

struct SpriteButton {
  bool Hidden() const { return sprite->hidden(); }
  void SetHidden(bool hidden) { sprite->SetHidden(hidden); }

  int TouchCount = 0;
  Vec2 screenPosition{};
  Vec2 LeftDown{};
  Vec2 RightUp{};
  Ref<SpriteGameUI> sprite;
};

}  // namespace fb
