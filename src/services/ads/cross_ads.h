#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/access_compoment.h"

namespace fb {

class Button;
class Image;
class ObjectTemplate;
class Text;

/// Another game of ours.
struct GameInfoAds {
  std::string m_NameGame;
  std::string m_LinkIconGame512;
  std::string m_linkBannerHorizontal1280x720;
  std::string m_linkBanneVertical720x1280;
  std::string m_LinkDownload;
  std::string m_description;
};

/// Fetches the list of our other games when its scene starts.
class LoadListGame : public Published<LoadListGame> {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override { Run(FetchList()); }

  void Processjson(const std::string& json);

  std::vector<GameInfoAds> m_listGame;
  /// Such as "example.org/Cross_Game_Ads/Json/Android.json"; empty fetches nothing.
  std::string m_UrlGameAndroid;
  std::string m_UrlGameIOS;

 private:
  Sequence FetchList();
};

/// The full-screen banner.
class BannerGame : public Component {
 public:
  void Describe(Description& d) override;

  void ClickBanner();
  void CloseBanner();

  Ref<Image> m_ImgBanner;
  GameInfoAds m_Infor;
  Ref<SceneObject> m_Canvas;
};

/// Keeps one banner fetched ahead, so that it can be shown at once.
class CrossAdsManager : public Published<CrossAdsManager> {
 public:
  static const std::string& GetUrlBanner(const GameInfoAds& game);

  void Describe(Description& d) override;

  void ShowBannerAds();
  void RequestBannerAds();

  Asset<ObjectTemplate> m_CanvasAds;
  Ref<BannerGame> m_BannerGame;
  bool m_ReadyShow = false;

 private:
  Sequence RequestBannerGame(std::string link, GameInfoAds game);
};

/// Shows one game of the list after another.
class LoadCrossAdsIcon : public Component {
 public:
  void Describe(Description& d) override;
  void EveryFrame() override;

  void ShowAds();
  void ClickAdds();

  /// Seconds from one game to the next.
  float m_TimeResetAds = 0;
  Ref<Image> m_IconGame;
  Ref<Button> m_btClick;
  Ref<SceneObject> m_Ads;
  /// The game that is on show.
  GameInfoAds m_Gameinfo;
  Ref<Text> m_txtNameGame;
  Ref<Text> m_txtDes;
  double m_TimeShow = 0;

 private:
  Sequence LoadIconGame(GameInfoAds game);
};

}  // namespace fb
