/*
 * Checks how a canvas's width-or-height match is chosen from the screen's shape when the canvas
 * wakes, and what happens without a scaler. The first test sets the screen size, wakes a prepared
 * canvas and reads the scaler back; the second reads the log.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/CanvasScaling.hpp"
#include "presentation/ResizeCanvas.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

TEST(ResizeCanvasTest, OnlyScreensWiderThanOnePointEightToOneMatchFortyPercentTowardTheHeight) {
  struct Case {
    PixelSize screen;
    float match;
  };
  const Case cases[] = {
      {{2000, 1000}, 0.4f},                        // 2.0
      {{2560, 1080}, 0.4f},                        // 21:9
      {{1920, 1080}, 0.0f},                        // 16:9, about 1.78
      {{1280, 720}, 0.0f},  {{1800, 1000}, 0.0f},  // exactly 1.8
      {{1024, 768}, 0.0f},
  };
  // The screen size is static and outlives each TestWorld, so it is put back at the end for later
  // tests.
  const PixelSize before = Screen::size();
  for (const bool withCamera : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << (withCamera ? " camera" : ""));
      TestWorld world;
      Screen::SetSize(c.screen);
      if (withCamera) world.scene().CreateObject("Main Camera").AddComponent<Camera>();
      GameObject& canvas = world.scene().CreateDormantObject("Canvas");
      auto& scaler = canvas.AddComponent<ui::CanvasScaling>();
      // A start value that no case expects, so 0.4 and 0.0 both prove that the component wrote it.
      // The canvas sleeps until scaler and value are in place.
      scaler.matchWidthOrHeight = 0.7f;
      canvas.AddComponent<ResizeCanvas>();
      world.scene().Wake(canvas);
      EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, c.match);
      world.scene().DestroyAll();
    }
  }
  Screen::SetSize(before);
}

TEST(ResizeCanvasTest, WithoutAScalerItSaysSoAndChangesNothing) {
  TestWorld world;
  LogCapture log;
  world.scene().CreateObject("Canvas").AddComponent<ResizeCanvas>();
  EXPECT_TRUE(log.Contains("has no canvas scaler"));
}

}  // namespace
}  // namespace dw::test
