#include <gtest/gtest.h>

#include <cmath>

#include "LoadingWorld.hpp"
#include "menus/startup/BasicLoading.hpp"

namespace dw::test {
namespace {

/// Scenes big enough to load over many frames, so the displays can be watched at work.
class LoadingDisplayTest : public ::testing::Test, public LoadingWorld {
 protected:
  LoadingDisplayTest() {
    std::string objects;
    for (int i = 0; i < 90; ++i) objects += std::string(i ? "," : "") + R"({"name": "Prop)" + std::to_string(i) + "\"}";
    data.Write("scenes/Menu.json", R"({"objects": [)" + objects + "]}");
    data.Write("scenes/LevelCity.json", R"({"objects": [)" + objects + "]}");
  }
  /// Opens the loading screen for `target`, then lets the target load one object a frame.
  bool OpenLoadingScreenFor(const std::string& target) {
    DWLoadingSceneManager::LoadSceneAsync(target, -1);
    if (!StepUntilScene("LoadingScreen", 2)) return false;
    scenes->SetWorkPerFrame(1);
    return true;
  }
  ui::Text* dots() { return world.scene().Find("Canvas/Basic/Dots")->GetComponent<ui::Text>(); }
  TutoLoading* tuto() { return world.scene().Find("Canvas/Tuto")->GetComponent<TutoLoading>(); }
};

TEST_F(LoadingDisplayTest, TheDotsStepWhileLoadingAndStayFullOnceNearlyLoaded) {
  // Opened with no target, the screen loads nothing: the test moves the progress itself.
  ASSERT_TRUE(scenes->LoadSceneImmediately("LoadingScreen"));
  std::vector<std::string> shown;
  auto watch = [&](double seconds) {
    for (double t = 0; t < seconds; t += world.frameTime()) {
      world.Step();
      const std::string& text = dots()->text;
      if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
  };
  watch(1.1);  // a step every quarter of a second
  EXPECT_EQ(shown, (std::vector<std::string>{".", "..", "...", ".", ".."}));
  manager()->LoadingPercentage = 0.95f;
  shown.clear();
  watch(1.0);
  EXPECT_EQ(shown, (std::vector<std::string>{"..", "..."}));
  EXPECT_EQ(world.scene().name(), "LoadingScreen");
}

TEST_F(LoadingDisplayTest, TheRedLineFollowsTheProgressWithoutOvershootingAndThePromptFollows) {
  ASSERT_TRUE(OpenLoadingScreenFor("LevelCity"));
  world.Step();
  ASSERT_TRUE(tuto()->loaded);
  ui::Image* line = tuto()->redLine.Get();
  ASSERT_NE(line, nullptr);
  EXPECT_FLOAT_EQ(line->fillAmount, 0.0f);
  float before = line->fillAmount;
  int promptFrame = -1, loadedFrame = -1;
  for (int frame = 0; frame < 200; ++frame) {
    world.Step();
    const float progress = manager()->LoadingPercentage;
    EXPECT_LE(line->fillAmount, progress + 1e-6f);
    EXPECT_LE(line->fillAmount - before, 3.0f * world.frameTime() + 1e-5f);
    EXPECT_GE(line->fillAmount, before);
    before = line->fillAmount;
    if (loadedFrame < 0 && progress >= 0.9f) loadedFrame = frame;
    if (promptFrame < 0 && tuto()->StartText->activeFlag()) promptFrame = frame;
    // The prompt never shows before the level is nearly loaded.
    if (loadedFrame < 0) {
      EXPECT_LT(promptFrame, 0);
    }
  }
  EXPECT_FLOAT_EQ(line->fillAmount, 1.0f);
  ASSERT_GE(loadedFrame, 0);
  ASSERT_GE(promptFrame, loadedFrame);
  // Checked every quarter of a second.
  EXPECT_LE(promptFrame - loadedFrame, 16);
  EXPECT_EQ(world.scene().name(), "LoadingScreen");
}

}  // namespace
}  // namespace dw::test
