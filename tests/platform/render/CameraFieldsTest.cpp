/*
 * Checks how a Camera component's fields travel between scene JSON and the live object. CameraNode
 * wraps a fields literal in a one-object node, Prefab::Build turns that into a Camera, and
 * ObjectTreeWriter turns the object back into JSON for comparison. A LogCapture made before the
 * build shows whether loading complained.
 */
#include <gtest/gtest.h>

#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/ObjectTreeWriter.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/render/Camera.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// The argument is pasted in unquoted, so it must be a complete JSON object with its own braces;
// the closing text then ends the component, the array and the node.
Json CameraNode(const char* fields) {
  return Json::parse(std::string(R"({"name": "Level Camera", "components": [{"type": "Camera", "fields": )") + fields +
                     "}]}");
}

TEST(CameraFields, ASceneFileSetsTheCameraAndGetsItBack) {
  ComponentRegistry components;
  components.Register<Camera>();
  LogCapture log;
  const char* fields =
      R"({"orthographicSize": 6.5, "backgroundColor": [0.25, 0.5, 0.75, 1.0], "clearFlags": "Nothing", "depth": -1.0,
          "cullingMask": 5})";
  std::unique_ptr<Prefab> prefab = Prefab::Build("scenes/Level.json", CameraNode(fields));
  const Camera* camera = prefab->root().GetComponent<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 6.5f);
  EXPECT_FLOAT_EQ(camera->backgroundColor.b, 0.75f);
  EXPECT_EQ(camera->clearFlags, CameraClear::Nothing);
  EXPECT_FLOAT_EQ(camera->depth, -1.0f);
  EXPECT_EQ(camera->cullingMask, 5u);
  // Compares parsed values rather than text, so the line break inside the literal does not matter,
  // while a field lost or added on the way would fail.
  EXPECT_EQ(ObjectTreeWriter::WritePrefab(prefab->root())["components"][0]["fields"], Json::parse(fields));
  EXPECT_TRUE(log.lines().empty());
}

TEST(CameraFields, AnUnknownClearModeIsLoggedAndKeepsClearingWithTheColour) {
  ComponentRegistry components;
  components.Register<Camera>();
  LogCapture log;
  std::unique_ptr<Prefab> prefab = Prefab::Build("scenes/Level.json", CameraNode(R"({"clearFlags": "Skybox"})"));
  EXPECT_EQ(prefab->root().GetComponent<Camera>()->clearFlags, CameraClear::SolidColor);
  EXPECT_TRUE(log.Contains("scenes/Level.json: object 'Level Camera' Camera.clearFlags: 'Skybox' is not one of"));
}

}  // namespace
}  // namespace dw::test
