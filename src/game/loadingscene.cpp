/*
 * Carries the game from one scene to the next. LeadTo leaves the target's name in a static, which
 * outlives the change of scene, and the loading scene then builds that target in the background.
 */
#include "game/loadingscene.h"

#include "platform/math/number_text.h"
#include "platform/scene/content_check.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace fb {

void Loadingscene::LeadTo(const std::string& scene) {
  namescene = scene;
  Scenes::Load(kLoadingScene);
}

void Loadingscene::Describe(Description& d) {
  d.Field("m_loading", m_loading);
  d.Field("m_Text", m_Text);
}

void Loadingscene::Check(ContentCheck& check) const {
  check.RequireSet(m_loading, "m_loading");
  check.RequireSet(m_Text, "m_Text");
}

Sequence Loadingscene::LoadScene() {
  co_await Seconds(1);
  if (namescene.empty()) co_return;
  Ref<BackgroundLoad> load = Scenes::LoadInBackground(namescene);
  // A scene that yields no load is replaced by the menu. If that yields none either, the loop is
  // skipped.
  if (!load) load = Scenes::LoadInBackground(kMenuScene);
  while (load) {
    ShowProgress(load->progress);
    if (load->progress >= BackgroundLoad::kReady) {
      load->allowActivation = true;
      // Emptied so that the name does not linger for a later visit.
      namescene.clear();
    }
    co_await NextFrame();
  }
}

void Loadingscene::ShowProgress(float progress) {
  Log::Info("Pro :{}", progress);
  m_loading->SetValue(Clamp01(progress / BackgroundLoad::kReady));
  // The padding keeps two digits: a progress of 0.05 reads "05%".
  m_Text->text = progress >= BackgroundLoad::kReady
                     ? "Loading : 100 %"
                     : fmt::format("Loading : {:0>2}%", FixedText(progress * 100, 0));
}

}  // namespace fb
