#include <gtest/gtest.h>

#include <filesystem>

#include "GuiWorld.hpp"
#include "platform/render/Screenshot.hpp"

namespace dw::test {
namespace {

/// Which pixels of a screen rectangle are the white of the screens' titles (the header band behind them is blue).
struct TitlePixels {
  std::vector<bool> white;
  int count = 0;
};

TitlePixels ReadTitle(const FrameGrab& grab, const ui::Rect& box) {
  TitlePixels pixels;
  for (int y = static_cast<int>(box.yMin()); y < static_cast<int>(box.yMin() + box.height); ++y)
    for (int x = static_cast<int>(box.xMin()); x < static_cast<int>(box.xMin() + box.width); ++x) {
      const Rgba c = grab.AtScreen(static_cast<float>(x), static_cast<float>(y));
      const bool white = c.r > 225 && c.g > 225 && c.b > 225;
      pixels.white.push_back(white);
      pixels.count += white ? 1 : 0;
    }
  return pixels;
}

enum class EndScreen { Goal, GameOver };

struct Shot {
  TitlePixels title;
  std::string file;
};

/// Opens one end screen of the City in `language` on a screen of `size`, draws it, saves it beside the test and
/// reads its title's rectangle.
Shot TakeShot(EndScreen screen, AvailableLanguage language, PixelSize size) {
  GuiWorld w(size);
  w.localization.ChangeLanguage(language);
  PlayerLevelData* record = PlayerData::GetPlayerLevelData("LevelCity");
  record->maxScoreNormal = 312;
  record->collectableObjects = {"City_Collectible_Key", "City_Collectible_Pigeon", "City_Collectible_TramTicket"};
  DWGUIManager& gui = w.BuildFromPrefab();
  w.game->SetPoints(286.0f);
  std::string titlePath;
  if (screen == EndScreen::Goal) {
    w.level->ReachGoal();
    titlePath = "WinScreen/Panel/Header/Title";
  } else {
    gui.SetEndScreen(Resources::Load<EndScreenData>("EndScreenData_City_Banana"));
    gui.SetGameOverScreen(true);
    titlePath = "GameOverNormal/Panel/Header/Title";
  }
  w.world.Step(4);
  Transform* title = gui.transform().Find(titlePath);
  EXPECT_NE(title, nullptr) << titlePath;
  const ui::Rect box = title ? title->gameObject().GetComponent<ui::RectTransform>()->screenBounds() : ui::Rect{};
  EXPECT_GT(box.width, 100.0f);

  const char* languageName = language == AvailableLanguage::French ? "fr" : "en";
  const std::string name = std::string(screen == EndScreen::Goal ? "goal" : "gameover") + "_" + languageName + "_" +
                           std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
  std::filesystem::create_directories("screenshots");
  const std::string file = (std::filesystem::current_path() / "screenshots" / name).string();
  EXPECT_TRUE(SavePng(file, w.grab.rgba, w.grab.size)) << file;
  return {ReadTitle(w.grab, box), file};
}

class EndScreenShot : public testing::TestWithParam<std::tuple<EndScreen, PixelSize>> {};

TEST_P(EndScreenShot, TheTitleIsDrawnInItsBandAndChangesWithTheLanguage) {
  const auto [screen, size] = GetParam();
  const Shot english = TakeShot(screen, AvailableLanguage::English, size);
  const Shot french = TakeShot(screen, AvailableLanguage::French, size);
  std::printf("screenshots: %s %s\n", english.file.c_str(), french.file.c_str());
  ASSERT_EQ(english.title.white.size(), french.title.white.size());
  const int area = static_cast<int>(english.title.white.size());
  // Bold white letters cover a visible share of the band in both languages...
  EXPECT_GT(english.title.count, area / 50) << english.file;
  EXPECT_GT(french.title.count, area / 50) << french.file;
  // ...and they are other letters in the other language.
  int differing = 0;
  for (int i = 0; i < area; ++i) differing += english.title.white[i] != french.title.white[i] ? 1 : 0;
  EXPECT_GT(differing, area / 100) << english.file << " and " << french.file << " show the same title";
}

INSTANTIATE_TEST_SUITE_P(Screens, EndScreenShot,
                         testing::Combine(testing::Values(EndScreen::Goal, EndScreen::GameOver),
                                          testing::Values(PixelSize{1280, 720}, PixelSize{1920, 1080})));

}  // namespace
}  // namespace dw::test
