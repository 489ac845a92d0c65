/*
 * Fetches a JSON list of games and shows one picked at random, as a full-screen banner or as a
 * small entry with icon, name and text. LoadListGame fills the shared m_listGame; the manager and
 * the icon component both draw from it through PickGame and load pictures through FetchPicture.
 * While the list is empty, PickGame gives null and no picture is requested. The banner runs in a
 * circle: a request loads a picture and sets m_ReadyShow, showing uses that flag up, and closing
 * requests the next picture.
 */
#include "services/ads/cross_ads.h"

#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/scene/object_template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace fb {
namespace {

constexpr std::size_t kLongestList = 256 << 10;
constexpr std::size_t kLongestPicture = 4 << 20;
constexpr int kMostPixels = 2048 * 2048;

/// Nothing for this game itself, and for an entry that lacks a key.
std::optional<GameInfoAds> GameOf(const Data& entry) try {
  const auto text = [&entry](const char* key) { return entry[key].AsText(); };
  if (text("packagename") == Device::Facts().appIdentifier) return std::nullopt;
  return GameInfoAds{text("NameGame"),          text("UrlIcon512"), text("UrlBannerHozirontal"),
                     text("UrlBannerVertical"), text("UrlStore"),   text("Description")};
} catch (const ContentError&) {
  return std::nullopt;
}

// The pointer leads into m_listGame, whose entries may move when the list grows. Callers use it at
// once and hand their sequences a copy of the game.
const GameInfoAds* PickGame() {
  const Ref<LoadListGame> list = LoadListGame::Instance();
  return list && !list->m_listGame.empty() ? &Random::Pick(list->m_listGame) : nullptr;
}

// Takes the link by value because it is still needed after the wait. The caller's texture must
// outlive the sequence, which holds as long as the caller awaits it. A failure is only logged and
// leaves the picture empty, so callers test the picture.
Sequence FetchPicture(std::string link, Asset<Texture>& picture) {
  if (link.empty()) co_return;
  const HttpRequest request = HttpRequest::Get(link, kLongestPicture);
  co_await Completion(request);
  if (request.Error().empty()) picture = Texture::FromBytes(link, request.Body(), kMostPixels);
  if (!picture) Log::Warning("No picture came from {} {}", link, request.Error());
}

}  // namespace

void LoadListGame::Describe(Description& d) {
  d.Field("m_UrlGameAndroid", m_UrlGameAndroid);
  d.Field("m_UrlGameIOS", m_UrlGameIOS);
}

Sequence LoadListGame::FetchList() {
  if (m_UrlGameAndroid.empty()) co_return;
  const HttpRequest request = HttpRequest::Get(m_UrlGameAndroid, kLongestList);
  co_await Completion(request);
  request.Error().empty() ? Processjson(request.Body()) : Log::Error("ERROR: {}", request.Error());
}

void LoadListGame::Processjson(const std::string& json) try {
  const Data list = Data::FromJson(json, "The list of games");
  if (!list["Game"].IsList()) list["Game"].Fail("expected a list");
  for (const Data& entry : list["Game"].Items()) {
    // An entry that GameOf refuses is left out and the rest are still read. Games are appended, so
    // a second call adds to the list and does not replace it.
    if (const auto game = GameOf(entry)) m_listGame.push_back(*game);
  }
} catch (const ContentError& error) {
  Log::Error("ERROR: {}", error.what());
}

void BannerGame::Describe(Description& d) {
  d.Field("m_ImgBanner", m_ImgBanner);
  d.Field("m_Canvas", m_Canvas);
  d.Method("ClickBanner", this, &BannerGame::ClickBanner);
  d.Method("CloseBanner", this, &BannerGame::CloseBanner);
}

void BannerGame::ClickBanner() {
  Device::OpenLink(m_Infor.m_LinkDownload);
  CloseBanner();
}

void BannerGame::CloseBanner() {
  CrossAdsManager::Instance()->RequestBannerAds();
  m_Canvas->SetActive(false);
}

void CrossAdsManager::Describe(Description& d) { d.Field("m_CanvasAds", m_CanvasAds); }

// The result refers to a string inside the game passed in, so it is valid no longer than that
// game.
const std::string& CrossAdsManager::GetUrlBanner(const GameInfoAds& game) {
  const DeviceFacts& device = Device::Facts();
  // Under auto-rotation one permitted landscape side is enough: a game that may turn to portrait
  // and to landscape left gets the 1280x720 picture.
  const bool wide = device.orientation == Orientation::AutoRotation
                        ? device.rotatesToLandscapeLeft || device.rotatesToLandscapeRight
                        : device.orientation == Orientation::LandscapeLeft ||
                              device.orientation == Orientation::LandscapeRight;
  return wide ? game.m_linkBannerHorizontal1280x720 : game.m_linkBanneVertical720x1280;
}

void CrossAdsManager::ShowBannerAds() {
  // The exchange clears the flag, so each fetched banner is shown once. A call that finds none
  // ready shows nothing and only starts a request.
  if (!m_BannerGame || !std::exchange(m_ReadyShow, false)) return RequestBannerAds();
  m_BannerGame->Object().SetActive(true);
}

void CrossAdsManager::RequestBannerAds() {
  if (const GameInfoAds* game = PickGame()) Run(RequestBannerGame(GetUrlBanner(*game), *game));
}

Sequence CrossAdsManager::RequestBannerGame(std::string link, GameInfoAds game) {
  Asset<Texture> picture;
  co_await FetchPicture(link, picture);
  if (!picture) co_return;
  if (!m_BannerGame) m_BannerGame = m_CanvasAds->Instantiate(&Object()).Get<BannerGame>();
  m_BannerGame->m_Infor = game;
  m_BannerGame->m_ImgBanner->sprite = picture;
  // Set last, when the banner object, its link and its picture belong together.
  m_ReadyShow = true;
}

void LoadCrossAdsIcon::Describe(Description& d) {
  d.Field("m_TimeResetAds", m_TimeResetAds);
  d.Field("m_IconGame", m_IconGame);
  d.Field("m_btClick", m_btClick);
  d.Field("m_Ads", m_Ads);
  d.Field("m_txtNameGame", m_txtNameGame);
  d.Field("m_txtDes", m_txtDes);
  d.Method("ClickAdds", this, &LoadCrossAdsIcon::ClickAdds);
}

void LoadCrossAdsIcon::EveryFrame() {
  if (Input::IsKeyHeld(Key::Space) && CrossAdsManager::Instance())
    CrossAdsManager::Instance()->ShowBannerAds();
  if (Time::SinceLaunch() > m_TimeShow + m_TimeResetAds) ShowAds();
}

void LoadCrossAdsIcon::ShowAds() {
  // Set before the pick, so an empty list or a failed picture also waits a whole interval before
  // the next try.
  m_TimeShow = Time::SinceLaunch();
  if (const GameInfoAds* game = PickGame()) Run(LoadIconGame(*game));
}

Sequence LoadCrossAdsIcon::LoadIconGame(GameInfoAds game) {
  Asset<Texture> picture;
  co_await FetchPicture(game.m_LinkIconGame512, picture);
  if (!picture) co_return;
  // Everything changes together once the picture is there. A failed picture leaves the previous
  // game on show, and ClickAdds still opens the link that matches the icon.
  m_Gameinfo = game;
  m_IconGame->sprite = picture;
  m_txtNameGame->text = game.m_NameGame;
  m_txtDes->text = game.m_description;
  m_Ads->SetActive(true);
}

void LoadCrossAdsIcon::ClickAdds() { Device::OpenLink(m_Gameinfo.m_LinkDownload); }

}  // namespace fb
