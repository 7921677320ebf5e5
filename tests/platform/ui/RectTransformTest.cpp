#include <gtest/gtest.h>

#include <cmath>

#include "UiWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/GuiCamera.hpp"

namespace dw::test {
namespace {

void ExpectRect(const ui::Rect& actual, const ui::Rect& expected, const std::string& where) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << where;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << where;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << where;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << where;
}

ui::Rect CornersRect(const ui::RectTransform& rt) {
  Vector3 c[4];
  rt.WorldCorners(c);
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// The canvas is 640 x 360 at one pixel per unit; the parent is 400 x 200 in its middle, so its screen rectangle is
// (120, 80) to (520, 280).
TEST(RectTransform, AnchorsPivotSizeAndPositionPlaceTheRectangleOnScreen) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    ui::Rect screen;
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {280, 175, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {80, 40}, {435, 235, 80, 40}},
      {"stretched and inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {130, 100, 380, 160}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 30}, {120, 88, 400, 30}},
      {"pivot at lower left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {60, 60}, {320, 180, 60, 60}},
  };
  for (const Case& c : cases) {
    UiWorld w;
    GameObject& parent = w.Element("Parent", {0, 0}, {400, 200});
    GameObject& child = w.Element(c.name, {0, 0}, {10, 10}, &parent);
    auto& rt = *child.GetComponent<ui::RectTransform>();
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.size);
    rt.SetAnchoredPosition(c.position);
    ExpectRect(CornersRect(rt), c.screen, std::string(c.name) + ", at once");
    w.Step();
    ExpectRect(rt.screenBounds(), c.screen, std::string(c.name) + ", after the layout pass");
  }
}

TEST(RectTransform, OffsetsDirectTransformMovesAndParentResizesStayConsistent) {
  UiWorld w;
  GameObject& parent = w.Element("Parent", {0, 0}, {400, 200});
  GameObject& panel = w.Element("Panel", {0, 0}, {10, 10}, &parent);
  auto& rt = *panel.GetComponent<ui::RectTransform>();
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetOffsetMin({10, 20});
  rt.SetOffsetMax({-30, -40});
  EXPECT_EQ(rt.offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(rt.offsetMax(), (Vector2{-30, -40}));
  ExpectRect(CornersRect(rt), {130, 100, 360, 140}, "offsets");

  // A list moved through its transform, as sliding menus do, keeps the place it was moved to.
  GameObject& corner = w.Element("Corner", {0, 0}, {20, 20}, &parent);
  auto& crt = *corner.GetComponent<ui::RectTransform>();
  crt.SetAnchors({1, 1}, {1, 1});
  crt.SetAnchoredPosition({-10, -10});
  corner.transform().SetLocalPosition({100, 50, 0});
  EXPECT_EQ(crt.anchoredPosition(), (Vector2{-100, -50}));
  w.Step(2);
  EXPECT_EQ(corner.transform().localPosition(), (Vector3{100, 50, 0}));

  // Growing the parent carries the corner-anchored child along with its corner.
  parent.GetComponent<ui::RectTransform>()->SetSizeDelta({600, 300});
  w.Step();
  EXPECT_EQ(crt.anchoredPosition(), (Vector2{-100, -50}));
  EXPECT_EQ(corner.transform().localPosition(), (Vector3{200, 100, 0}));
  ExpectRect(crt.screenBounds(), {510, 270, 20, 20}, "carried by the corner");
}

TEST(CanvasScaling, MatchesWidthOrHeightAndUiWorldPositionsAreScreenPixels) {
  struct Case {
    PixelSize screen;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{1920, 1080}, 0.0f, 1.0f},
      {{1280, 720}, 0.0f, 2.0f / 3.0f},
      {{1280, 720}, 1.0f, 2.0f / 3.0f},
      {{2560, 1080}, 0.0f, 4.0f / 3.0f},
      {{2560, 1080}, 1.0f, 1.0f},
      {{2560, 1080}, 0.5f, 1.1547f},
      // A very wide screen with the wide-screen setting of 0.4: twice the width, the same height, 2 ^ 0.6.
      {{3840, 1080}, 0.4f, 1.5157f},
  };
  for (const Case& c : cases) {
    UiWorld w(c.screen);
    auto& scaler = w.canvas->gameObject().AddComponent<ui::CanvasScaling>();
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(w.canvas->ScaleFactor(), c.scale, 1e-3f) << c.screen.width << "x" << c.screen.height << " " << c.match;
    const ui::Rect size = w.canvas->rootRect();
    EXPECT_NEAR(size.width * c.scale, static_cast<float>(c.screen.width), 0.1f);

    // An element pinned to the top-left corner sits at the screen's top-left pixel.
    GameObject& badge = w.Element("Badge", {0, 0}, {50, 50});
    auto& rt = *badge.GetComponent<ui::RectTransform>();
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetAnchoredPosition({0, 0});
    w.Step();
    EXPECT_NEAR(badge.transform().position().x, 0.0f, 0.01f);
    EXPECT_NEAR(badge.transform().position().y, static_cast<float>(c.screen.height), 0.01f);
  }
}

TEST(GuiCamera, TurnsWorldPointsIntoUiPointsWhereHudElementsSit) {
  UiWorld w({640, 360});
  auto& scaler = w.canvas->gameObject().AddComponent<ui::CanvasScaling>();  // 1920 x 1080 reference: a third
  auto& gui = w.canvas->gameObject().AddComponent<ui::GuiCamera>();
  GameObject& eye = w.scene().CreateObject("Main Camera");
  eye.transform().SetPosition({0, 0, -10});
  auto& camera = eye.AddComponent<Camera>();
  camera.orthographicSize = 5.0f;  // 36 pixels per unit
  w.Step();
  EXPECT_NEAR(scaler.ScaleFactorFor({640, 360}), 1.0f / 3.0f, 1e-4f);

  const Vector3 ui = gui.WorldToUiPoint(camera, {2, 1, 0});
  EXPECT_NEAR(ui.x, 320.0f + 72.0f, 0.01f);
  EXPECT_NEAR(ui.y, 180.0f + 36.0f, 0.01f);
  EXPECT_EQ(ui.z, 0.0f);
  const Vector2 canvasPoint = gui.ScreenToCanvasPoint(ui.xy());
  EXPECT_NEAR(canvasPoint.x, 216.0f, 0.01f);
  EXPECT_NEAR(canvasPoint.y, 108.0f, 0.01f);

  // A HUD element at that canvas point is where a reward icon flying in UI space would land, also when the canvas
  // is kept under a manager object somewhere in the world.
  GameObject& slot = w.Element("Slot", canvasPoint, {30, 30});
  EXPECT_NEAR(slot.transform().position().x, ui.x, 0.01f);
  EXPECT_NEAR(slot.transform().position().y, ui.y, 0.01f);
  GameObject& manager = w.scene().CreateObject("GUI Manager");
  manager.transform().SetPosition({-7, 3, 0});
  manager.transform().SetLocalScale({2, 2, 1});
  w.canvas->transform().SetParent(&manager.transform());
  w.Step();
  EXPECT_NEAR(slot.transform().position().x, ui.x, 0.01f);
  EXPECT_NEAR(slot.transform().position().y, ui.y, 0.01f);
}

}  // namespace
}  // namespace dw::test
