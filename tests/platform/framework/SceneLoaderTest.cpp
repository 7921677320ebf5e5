/*
 * Runs small scene files from a temporary folder through the scene loader and watches which scene
 * opens. In direct mode the loader changes the scene itself; in the other mode it passes the
 * request to a handler, which the fixture replaces with one that only records. The last test goes
 * without that fixture and follows a request into the loading scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/framework/LoadingSceneManager.hpp"
#include "platform/framework/SceneLoader.hpp"
#include "platform/framework/SceneLoading.hpp"
#include "platform/scene/SceneManager.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

class SceneLoaderTest : public ::testing::Test {
 protected:
  // The loading manager's state is shared between tests, so it is reset before each one and again
  // afterwards. Every scene but Start is written here.
  SceneLoaderTest() {
    Services::Get<ComponentRegistry>().Register<SceneLoader>();
    LoadingSceneManager::ResetSharedState();
    data.Write("scenes/Menu.json", R"({"objects": [{"name": "Menu"}]})");
    data.Write("scenes/LoadingScreen.json", R"({"objects": [{"name": "Loading"}]})");
    // Records a request as name and index, such as "Menu@-1", and opens nothing.
    SetLoadingSceneHandler(
        [this](const std::string& scene, int index) { requests.push_back(scene + "@" + std::to_string(index)); });
  }
  ~SceneLoaderTest() override {
    // The handler holds a pointer to this fixture and has to be removed before the fixture's
    // members go.
    SetLoadingSceneHandler({});
    LoadingSceneManager::ResetSharedState();
  }
  // Must be called before Start is loaded. The fields are a JSON object placed as they are in the
  // scene text, and the closing brackets end the component, its list, the object, its list and the
  // file.
  void WriteLoader(const std::string& fields) {
    data.Write(
        "scenes/Start.json",
        R"({"objects": [{"name": "Start", "components": [{"type": "SceneLoader", "fields": )" + fields + "}]}]}");
  }

  // Order matters: resources reads from the folder and scenes works on the world's engine, so both
  // come after what they use.
  TestWorld world;
  TempFolder data;
  Resources resources{data.path()};
  SceneManager scenes{world.engine(), BuildList({"Start", "Menu", "LoadingScreen"})};
  std::vector<std::string> requests;
};

TEST_F(SceneLoaderTest, DirectModeOpensTheSceneAsSoonAsItIsEnabled) {
  WriteLoader(R"({"SceneName": "Menu", "LoadingSceneMode": "Direct"})");
  ASSERT_TRUE(scenes.LoadSceneImmediately("Start"));
  world.Step();
  EXPECT_EQ(world.scene().name(), "Menu");
  EXPECT_TRUE(requests.empty());
}

TEST_F(SceneLoaderTest, LoadingSceneModeAsksTheLoadingScreenByName) {
  // Data files may give the mode by its number, as the start-up scene's designers know it.
  WriteLoader(R"({"SceneName": "Menu", "LoadingSceneMode": 1})");
  ASSERT_TRUE(scenes.LoadSceneImmediately("Start"));
  // The request arrives while Start is being loaded, before any frame has run.
  EXPECT_EQ(requests, (std::vector<std::string>{"Menu@-1"}));
  world.Step();
  // Start stays open because the recording handler does not act on the request.
  EXPECT_EQ(world.scene().name(), "Start");
}

TEST_F(SceneLoaderTest, AnUnknownModeOrAMissingSceneNameIsLoggedAndOpensNothing) {
  LogCapture log;
  // Both faults are in one file, and each must get its own log line.
  WriteLoader(R"({"SceneName": "", "LoadingSceneMode": 7})");
  ASSERT_TRUE(scenes.LoadSceneImmediately("Start"));
  world.Step(2);
  EXPECT_EQ(world.scene().name(), "Start");
  EXPECT_TRUE(log.Contains("LoadingSceneMode"));
  EXPECT_TRUE(log.Contains("names no scene to open"));
  EXPECT_TRUE(requests.empty());
}

TEST(LoadingSceneManagerTest, ARequestStoresItsTargetAndOpensTheLoadingScene) {
  TestWorld world;
  TempFolder data;
  // Menu needs no file, as it is only remembered as the target and never opened here.
  data.Write("scenes/LoadingScreen.json", R"({"objects": [{"name": "Loading"}]})");
  Resources resources{data.path()};
  SceneManager scenes{world.engine(), BuildList({"Menu", "LoadingScreen"})};
  LoadingSceneManager::ResetSharedState();
  LoadingSceneManager::LoadSceneAsync("Menu");
  EXPECT_EQ(LoadingSceneManager::sceneToLoad(), "Menu");
  world.Step();
  EXPECT_EQ(world.scene().name(), "LoadingScreen");
  LoadingSceneManager::ResetSharedState();
  EXPECT_EQ(LoadingSceneManager::sceneToLoad(), "");
  // The reset empties the target, but the loading scene's name reads as its default and not as
  // empty.
  EXPECT_EQ(LoadingSceneManager::loadingSceneName(), "LoadingScreen");
}

}  // namespace
}  // namespace dw::test
