#pragma once

#include <string>

#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace fb {

class Slider;

enum class ModeLoading { Easy, Normal, Hard, ResumeSingle, ResumeArena, ModeArena, OpenScene };

/// A bar that fills by itself and then starts a mode.
class LoadingBar : public Component {
 public:
  void Describe(Description& d) override;
  void WhenEnabled() override;
  void EveryFrame() override;

  Ref<Slider> m_slider;
  bool m_end = false;
  std::string m_nameScene;
  ModeLoading m_mode = ModeLoading::Easy;
  /// The chapter that `OpenScene` starts.
  int m_index = 0;

 private:
  void StartMode() const;
};

class UIPanelSave : public Component {
 public:
  void Describe(Description& d) override;
  void YesClick() { m_loading->SetActive(true); }

  Ref<SceneObject> m_loading;
};

/// Lets a button load a scene.
class NewBehaviourScript : public Component {
 public:
  void Describe(Description& d) override;
  void LoadLevel(const std::string& scene);
};

/// Lets a key switch an object on and off.
class GameObjectByButton : public Component {
 public:
  void Describe(Description& d) override;
  void EveryFrame() override;

  Key key = Key::None;
  Ref<SceneObject> target;
};

}  // namespace fb
