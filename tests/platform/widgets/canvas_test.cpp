/*
 * Checks where widgets land on the screen and how much of them is painted. Tests load a small
 * scene, then compare a widget's rectangle in pixels or the total area of the triangles that the
 * canvases give to a batch. Coordinates start at the lower left corner with y upwards, and the
 * design size is 1280 by 720.
 */
#include "platform/widgets/canvas.h"

#include "platform/render/canvas_batch.h"
#include "platform/widgets/image.h"
#include "support/touch.h"

namespace fb {
namespace {

class CanvasTest : public test::TouchTest {
 protected:
  static Vec4 Pixels(std::string_view widget) {
    const Rect rect = Presses::ScreenRect(Find(widget));
    return glm::round(Vec4(rect.x, rect.y, rect.width, rect.height));
  }

  static float PaintedArea() {
    CanvasBatch batch;
    Canvas::PaintAll(batch);
    float area = 0;
    // The vertices come as separate triangles, three at a time, and half the cross product of two
    // sides is a triangle's area. Overlapping triangles count twice, so a double painting would
    // show as too large an area.
    for (auto rest = batch.Vertices(); !rest.empty(); rest = rest.subspan(3)) {
      const Vec2 a = rest[1].position - rest[0].position, b = rest[2].position - rest[0].position;
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
  }
};

TEST_F(CanvasTest, AnchoredWidgetKeepsItsCornerOnEveryScreen) {
  // The scale is the smaller of width / 1280 and height / 720. At 2400 x 1080 that is 1.5: the
  // widget is 300 x 150, its margin 30, and so its x is 2400 - 30 - 300 = 2070.
  const std::pair<IVec2, Vec4> cases[] = {{{1280, 720}, {1060, 600, 200, 100}},
                                          {{2400, 1080}, {2070, 900, 300, 150}},
                                          {{640, 480}, {530, 420, 100, 50}}};
  for (const auto& [screen, pixels] : cases) {
    options.device.screenSize = screen;
    Relaunch();
    LoadObjects("S: {Canvas: , children: {W: {Widget: {anchor: TopRight, offset: -20, size: [200, 100]}}}}");
    EXPECT_EQ(Pixels("W"), pixels);
  }
}

// At 640 x 480 a design unit is half a pixel.
TEST_F(CanvasTest, AControlGrowsToItsCanvassLeastShareOfTheScreensHeight) {
  // A tenth of 480 pixels is 48. A size of [120, 30] is drawn as 60 x 15 and grows only in height,
  // to 60 x 48; [120, 120] is already above the least and stays.
  const std::tuple<const char*, const char*, Vec2> cases[] = {
      {"{}", "40", {20, 20}},
      {"{leastControlShare: 0.1}", "40", {48, 48}},
      {"{leastControlShare: 0.1}", "[120, 30]", {60, 48}},
      {"{leastControlShare: 0.1}", "[120, 120]", {60, 60}},
  };
  options.device.screenSize = {640, 480};
  for (const auto& [canvas, size, pixels] : cases) {
    Relaunch();
    LoadObjects(
        fmt::format("S: {{Canvas: {}, children: {{B: {{Widget: {{size: {}}}, Button: }}}}}}", canvas, size));
    const Vec4 drawn = Pixels("B");
    EXPECT_EQ(Vec2(drawn.z, drawn.w), pixels) << canvas << " " << size;
  }
}

TEST_F(CanvasTest, ColumnClosesUpOverInactiveChildrenAndObjectsMoveOnTop) {
  LoadObjects(R"(
S:
  Canvas:
  Layout: {flow: Column, gap: 10, align: TopLeft}
  children:
    A: {Widget: {size: [100, 50]}}
    B: {Widget: {size: [100, 50]}, active: false}
    C: {Widget: {size: [100, 50]}, at: [5, 0, 0], scale: [2, 1, 1]}
)");
  // A takes the top 50 pixels and the gap 10, so C spans 610 to 660 with no room left for B. Moved
  // by 5, its centre is at x 55, and doubled about that centre it starts at 55 - 100 = -45.
  EXPECT_EQ(Pixels("C"), Vec4(-45, 610, 200, 50));
}

TEST_F(CanvasTest, CanvasInTheWorldFollowsTheCameraAndStopsNoFinger) {
  LoadObjects(R"(
Eye: {Camera: {fieldOfView: 90}}
Bar: {at: [0, 1, 3.6], Canvas: {world: true, size: [200, 20]}, Image: {blocks: true}}
)");
  // With a field of view of 90 degrees, 3.6 metres away half the screen's height shows 3.6 metres,
  // or 100 pixels a metre. One metre up puts the centre at 360 + 100 = 460.
  EXPECT_EQ(Pixels("Bar"), Vec4(540, 450, 200, 20));
  EXPECT_FALSE(Presses::IsCovered(MiddleOf("Bar")));
  Find("Eye").Rotate({0, 180, 0});
  EXPECT_EQ(PaintedArea(), 0);
}

TEST_F(CanvasTest, FillAmountIsTheShareThatIsPainted) {
  LoadObjects("S: {Canvas: , children: {W: {Widget: {size: [200, 100]}, Image: {slice: 20}}}}");
  Image& image = Get<Image>("W");
  for (const Fill fill : {Fill::Rightward, Fill::Downward, Fill::Clockwise, Fill::CounterClockwise}) {
    // The full image covers 20000 square pixels, so 0.25 paints 5000 and 0.625 paints 12500. The
    // other amounts lie outside the range or are no number, and must still give a finite area.
    for (const float amount : {-1.0f, 0.25f, 0.625f, 2.0f, NAN}) {
      image.fill = fill;
      image.fillAmount = amount;
      EXPECT_NEAR(PaintedArea(), 20000 * Clamp01(amount), 1) << EnumName(fill) << amount;
    }
  }
}

}  // namespace
}  // namespace fb
