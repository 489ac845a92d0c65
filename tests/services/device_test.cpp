/*
 * Tests the game's dealings with what lies outside it: the location service, the analytics
 * address, and the graphics vendor and exit request of the device. Answers come from the fixture's
 * web server, and results are read from the callback, the log, the requests or the current scene.
 */
#include <gmock/gmock.h>

#include "services/location.h"
#include "services/service_test.h"

namespace fb::test {
namespace {

using Devices = ServiceTest;

// The numbers 35.5 and 100 must arrive as text, while null and an array become empty fields, hence
// the two bare bars at the end. The server answers at "geo/json" but the call is given "geo", so
// GetLocation adds the last part itself.
TEST_F(Devices, TheLocationTakesNumbersAsTextAndGarbageAsNothing) {
  web.Serve("geo/json", R"({"country": "Japan", "lat": 35.5, "zip": 100, "city": null, "org": [1]})");
  LoadObjects("Asker: {Location: }");
  std::optional<Location::LocationData> place;
  Location::GetLocation(Get<Location>("Asker"), web.Address("geo"),
                        [&](const auto* data, bool) { place = *data; });
  ASSERT_TRUE(Await([&] { return place.has_value(); }));
  EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}", place->country, place->lat, place->zip, place->city, place->org),
            "Japan|35.5|100||");
  // Text that is no JSON, no text at all, and JSON that is not an object must each give empty data
  // instead of failing.
  for (const char* answer : {"<html>", "", "[1]", "3"})
    EXPECT_EQ(Location::LocationData::FromJson(answer).country, "");
}

TEST_F(Devices, AnUnreachableLocationServiceIsReported) {
  Set("ManagerAds.locationAddress", web.Address("refused"));
  Launch();
  ASSERT_TRUE(AwaitLine(LogLevel::Error, "You must be connected to internet"));
  EXPECT_EQ(Logged(LogLevel::Warning, "Error While Sending: "), 1);
}

TEST_F(Devices, AScreenViewIsSentWithTheScenesName) {
  Set("AnalyticsClient.address", web.Serve("hit", ""));
  Relaunch();
  LoadScene("Splash");
  ASSERT_TRUE(Await([&] { return !web.Requests().empty(); }));
  EXPECT_EQ(web.Requests()[0], "/hit?hit=screenview&app=games.fiveblades.app&screen=Splash");
}

TEST_F(Devices, TheGateLetsOneVendorThrough) {
  LoadObjects("use: boot/persistent");
  // Set before the gate's scene is loaded, so that the gate finds this vendor when it looks.
  Device::Facts().graphicsVendor = "NVIDIA Corporation";
  LoadScene("VendorGate");
  RunFrames(2);
  EXPECT_EQ(Scenes::CurrentName(), "MainMenu");
}

TEST_F(Devices, TheGateTurnsOthersAwayAfterTwoSeconds) {
  LoadScene("VendorGate");
  // 1.9 seconds and then 0.2 more bracket the two-second limit: no exit is asked for at 1.9, and
  // it must be by 2.1.
  RunSeconds(1.9f);
  EXPECT_TRUE(Shows("Message") && Shows("Glow"));
  // The count is taken now but the line was logged earlier, so this holds only while the scene
  // neither gains nor loses objects in between.
  EXPECT_EQ(Logged(LogLevel::Info, fmt::format("number of objects {}", World::AllObjects().size())), 1);
  EXPECT_EQ(Logged(LogLevel::Info, "splash/seal"), 1);
  EXPECT_EQ(Device::RequestedExit(), ExitRequest::None);
  RunSeconds(0.2f);
  EXPECT_EQ(Device::RequestedExit(), ExitRequest::Quit);
}

}  // namespace
}  // namespace fb::test
