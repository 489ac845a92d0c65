#pragma once

#include <string>
#include <vector>

#include "services/startup/u_splash.h"

namespace fb {

class BackgroundLoad;
class DownloadObbFile;
class ObjectTemplate;
class Slider;
class Text;

/// A brand on the panel after the splashes.
struct USMarca {
  void Describe(Description& d);

  std::string BrandAcreditation;
  Asset<Texture> Logo;
};

/// Shows the splashes and the brands, and goes on to the menu if the expansion file is in place.
class USplashScreen : public Component {
 public:
  struct USS {
    void Describe(Description& d);
    USplash& Splash() const { return *SplashUI->Get<USplash>(); }

    Ref<SceneObject> SplashUI;
    /// How long an animated splash stays up.
    float m_time = 0;
    float WaitForNext = 0;
  };

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenStarted() override;

  void CountSkip();
  void SkipClick();
  void Skip() { Run(SkipIE()); }
  Sequence LevelProgress();
  void ProgreesLoad();

  std::string NextLevel = "MainMenu";
  std::vector<USS> m_SplashScreens;
  std::vector<USMarca> Brands;
  bool ShowBrands = true;
  bool ShowLoadingProgress = true;
  /// False offers a skip button after `TimeForSkip` seconds.
  bool SkipWhenLoadLevel = true;
  bool HideLoadingWhenLoad = true;
  bool ShowPercentLoadText = true;
  float TimeForSkip = 2;
  float SkipFadeSpeed = 1;
  float BrandsShowTime = 2;
  Asset<ObjectTemplate> BrandTemplate;
  Ref<SceneObject> SkipUI, BrandsRoot, LoadingRoot, BrandsPanel;
  Ref<Image> Black;
  Ref<Slider> ProgreesSlider;
  Ref<Text> LoadingText;
  Ref<Text> BrandText;
  Ref<USLoadingEffect> Loading;
  Ref<DownloadObbFile> m_DownLoadObb;
  int current = 0;
  Ref<BackgroundLoad> async;
  bool isDone = false;
  bool Finish = false;

 private:
  bool IsAtLastSplash() const { return current + 1 >= std::ssize(m_SplashScreens); }
  void InstanceBrands();
  void WarnOfMissingScene() const;
  Sequence SplashCorrutine();
  Sequence ShowBrandsAndGoOn();
  Sequence SkipIE();
};

}  // namespace fb
