#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fb {

class Slider;
class Text;

/// Shows the progress while the next scene is built behind it.
class Loadingscene : public Component {
 public:
  /// The scene to load next. While it is empty the loading scene stays idle.
  static inline std::string namescene;

  /// Goes to a scene by way of the loading scene.
  static void LeadTo(const std::string& scene);

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenStarted() override { Run(LoadScene()); }

  Ref<Slider> m_loading;
  Ref<Text> m_Text;

 private:
  Sequence LoadScene();
  void ShowProgress(float progress);
};

inline constexpr const char* kMenuScene = "Menu_Upgrade";
/// It waits for the scene that it leads to, and loads nothing when there is none.
inline constexpr const char* kLoadingScene = "loading";

}  // namespace fb
