/*
 * Checks the camera's conversions between world, screen and viewport, and which camera counts as
 * the main one. The conversions depend on the camera's position, its orthographic size and the
 * global screen size, which the fixture sets before each test and restores afterwards because
 * tests change it.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

void ExpectPoint(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize({1280, 720}); }
  void TearDown() override { Screen::SetSize({1280, 720}); }
  // The size is half the height of the view in world units, so 5 shows 10 units from bottom to
  // top.
  Camera& MakeCamera(const char* name, Vector3 position, float size) {
    GameObject& object = world.scene().CreateObject(name);
    object.transform().SetPosition(position);
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographicSize = size;
    return camera;
  }
  TestWorld world;
};

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
  Camera& camera = MakeCamera("Level Camera", {10.0f, 2.0f, -10.0f}, 5.0f);
  EXPECT_NEAR(camera.aspect(), 16.0f / 9.0f, 1e-5f);
  EXPECT_NEAR(camera.pixelsPerUnit(), 72.0f, 1e-4f);
  // The camera's own point is the middle of the screen; screen y grows upwards from the bottom.
  ExpectPoint(camera.WorldToScreenPoint({10.0f, 2.0f, 0.0f}), {640.0f, 360.0f, 10.0f});
  // 720 pixels over 10 units make 72 per unit: one unit right is 640 + 72 = 712, five up is 360 +
  // 360 = 720. The third value is the distance from the camera, 0 - (-10) = 10.
  ExpectPoint(camera.WorldToScreenPoint({11.0f, 7.0f, 0.0f}), {712.0f, 720.0f, 10.0f});
  ExpectPoint(camera.WorldToViewportPoint({10.0f, -3.0f, 0.0f}), {0.5f, 0.0f, 10.0f});
  const Vector3 point{13.5f, -1.25f, 0.0f};
  ExpectPoint(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(point)), point);
  ExpectPoint(camera.ViewportToWorldPoint({1.0f, 1.0f, 10.0f}), {10.0f + 5.0f * 16.0f / 9.0f, 7.0f, 0.0f});

  // The view's size follows the screen.
  Screen::SetSize({1000, 1000});
  EXPECT_NEAR(camera.aspect(), 1.0f, 1e-6f);
  // Now 1000 pixels cover 10 units, so five units right of the centre is 500 + 5 * 100 = 1000.
  ExpectPoint(camera.WorldToScreenPoint({15.0f, 2.0f, 0.0f}), {1000.0f, 500.0f, 10.0f});
}

TEST_F(CameraTest, AWorldPointReachesTheGuiCameraThroughTheScreen) {
  Camera& level = MakeCamera("Level Camera", {40.0f, 3.0f, -10.0f}, 6.0f);
  Camera& gui = MakeCamera("GUI Camera", {0.0f, 0.0f, -10.0f}, 3.6f);
  // A coin two units right of and one unit above the level camera's centre...
  const Vector3 screen = level.WorldToScreenPoint({42.0f, 4.0f, 0.0f});
  // The level camera has 60 pixels per unit and the GUI camera 100, so 2 units become 120 pixels
  // and then 1.2 units. A distance of 0 puts the result on the GUI camera's own plane, z = -10.
  const Vector3 inGui = gui.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  // ...sits at the same place on screen, in the GUI camera's smaller units.
  ExpectPoint(inGui, {2.0f * 3.6f / 6.0f, 1.0f * 3.6f / 6.0f, -10.0f});
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndDisabledCamerasLeave) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& gui = MakeCamera("GUI Camera", {}, 5.0f);
  // With no tagged camera, an enabled one without the tag stands in.
  EXPECT_EQ(Camera::main(), &gui);
  Camera& level = MakeCamera("Level Camera", {}, 5.0f);
  // The tag is set after the camera was added, so the lookup must heed the current tag.
  level.gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), &level);
  level.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &gui);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
  gui.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace dw::test
