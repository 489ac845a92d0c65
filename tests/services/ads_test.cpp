/*
 * Tests the advertisements as a player meets them: videos that pay gold, icons and banners fetched
 * from a served list, and bad lists, pictures and links. The fixture sets the list's address
 * before launch and catches links in `opened` instead of letting the device open them. The tests
 * then press buttons and judge by what is shown, the purse, the log and the requests that reached
 * the test's own server. BadAds repeats the list and picture cases for each kind of bad answer.
 */
#include <gmock/gmock.h>

#include "bake/pictures/raster.h"
#include "platform/render/texture.h"
#include "platform/widgets/image.h"
#include "services/ads/cross_ads.h"
#include "services/ads/manager_ads.h"
#include "services/ads/velmo_ads.h"
#include "services/service_test.h"
#include "ui/play/ui_pause.h"

namespace fb::test {
namespace {

using ::testing::ElementsAre;

// The drawing has no shapes in it, since the tests look only at a picture's size.
std::string Picture(int width, int height) {
  return bake::EncodePng(bake::DrawSvg(
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"/>)", width, height)));
}

class Ads : public ServiceTest {
 protected:
  // Set in the constructor, so that the opener is among the options before a test launches the
  // game.
  Ads() {
    options.device.linkOpener = [this](const std::string& link) { opened.push_back(link); };
  }

  static std::vector<GameInfoAds>& Games() { return LoadListGame::Instance()->m_listGame; }
  static CrossAdsManager& Banners() { return *CrossAdsManager::Instance(); }

  // One game of the list as JSON. The arguments go in unescaped, so they must hold no quotes, and
  // the keys must keep the spelling that the loader reads.
  static std::string Entry(const std::string& package, const std::string& icon, const std::string& banner,
                           const std::string& store = "market://details?id=kites") {
    return fmt::format(
        R"({{"packagename": "{}", "NameGame": "Kites", "Description": "Fly them", "UrlStore": "{}",
                           "UrlIcon512": "{}", "UrlBannerHozirontal": "{}", "UrlBannerVertical": "upright"}})",
        package, store, icon, banner);
  }
  void LaunchWithListAt(const std::string& address) {
    Set("LoadListGame.m_UrlGameAndroid", address);
    LaunchWith(0, 0);
  }
  // The entries are joined by the caller with commas. It returns only after at least one game has
  // been taken from the list, so a list with no usable entry fails here.
  void LaunchWithGames(const std::string& entries) {
    Set("LoadCrossAdsIcon.m_TimeResetAds", "1");
    LaunchWithListAt(web.Serve("list", R"({"Game": [)" + entries + "]}"));
    ASSERT_TRUE(Await([] { return !Games().empty(); }));
  }
  void WatchToTheEnd() {
    ASSERT_TRUE(Shows("AdScreen"));
    ASSERT_TRUE(RunUntil([] { return !Shows("AdScreen"); }));
  }

  std::vector<std::string> opened;
};

// Starts with 10 gold. The skipped video leaves it at 10, and the watched one adds 1500, making
// 1510. The visits come first because a reward handler added anew on each would pay several times
// over.
TEST_F(Ads, AFinishedVideoPaysOnceAfterManyVisitsAndASkippedOneNothing) {
  LaunchWith(10, 0);
  for (int visit = 0; visit < 3; ++visit) EnterMenu();
  Press({"WatchVideo", "SkipAd"});
  // Leaves time for a late payment to show itself before the purse is checked.
  RunSeconds(10);
  EXPECT_EQ(Gold(), 10);
  Press({"WatchVideo"});
  EXPECT_FALSE(Presses::CanReach(Find("Play")));
  WatchToTheEnd();
  EXPECT_EQ(Gold(), 1510);
  EXPECT_EQ(Reads("Wallet/Gold/Label"), "1510");
}

TEST_F(Ads, OtherPlacementsShowOnlyWhenFilledAndPayNothing) {
  LaunchWith(0, 0);
  VelmoAdsControll::Instance()->ShowAdFull();
  EXPECT_EQ(Logged(LogLevel::Info, "Interstitial ad not ready"), 1);
  // With just these two placements filled, the full-screen ad and the banner can show, while the
  // paying video still has nothing and says so.
  Set("AdsClient.filled", R"(["video", "Banner"])");
  Launch();
  EXPECT_TRUE(Shows("NoVideo"));
  VelmoAdsControll::Instance()->ShowBanner();
  EXPECT_TRUE(Shows("AdBanner"));
  VelmoAdsControll::Instance()->ShowAdFull();
  WatchToTheEnd();
  EXPECT_EQ(Gold(), 0);
}

// Of 1000 requests about 690 should fall to the interstitial, which logs a line each time as it is
// not filled. For independent draws at 0.69 the count strays by about 15, so a margin of 50 rarely
// fails by chance.
TEST_F(Ads, ThePolicySharesOutRequestsAlsoInASceneWithoutBanners) {
  LoadObjects("use: boot/persistent");
  RunFrames();
  for (int request = 0; request < 1000; ++request) ManagerAds::Instance()->ShowAdsFull();
  EXPECT_NEAR(Logged(LogLevel::Info, "Interstitial ad not ready"), 690, 50);
}

TEST_F(Ads, AServedListShowsAnIconAndABannerThatLeadToTheStore) {
  const std::string icon = web.Serve("icon", Picture(32, 32)), banner = web.Serve("banner", Picture(64, 36));
  // Four entries are served: the app's own package, one with nothing but a name, a bare number,
  // and a whole one. Only the last may remain.
  LaunchWithGames(Entry(Device::Facts().appIdentifier, icon, banner) + R"(, {"NameGame": "Half"}, 7, )" +
                  Entry("kites", icon, banner));
  EXPECT_EQ(Games().size(), 1u);
  ASSERT_TRUE(Await([] { return Shows("OtherGame"); }));
  EXPECT_EQ(Reads("OtherGame/Name"), "Kites");
  Press({"OtherGame"});

  // The first call only starts the fetch. The picture must not appear by itself when it arrives;
  // the second call shows it.
  Banners().ShowBannerAds();
  ASSERT_TRUE(Await([] { return Banners().m_ReadyShow; }));
  EXPECT_FALSE(Shows("BannerPicture"));
  Banners().ShowBannerAds();
  EXPECT_EQ(Get<Image>("BannerPicture").sprite->Width(), 64);
  Press({"BannerPicture"});
  EXPECT_FALSE(Shows("BannerPicture"));
  EXPECT_THAT(opened, ElementsAre("market://details?id=kites", "market://details?id=kites"));

  // Nothing is called before this wait, so the next banner must become ready without being asked
  // for.
  ASSERT_TRUE(Await([] { return Banners().m_ReadyShow; }));
  Banners().ShowBannerAds();
  Press({"CloseBanner"});
  EXPECT_FALSE(Shows("BannerPicture"));
  // Still the two links from pressing the icon and the banner: closing a banner opens nothing.
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(Ads, TheMenusIconIsFetchedOnceAPeriod) {
  LaunchWithListAt(
      web.Serve("list", R"({"Game": [)" + Entry("kites", web.Serve("icon", Picture(8, 8)), "") + "]}"));
  ASSERT_TRUE(Await([] { return Shows("OtherGame"); }));
  // Gives a repeated fetch time to show among the requests. The entry's banner address is empty,
  // so the list and the icon are all that may be asked for.
  RunSeconds(1);
  EXPECT_THAT(web.Requests(), ElementsAre("/list", "/icon"));
}

TEST_F(Ads, PausingALevelBringsABannerSoonerOrLater) {
  LaunchWithGames(Entry("kites", "", web.Serve("banner", Picture(64, 36))));
  Tap("Play");
  Tap("Easy");
  ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "level01"; }));
  ASSERT_TRUE(Await([] { return !Games().empty(); }));
  // The condition pauses again at every try, because a single pause need not bring a banner.
  ASSERT_TRUE(Await([] {
    World::FindFirst<UIPause>()->PauseGame();
    return Banners().m_BannerGame && Shows("BannerPicture");
  }));
  Press({"CloseBanner"});
  EXPECT_TRUE(Shows("PausePanel") && !Shows("BannerPicture"));
}

TEST_F(Ads, APictureOfTooManyPixelsIsNotShownAndALocalLinkIsNotOpened) {
  // The banner is one column wider than 2048 by 2048: 4,196,352 pixels against 4,194,304. The icon
  // is small and does show, so that pressing it tries the local link.
  LaunchWithGames(Entry("kites", web.Serve("icon", Picture(8, 8)), web.Serve("huge", Picture(2049, 2048)),
                        "file:///bin/sh"));
  Banners().ShowBannerAds();
  ASSERT_TRUE(AwaitLine(LogLevel::Warning, "No picture"));
  EXPECT_FALSE(Banners().m_ReadyShow);
  ASSERT_TRUE(Await([] { return Shows("OtherGame"); }));
  Press({"OtherGame"});
  EXPECT_EQ(Logged(LogLevel::Error, "Refused to open"), 1);
  EXPECT_TRUE(opened.empty());
}

// Covers empty text, a wrong outermost type, a missing key, a key of the wrong type, and deep
// nesting, both unclosed and closed. A parser that called itself for each bracket could run out of
// stack on the last two.
TEST_F(Ads, AListOfTheWrongShapeIsAnErrorAndStaysEmpty) {
  LaunchWith(0, 0);
  for (const std::string& list :
       {std::string(), std::string("[]"), std::string("{}"), std::string(R"({"Game": 3})"),
        std::string(R"({"Game": {"a": 1}})"), std::string(200'000, '['),
        std::string(100'000, '[') + std::string(100'000, ']')}) {
    LoadListGame::Instance()->Processjson(list);
    // Logged gives the lines since it was last asked, so each list must add exactly one error of
    // its own.
    EXPECT_EQ(Logged(LogLevel::Error), 1) << list.substr(0, 20);
    EXPECT_TRUE(Games().empty());
  }
}

TEST_F(Ads, AnAddressWithoutASchemeIsNotAskedInPlainText) {
  // The size of the literal includes its closing zero, so 8 - 1 = 7 characters are cut, leaving
  // the address without its scheme. The server must then see no request at all, which shows that
  // plain HTTP was not assumed.
  LaunchWithListAt(web.Serve("list", R"({"Game": []})").substr(std::size("http://") - 1));
  ASSERT_TRUE(AwaitLine(LogLevel::Error, "ERROR: "));
  EXPECT_TRUE(web.Requests().empty());
}

class BadAds : public Ads, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadAds, ForTheListIsAnErrorLine) {
  ShortenStalls();
  LaunchWithListAt(web.Address(GetParam()));
  ASSERT_TRUE(AwaitLine(LogLevel::Error, "ERROR: "));
  // With no game in the list there is no banner to fetch, and the call must cope with that.
  Banners().ShowBannerAds();
  EXPECT_TRUE(Games().empty());
}

TEST_P(BadAds, ForAPictureShowsNothing) {
  ShortenStalls();
  LaunchWithGames(Entry("kites", web.Address(GetParam()), web.Address(GetParam())));
  Banners().ShowBannerAds();
  int failures = 0;
  // Icon and banner fail separately and perhaps in different tries. As Logged gives only new
  // lines, they are added up until both have been reported.
  ASSERT_TRUE(Await([&] { return (failures += Logged(LogLevel::Warning, "No picture")) >= 2; }));
  EXPECT_FALSE(Banners().m_ReadyShow);
  EXPECT_FALSE(Shows("OtherGame"));
}

INSTANTIATE_TEST_SUITE_P(Answer, BadAds, kBadAnswers, NameOfAnswer);

}  // namespace
}  // namespace fb::test
