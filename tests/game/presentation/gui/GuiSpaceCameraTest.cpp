/*
 * Wakes a GUI camera at three screen sizes and checks that converting a screen pixel to a world
 * point gives back the same x and y. Each size gets a new camera, and the original screen size is
 * restored at the end.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "presentation/gui/GuiSpaceCamera.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

/// Screen pixels and the GUI camera's world must be one space, or what flies to the HUD misses it.
TEST(GuiSpaceCamera, ScreenPixelsAreItsWorldUnitsAtEveryScreenSize) {
  TestWorld world;
  const PixelSize before = Screen::size();
  for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1920, 1080}, PixelSize{2560, 1080}}) {
    Screen::SetSize(size);
    GameObject& object = world.scene().CreateDormantObject("GUICamera");
    Camera& camera = object.AddComponent<Camera>();
    object.AddComponent<GuiSpaceCamera>();
    world.scene().Wake(object);
    world.Step();
    // The two opposite corners expose a wrong offset or scale, and the uneven point (100, 650)
    // would also expose swapped or flipped axes.
    for (const Vector3 pixel : {Vector3(0, 0, 0), Vector3(100, 650, 0),
                                Vector3(static_cast<float>(size.width), static_cast<float>(size.height), 0)}) {
      const Vector3 seen = camera.ScreenToWorldPoint(pixel);
      EXPECT_NEAR(seen.x, pixel.x, 0.01f) << size.width << "x" << size.height;
      EXPECT_NEAR(seen.y, pixel.y, 0.01f) << size.width << "x" << size.height;
    }
    world.scene().DestroyAll();
  }
  Screen::SetSize(before);
}

}  // namespace
}  // namespace dw::test
