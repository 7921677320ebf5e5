/*
 * Steps the shipped game headless from start-up through the loading screen to the menu, and checks
 * the loading screen's tutorial page for each level of the list. The first two tests read scene
 * objects and the log; the parameterized ones also save the last drawn frame as a PNG and measure
 * which share of an object's rectangle has the expected colour. A test that reads the log creates
 * its LogCapture before the game, so lines written while the session opens are caught as well.
 * Objects are looked up only after stepping has reached the scene that holds them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ShippedGame.hpp"
#include "core/LevelList.hpp"
#include "menus/startup/TutoLoading.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/storage/SaveStore.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/BuiltLevels.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// Log lines that name the start-up or loading screen's own files mean a broken scene or page.
bool NamesOurFiles(const std::string& line) {
  // Plain substring matches, so one of these names anywhere in a line counts, whatever the line's
  // severity.
  for (const char* file : {"Startup.json", "LoadingScreen.json", "LevelTutoList", "/Tuto/", "tuto_"})
    if (line.find(file) != std::string::npos) return true;
  return false;
}

// Uses EXPECT, so each offending line is reported and the calling test goes on.
void ExpectNoProblemsWithOurFiles(const LogCapture& log) {
  for (const std::string& line : log.lines()) EXPECT_FALSE(NamesOurFiles(line)) << line;
}

TEST(ShippedStartupTest, TheGameStartsOnStartUpAndOpensTheMenuThroughTheLoadingScreen) {
  LogCapture log;
  // No first scene is passed, so the session opens where the game itself starts.
  ShippedGame game;
  ASSERT_NE(game.session, nullptr);
  EXPECT_EQ(game.scene().name(), "Startup");
  // Headless, the device is the 1280 x 720 game view: three quarters of it, full screen.
  EXPECT_EQ(ScreenMode::requestedResolution(), (PixelSize{960, 540}));
  EXPECT_TRUE(ScreenMode::fullScreen());
  EXPECT_EQ(ScreenMode::frameRateCap(), 60);
  EXPECT_TRUE(log.Contains("Login Success"));
  EXPECT_TRUE(game.session->data().saves().Has("CurrentLanguage"));
  bool sawLoadingScreen = false;
  ASSERT_TRUE(game.StepUntil(
      [&] {
        // Runs after every frame and remembers the loading screen, because that scene is gone by
        // the time the menu ends the wait.
        sawLoadingScreen = sawLoadingScreen || game.scene().name() == "LoadingScreen";
        return game.scene().name() == "Menu";
      },
      120));
  EXPECT_TRUE(sawLoadingScreen);
  ExpectNoProblemsWithOurFiles(log);
}

TEST(ShippedLoadingScreenTest, EveryLevelOfTheListShowsItsOwnTutorialPage) {
  std::vector<std::string> names;
  {
    // This game lives in its own block: it closes, and resets the shared loading state, before the
    // loop opens others. Only copied names outlive it.
    ShippedGame probe({320, 180}, "Menu");
    AssetRef<LevelList> levels = Resources::Load<LevelList>("LevelList");
    ASSERT_TRUE(levels);
    for (const LevelInfo& level : levels->levelList) names.push_back(level.name);
  }
  // Also keeps the loop below from passing without a single check, as it would with an empty list.
  ASSERT_EQ(names.size(), 10u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    LogCapture log;
    ShippedGame game({320, 180}, "Menu");
    // The endless scene shows the page of its level, without "Endless".
    DWLoadingSceneManager::LoadSceneAsync("Level" + name + "Endless", -1);
    // `loading()` is nullptr until the loading scene is open, so it is tested before `started()`
    // is called on it.
    ASSERT_TRUE(game.StepUntil([&] { return game.loading() && game.loading()->started(); }, 10));
    auto* display = game.scene().FindObjectOfType<TutoLoading>();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(display->loaded);
    ASSERT_TRUE(display->tuto);
    // For the name City the scene asked for is LevelCityEndless and the page expected is
    // TutoCity(Clone).
    EXPECT_EQ(display->tuto->name, "Tuto" + name + "(Clone)");
    ASSERT_TRUE(display->redLine);
    EXPECT_EQ(display->redLine->type, ui::ImageType::Filled);
    Transform* picture = display->tuto->transform().Find("Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->gameObject().GetComponent<ui::Image>()->sprite, nullptr);
    Transform* mechanic = display->tuto->transform().Find("Mechanic");
    ASSERT_NE(mechanic, nullptr);
    // More than 20 characters, so an empty or one-word text fails.
    EXPECT_GT(mechanic->gameObject().GetComponent<ui::Text>()->text.size(), 20u);
    ExpectNoProblemsWithOurFiles(log);
  }
}

/// The share of the pixels of a UI object's rectangle that `match` accepts.
template <class Match>
float Share(const FrameGrab& grab, const GameObject& object, Match match) {
  // Two pixels are left off each side to keep the border out of the count: with xMin 10 and width
  // 100, x runs from 12 to 107, 96 columns. The object must have a RectTransform, as the result is
  // used unchecked.
  const ui::Rect box = object.GetComponent<ui::RectTransform>()->screenBounds();
  int hits = 0, all = 0;
  for (int y = static_cast<int>(box.yMin()) + 2; y < static_cast<int>(box.yMin() + box.height) - 2; ++y)
    for (int x = static_cast<int>(box.xMin()) + 2; x < static_cast<int>(box.xMin() + box.width) - 2; ++x) {
      ++all;
      hits += match(grab.AtScreen(static_cast<float>(x), static_cast<float>(y))) ? 1 : 0;
    }
  // A rectangle too small to leave any pixel gives 0 instead of dividing by zero, and so fails
  // every "greater than" check made with it.
  return all > 0 ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
}

// The bounds are strict: 181, 109, 109 is red, while 180, 0, 0 is not. Blended edge pixels may
// therefore drop out, and the shares asked for stay well below 1.
bool Red(const Rgba& c) { return c.r > 180 && c.g < 110 && c.b < 110; }
bool White(const Rgba& c) { return c.r > 225 && c.g > 225 && c.b > 225; }

class LoadingScreenShotTest : public ::testing::TestWithParam<PixelSize> {};
class LevelLoadingScreenShotTest : public ::testing::TestWithParam<std::tuple<BuiltLevel, PixelSize>> {};

TEST_P(LevelLoadingScreenShotTest, TheLevelsPageFillsItsRedLineAndInvitesThePlayerToStart) {
  const auto& [level, size] = GetParam();
  ShippedGame game(size, "Menu");
  DWLoadingSceneManager::LoadSceneAsync(level.scene(), -1);
  // The wait ends when the manager asks for the player's touch; no input is sent, so the page
  // stays up to be measured.
  ASSERT_TRUE(game.StepUntil([&] { return game.loading() && game.loading()->waitForTouch; }, 120));
  auto* display = game.scene().FindObjectOfType<TutoLoading>();
  ASSERT_NE(display, nullptr);
  // The line follows the progress at its own pace; the prompt comes within a quarter of a second.
  ASSERT_TRUE(
      game.StepUntil([&] { return display->redLine->fillAmount >= 1.0f && display->StartText->activeFlag(); }, 60));
  // Draws one more frame after the condition held, so the picture read below shows the filled line
  // and the prompt.
  game.Step();
  const std::string name =
      "loading_" + level.scene() + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
  // Saved in the working directory; scene and size in the name keep the runs from overwriting each
  // other.
  EXPECT_TRUE(SavePng((std::filesystem::current_path() / name).string(), game.grab.rgba, game.grab.size));
  // The line must fill most of its box, while the letters of a text cover only a little of theirs,
  // hence the much lower share for white.
  EXPECT_GT(Share(game.grab, display->redLine->gameObject(), Red), 0.6f);
  EXPECT_GT(Share(game.grab, *display->StartText, White), 0.04f);
  Transform* picture = display->tuto->transform().Find("Picture");
  // The picture is drawn: its own colour, not the page's backdrop, fills its middle.
  EXPECT_GT(
      Share(game.grab, picture->gameObject(), [&](const Rgba& c) { return level.tutoPictureColour(c.r, c.g, c.b); }),
      0.3f);
  EXPECT_EQ(game.scene().name(), "LoadingScreen");
}

TEST_P(LoadingScreenShotTest, ThePlainDisplayShowsItsLabelWhileTheMenuLoads) {
  const PixelSize size = GetParam();
  ShippedGame game(size);
  // Starting without a level, the first loading screen is the one that leads to the menu. The
  // picture is taken as soon as its manager has started, before the menu replaces it.
  ASSERT_TRUE(game.StepUntil([&] { return game.loading() && game.loading()->started(); }, 10));
  GameObject* label = game.scene().Find("Canvas/Basic/Label");
  ASSERT_NE(label, nullptr);
  const std::string name = "loading_menu_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
  EXPECT_TRUE(SavePng((std::filesystem::current_path() / name).string(), game.grab.rgba, game.grab.size));
  EXPECT_GT(Share(game.grab, *label, White), 0.05f);
}

// GoogleTest allows only letters, digits and underscores in parameter names, which 1280x720
// satisfies.
std::string SizeName(const PixelSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// Combine pairs every built level with both sizes, so the test name needs level and size together
// to be unique.
INSTANTIATE_TEST_SUITE_P(Screens, LevelLoadingScreenShotTest,
                         ::testing::Combine(::testing::ValuesIn(kBuiltLevels),
                                            ::testing::Values(PixelSize{1280, 720}, PixelSize{1920, 1080})),
                         [](const ::testing::TestParamInfo<std::tuple<BuiltLevel, PixelSize>>& shown) {
                           return std::string(std::get<0>(shown.param).name) + "_" + SizeName(std::get<1>(shown.param));
                         });
INSTANTIATE_TEST_SUITE_P(Screens, LoadingScreenShotTest, ::testing::Values(PixelSize{1280, 720}, PixelSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<PixelSize>& shown) { return SizeName(shown.param); });

}  // namespace
}  // namespace dw::test
