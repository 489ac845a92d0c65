/*
 * Runs the startup sequence: `WhenStarted` hides the splash objects, fills the brands panel and
 * starts `SplashCorrutine`, which goes through the splashes in order and then shows the brands if
 * asked to. `current` is the shared position in the list; the sequence and `SkipClick` both
 * advance it, so a skip stops the running sequence before starting a new one. `Skip` fades to
 * black and then lets the level held in `async` activate. `LevelProgress` is what fills `async`,
 * and `ProgreesLoad` does nothing until it has.
 */
#include "services/startup/u_splash_screen.h"

#include "game/loadingscene.h"
#include "platform/input/input.h"
#include "platform/math/number_text.h"
#include "platform/render/texture.h"
#include "platform/scene/content_check.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "services/startup/download_obb_file.h"

namespace fb {
namespace {

// Changes `value` in place over many frames, so whatever owns it must outlive the sequence. At
// speed 1, going from 0 to 1 takes about a second. A speed of 0 would never finish unless the
// target were already reached.
Sequence Slide(float& value, float target, float speed) {
  while (value != target) {
    value = MoveTowards(value, target, speed * Time::Delta());
    co_await EndOfFrame();
  }
}

}  // namespace

void USMarca::Describe(Description& d) {
  d.Field("BrandAcreditation", BrandAcreditation);
  d.Field("Logo", Logo);
}

void USplashScreen::USS::Describe(Description& d) {
  d.Field("SplashUI", SplashUI);
  d.Field("m_time", m_time);
  d.Field("WaitForNext", WaitForNext);
}

void USplashScreen::Describe(Description& d) {
  d.Field("NextLevel", NextLevel);
  d.Field("m_SplashScreens", m_SplashScreens);
  d.Field("Brands", Brands);
  d.Field("ShowBrands", ShowBrands);
  d.Field("ShowLoadingProgress", ShowLoadingProgress);
  d.Field("SkipWhenLoadLevel", SkipWhenLoadLevel);
  d.Field("HideLoadingWhenLoad", HideLoadingWhenLoad);
  d.Field("ShowPercentLoadText", ShowPercentLoadText);
  d.Field("TimeForSkip", TimeForSkip);
  d.Field("SkipFadeSpeed", SkipFadeSpeed);
  d.Field("BrandsShowTime", BrandsShowTime);
  d.Field("BrandTemplate", BrandTemplate);
  d.Field("SkipUI", SkipUI);
  d.Field("BrandsRoot", BrandsRoot);
  d.Field("LoadingRoot", LoadingRoot);
  d.Field("BrandsPanel", BrandsPanel);
  d.Field("Black", Black);
  d.Field("ProgreesSlider", ProgreesSlider);
  d.Field("LoadingText", LoadingText);
  d.Field("BrandText", BrandText);
  d.Field("Loading", Loading);
  d.Field("m_DownLoadObb", m_DownLoadObb);
  // The timer in `WhenStarted` and its cancellation in `CountSkip` use this same name, so the
  // three must change together.
  d.Method("CountSkip", this, &USplashScreen::CountSkip);
  d.Method("SkipClick", this, &USplashScreen::SkipClick);
  d.Method("Skip", this, &USplashScreen::Skip);
}

void USplashScreen::Check(ContentCheck& check) const {
  check.RequireSet(BrandsRoot, "BrandsRoot");
  check.RequireSet(LoadingRoot, "LoadingRoot");
  check.RequireSet(Black, "Black");
  check.RequireSet(m_DownLoadObb, "m_DownLoadObb");
  // `SplashCorrutine` reads an entry before it tests for the end of the list, so an empty list
  // would throw there.
  check.RequireAtLeast(m_SplashScreens, 1, "m_SplashScreens");
}

void USplashScreen::WhenStarted() {
  if (!SkipWhenLoadLevel) CallRepeatedly("CountSkip", 1, 1);
  for (const USS& splash : m_SplashScreens) splash.SplashUI->SetActive(false);
  InstanceBrands();
  Run(SplashCorrutine());
  if (SkipUI) SkipUI->SetActive(false);
  LoadingRoot->SetActive(ShowLoadingProgress);
}

void USplashScreen::InstanceBrands() {
  for (const USMarca& brand : Brands) {
    // The stored image is a template; each brand gets its own copy under `BrandsPanel`.
    BrandTemplate->Instantiate(BrandsPanel.Get()).Get<Image>()->sprite = brand.Logo;
    BrandText->text += fmt::format(" {0}\n", brand.BrandAcreditation);
  }
}

void USplashScreen::CountSkip() {
  // Called once a second. With `TimeForSkip` at 2, the first call leaves 1 and returns, and the
  // second leaves 0, cancels the timer and shows the button.
  if (--TimeForSkip > 0) return;
  CancelCalls("CountSkip");
  if (SkipUI) SkipUI->SetActive(true);
}

void USplashScreen::SkipClick() {
  if (!Input::WasMousePressed() || IsAtLastSplash()) return;
  // Hides the splash being left and moves `current` on in one step, so the new sequence begins
  // with the next splash. The last splash can't be skipped, which keeps the index inside the list.
  m_SplashScreens[current++].SplashUI->SetActive(false);
  StopAllSequences();
  Run(SplashCorrutine());
}

Sequence USplashScreen::SplashCorrutine() {
  for (;; ++current) {
    const USS& shown = m_SplashScreens.at(current);
    if (!Finish) shown.SplashUI->SetActive(true);
    co_await Seconds(shown.Splash().m_Type == USplash::SplashType::Movie ? shown.Splash().GetLeghtMovie()
                                                                         : shown.m_time);
    shown.Splash().Hide();
    // `Hide` doesn't wait for its fade, so this pause is the time it gets. With `m_time` 3 and
    // `WaitForNext` 1, the next animated splash comes up 4 seconds after this one.
    co_await Seconds(shown.WaitForNext);
    // Tested before `++current`, so `current` still names the last splash when the loop ends.
    if (IsAtLastSplash()) break;
  }
  if (ShowBrands) co_await ShowBrandsAndGoOn();
  Finish = ShowBrands;
  Skip();
}

Sequence USplashScreen::ShowBrandsAndGoOn() {
  co_await Seconds(0.5f);
  float& alpha = BrandsRoot->Get<Group>()->alpha;
  BrandsRoot->SetActive(true);
  // The assignment yields `alpha` itself, so the fade starts from 0 whatever the group held
  // before.
  co_await Slide(alpha = 0, 1, 1);
  // Unless the status is 1 and no download has been started, the brands stay up and control
  // returns to `SplashCorrutine`.
  if (Settings::GetInt(DownloadObbFile::kStatusKey) != 1 || m_DownLoadObb->m_StartDownload) co_return;
  co_await Seconds(BrandsShowTime);
  co_await Slide(alpha, 0, 1);
  Loadingscene::LeadTo(kMenuScene);
}

Sequence USplashScreen::SkipIE() {
  // The fade ends before activation is allowed, so the change of scene happens behind full black.
  co_await Slide(Black->color.a, 1, SkipFadeSpeed);
  if (async) {
    async->allowActivation = true;
  } else {
    WarnOfMissingScene();
  }
}

void USplashScreen::WarnOfMissingScene() const {
  Log::Warning("Please assign the scene '{0}' in the Build Settings.", NextLevel);
}

Sequence USplashScreen::LevelProgress() {
  if (Scenes::Exists(NextLevel)) async = Scenes::LoadInBackground(NextLevel);
  if (!async) WarnOfMissingScene();
  while (async) co_await NextFrame();
}

void USplashScreen::ProgreesLoad() {
  if (!async) return;
  // Closes a share of the gap each frame: with a frame of 0.02 s, 4% of it. The added 0.1 lets the
  // bar pass the 0.98 mark below once progress itself is above 0.88.
  ProgreesSlider->SetValue(Lerp(ProgreesSlider->Value(), async->progress + 0.1f, 2 * Time::Delta()));
  if (ShowPercentLoadText)
    LoadingText->text =
        fmt::format("LOADING... <size=15>{0}%</size>", FixedText(ProgreesSlider->Value() * 100, 0));
  if (ProgreesSlider->Value() < 0.98f) return;
  isDone = true;
  if (HideLoadingWhenLoad) LoadingRoot->SetActive(false);
  Loading->Loading = false;
}

}  // namespace fb
