#pragma once

#include "platform/scene/component.h"
#include "ui/play/ui_object.h"

namespace fb {

class FadeCamera;

/// The root of a play scene's widgets.
class UIIngame : public Component {
 public:
  static inline Ref<UIIngame> m_Instance;
  static Ref<UIIngame> Instance() { return m_Instance; }

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override { m_Instance = this; }

  /// Both take the joystick along.
  void HideUI();
  void ShowUI();
  /// Swaps the controls for the lever panel, or back.
  void ShowUILever(bool show);

  Ref<UIObject> m_ObjectControll;
  Ref<UIObject> m_UILever;
  Ref<SceneObject> m_canvasUI;
  Ref<FadeCamera> m_fadeImage;
  Ref<SceneObject> m_ButtonOpoenChest;

 private:
  Sequence BringInLever();
};

}  // namespace fb
