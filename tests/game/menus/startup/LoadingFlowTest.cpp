/*
 * Follows scene requests through the loading screen to their target, in a world whose scenes are
 * small files. A request stores the target and opens the loading scene, whose manager loads the
 * target and then either opens it at once, as for the menu, or waits for a touch, as for a level.
 * The shared loadOneTime flag acts as a lock: false while a request is under way, true again once
 * it has ended. Tests advance frame by frame and read the manager only while the loading scene is
 * current.
 */
#include <gtest/gtest.h>

#include "LoadingWorld.hpp"
#include "platform/engine/Time.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

class LoadingFlowTest : public ::testing::Test, public LoadingWorld {};

TEST_F(LoadingFlowTest, TheMenuOpensThroughThePlainDisplayWithoutWaitingForATouch) {
  LoadThroughLoadingScene("Menu", -1);
  EXPECT_FALSE(DWLoadingSceneManager::loadOneTime());
  ASSERT_TRUE(StepUntilScene("LoadingScreen", 2));
  world.Step();  // the loading scene starts
  ASSERT_NE(manager(), nullptr);
  EXPECT_TRUE(manager()->basicLoading);
  EXPECT_FLOAT_EQ(group("Canvas/Basic")->alpha, 1.0f);
  EXPECT_FLOAT_EQ(group("Canvas/Tuto")->alpha, 0.0f);
  EXPECT_TRUE(StepUntilScene("Menu", 10));
  EXPECT_TRUE(DWLoadingSceneManager::loadOneTime());
}

// The lock keeps the second request from opening the loading scene again, but its target still
// replaces the first one, so the Lake is never reached.
TEST_F(LoadingFlowTest, TwoQuickRequestsOpenTheLoadingSceneOnceAndTheSecondTarget) {
  DWLoadingSceneManager::LoadSceneAsync("LevelLake", -1);
  DWLoadingSceneManager::LoadSceneAsync("Menu", -1);
  ASSERT_TRUE(StepUntilScene("Menu", 20));
  EXPECT_EQ(loadingScenesOpened(), 1);
}

TEST_F(LoadingFlowTest, ALevelWaitsForTheMainActionOnceLoaded) {
  DWLoadingSceneManager::LoadSceneAsync("LevelCity", -1);
  ASSERT_TRUE(StepUntilScene("LoadingScreen", 2));
  // Far more frames than this small scene needs to load, so still being on the loading screen
  // afterwards means that it waits for the player.
  world.Step(30);
  ASSERT_NE(manager(), nullptr);
  EXPECT_FALSE(manager()->basicLoading);
  EXPECT_TRUE(manager()->waitForTouch);
  EXPECT_FLOAT_EQ(manager()->LoadingPercentage, 1.0f);
  EXPECT_FLOAT_EQ(group("Canvas/Basic")->alpha, 0.0f);
  EXPECT_FLOAT_EQ(group("Canvas/Tuto")->alpha, 1.0f);
  EXPECT_FALSE(DWLoadingSceneManager::loadOneTime());

  input.TapMainAction();
  EXPECT_TRUE(StepUntilScene("LevelCity", 3));
  EXPECT_TRUE(DWLoadingSceneManager::loadOneTime());
}

// The counter is set to 0 after the step in which the progress reaches 1, and raised before the
// next step. That step opens the level and ends the loop at 1. Had the level opened in the very
// frame it finished loading, the counter would have stayed at -1.
TEST_F(LoadingFlowTest, HoldingTheMainActionThroughTheLoadOpensTheLevelOneFrameAfterItIsLoaded) {
  input.PressMainAction();
  DWLoadingSceneManager::LoadSceneAsync("LevelCity", -1);
  ASSERT_TRUE(StepUntilScene("LoadingScreen", 2));
  int framesSinceLoaded = -1;
  for (int i = 0; i < 20 && world.scene().name() == "LoadingScreen"; ++i) {
    if (framesSinceLoaded >= 0) ++framesSinceLoaded;
    world.Step();
    if (framesSinceLoaded < 0 && manager() && manager()->LoadingPercentage >= 1.0f) framesSinceLoaded = 0;
  }
  EXPECT_EQ(world.scene().name(), "LevelCity");
  EXPECT_EQ(framesSinceLoaded, 1);
}

TEST_F(LoadingFlowTest, TheFullScreenButtonCountsOnlyOnceLoadingIsDone) {
  DWLoadingSceneManager::LoadSceneAsync("LevelLake", -1);
  ASSERT_TRUE(StepUntilScene("LoadingScreen", 2));
  // Touched in the loading scene's first frame, before the level is loaded: too early.
  world.Step();
  ASSERT_NE(manager(), nullptr);
  ASSERT_FALSE(manager()->waitForTouch);
  world.scene().Find("Loading")->CallMessage("ScreenTouched");
  EXPECT_FALSE(manager()->ScreenTouch);
  // An early touch is dropped, not kept for later: after 30 more frames the level is loaded but
  // the loading screen is still there, until the second touch.
  world.Step(30);
  EXPECT_EQ(world.scene().name(), "LoadingScreen");

  world.scene().Find("Loading")->CallMessage("ScreenTouched");
  EXPECT_TRUE(StepUntilScene("LevelLake", 3));
}

TEST_F(LoadingFlowTest, ALevelWithoutATutorialPageShowsNoPageAndStillContinues) {
  DWLoadingSceneManager::LoadSceneAsync("LevelLake", -1);
  ASSERT_TRUE(StepUntilScene("LoadingScreen", 2));
  world.Step(30);
  auto* display = world.scene().Find("Canvas/Tuto")->GetComponent<TutoLoading>();
  EXPECT_FALSE(display->loaded);
  EXPECT_FALSE(display->StartText->activeFlag());
  input.TapMainAction();
  EXPECT_TRUE(StepUntilScene("LevelLake", 3));
}

TEST_F(LoadingFlowTest, TheEndlessSceneShowsThePageOfItsLevel) {
  DWLoadingSceneManager::LoadSceneAsync("LevelCityEndless", -1);
  ASSERT_TRUE(StepUntilScene("LoadingScreen", 2));
  world.Step();
  ASSERT_NE(manager(), nullptr);
  // The page list knows only "LevelCity", so the ending "Endless" has to be taken off before the
  // page is looked up.
  EXPECT_EQ(manager()->levelName, "LevelCity");
  auto* display = world.scene().Find("Canvas/Tuto")->GetComponent<TutoLoading>();
  ASSERT_TRUE(display->loaded);
  ASSERT_TRUE(display->tuto);
  EXPECT_EQ(display->tuto->name, "TutoCity(Clone)");
  // The page goes between the backdrop and title and the prompt.
  EXPECT_EQ(world.scene().Find("Canvas/Tuto")->transform().GetChild(2), &display->tuto->transform());
  ASSERT_TRUE(display->redLine);
  EXPECT_EQ(display->redLine->gameObject().name, "RedLine");
  input.TapMainAction();
  world.Step(30);
  EXPECT_EQ(world.scene().name(), "LevelCityEndless");
}

TEST_F(LoadingFlowTest, ABuildIndexIsUsedOnceAndThenNamesCountAgain) {
  // Build index 3 is the City; the stored name only chooses the display.
  DWLoadingSceneManager::LoadSceneAsync("Menu", 3);
  EXPECT_EQ(DWLoadingSceneManager::indexSceneToLoad(), 3);
  ASSERT_TRUE(StepUntilScene("LevelCity", 10));
  // The index must fall back to -1 once used; otherwise it would win over the name in the next
  // request and lead to the City again.
  EXPECT_EQ(DWLoadingSceneManager::indexSceneToLoad(), -1);
  DWLoadingSceneManager::LoadSceneAsync("Menu", -1);
  EXPECT_TRUE(StepUntilScene("Menu", 10));
}

TEST_F(LoadingFlowTest, AStoppedRunIsUnpausedOnTheWay) {
  // With a time scale of 0 the loading must still move on, so it cannot depend on scaled time.
  Time::SetTimeScale(0.0f);
  DWLoadingSceneManager::LoadSceneAsync("Menu", -1);
  ASSERT_TRUE(StepUntilScene("Menu", 10));
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(LoadingFlowTest, ASceneThatCannotBeOpenedLeadsBackToTheMenuWithALogLine) {
  LogCapture log;
  // Overwrites the valid scene file before the request, so that the loading scene itself opens and
  // the failure comes at the target.
  data.Write("scenes/LevelLake.json", "{ not json");
  DWLoadingSceneManager::LoadSceneAsync("LevelLake", -1);
  ASSERT_TRUE(StepUntilScene("Menu", 20));
  EXPECT_TRUE(log.Contains("'LevelLake' cannot be opened"));
  EXPECT_TRUE(DWLoadingSceneManager::loadOneTime());
}

// With the menu itself broken there is no scene left to fall back to. That the lock was freed
// shows in the second request, which raises the number of loading scenes opened from 1 to 2.
TEST_F(LoadingFlowTest, AMenuThatCannotBeOpenedStaysOnTheLoadingScreenButFreesTheLock) {
  LogCapture log;
  data.Write("scenes/Menu.json", "{ not json");
  DWLoadingSceneManager::LoadSceneAsync("Menu", -1);
  world.Step(20);
  EXPECT_EQ(world.scene().name(), "LoadingScreen");
  EXPECT_TRUE(log.Contains("'Menu' cannot be opened"));
  EXPECT_EQ(loadingScenesOpened(), 1);
  // The player (or the game) can still go somewhere else.
  DWLoadingSceneManager::LoadSceneAsync("LevelLake", -1);
  ASSERT_TRUE(StepUntilWaitingForTouch());
  EXPECT_EQ(loadingScenesOpened(), 2);
  input.TapMainAction();
  EXPECT_TRUE(StepUntilScene("LevelLake", 3));
}

TEST_F(LoadingFlowTest, WithoutALoadingSceneNameRequestsOnlyStoreTheTarget) {
  LoadingSceneManager::SetLoadingSceneName("");
  DWLoadingSceneManager::LoadSceneAsync("Menu", -1);
  // Gives a loading scene time to open, so that the count of 0 below means something.
  world.Step(5);
  EXPECT_EQ(LoadingSceneManager::sceneToLoad(), "Menu");
  EXPECT_EQ(loadingScenesOpened(), 0);
  EXPECT_TRUE(DWLoadingSceneManager::loadOneTime());
}

// This overload names the loading scene in the call. Unlike the plain request, it leaves
// loadOneTime true straight afterwards.
TEST_F(LoadingFlowTest, AnExplicitLoadingSceneLeavesTheLockAlone) {
  DWLoadingSceneManager::LoadSceneAsync("Menu", "LoadingScreen", -1);
  EXPECT_TRUE(DWLoadingSceneManager::loadOneTime());
  EXPECT_TRUE(StepUntilScene("Menu", 10));
}

// Only one "Endless" at the very end is removed: a doubled ending loses its last part, and one in
// the middle of the name stays.
TEST_F(LoadingFlowTest, ALevelSceneNameWithoutEndlessIsItsOwnLevel) {
  EXPECT_EQ(DWLoadingSceneManager::LevelOfScene("LevelCityEndless"), "LevelCity");
  EXPECT_EQ(DWLoadingSceneManager::LevelOfScene("LevelCity"), "LevelCity");
  EXPECT_EQ(DWLoadingSceneManager::LevelOfScene("LevelEndlessEndless"), "LevelEndless");
  EXPECT_EQ(DWLoadingSceneManager::LevelOfScene("LevelEndlessCity"), "LevelEndlessCity");
}

}  // namespace
}  // namespace dw::test
