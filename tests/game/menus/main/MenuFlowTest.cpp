#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "menus/main/MenuGuiManager.hpp"
#include "menus/main/SettingView.hpp"
#include "menus/startup/DWLoadingSceneManager.hpp"
#include "menus/startup/StartupLanguage.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputModule.hpp"
#include "support/HeadlessGame.hpp"

namespace dw::test {
namespace {

/// The menus start as in a fresh program: the loading scene's shared state and the menu's first-time flag.
const std::filesystem::path& ResetMenus(const std::filesystem::path& saveFolder) {
  DWLoadingSceneManager::ResetSharedState();
  MenuGuiManager::firstTime = true;
  return saveFolder;
}

/// The phone edition started the way the game starts, headless, on a save folder of its own that outlives one
/// program so that a second GameStart on it is a restart.
class GameStart : public HeadlessGame {
 public:
  explicit GameStart(const std::filesystem::path& saveFolder) : HeadlessGame(ResetMenus(saveFolder)) {}
  ~GameStart() { DWLoadingSceneManager::ResetSharedState(); }

  /// Runs frames, touching nothing, until `scene` is the running scene; false if it never comes.
  bool RunUntilScene(const std::string& scene, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (engine.scene().name() == scene && engine.scene().FindObjectOfType<MenuGuiManager>()) return true;
      engine.RunFrame(kFrame);
    }
    return false;
  }
  GameObject* View(const std::string& path) {
    MenuGuiManager* menu = engine.scene().FindObjectOfType<MenuGuiManager>();
    if (!menu) return nullptr;
    for (Transform* child : menu->transform().children())
      if (child->gameObject().name == path) return &child->gameObject();
    return nullptr;
  }
  bool Shown(const std::string& view) {
    GameObject* object = View(view);
    return object && object->activeInTree();
  }
};

class MenuFlowTest : public ::testing::Test {
 protected:
  MenuFlowTest()
      : saves(std::filesystem::temp_directory_path() / ("dashwell-menu-flow-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(saves);
  }
  ~MenuFlowTest() override { std::filesystem::remove_all(saves); }
  std::filesystem::path saves;
};

TEST_F(MenuFlowTest, TheGameOpensItsMenuWithoutATouchOnTheStartViewAndBackFromALevelOnTheMap) {
  GameStart game(saves);
  ASSERT_TRUE(game.platform);
  ASSERT_TRUE(game.data->OpenScene("Startup"));
  ASSERT_TRUE(game.RunUntilScene("Menu")) << "the loading screen opens the menu by itself";
  game.engine.RunFrame(GameStart::kFrame);
  EXPECT_TRUE(game.Shown("StartView"));
  EXPECT_FALSE(game.Shown("Map"));

  // A level's "back to the menu" takes the same road; the menu then opens on the map.
  DWLoadingSceneManager::LoadSceneAsync("Menu", -1);
  // RunUntilScene also asks for a MenuGuiManager, so if it gives up after its five frames the
  // scene's name alone decides.
  ASSERT_TRUE(game.RunUntilScene("LoadingScreen", 5) || game.engine.scene().name() == "LoadingScreen");
  ASSERT_TRUE(game.RunUntilScene("Menu"));
  game.engine.RunFrame(GameStart::kFrame);
  EXPECT_TRUE(game.Shown("Map"));
  EXPECT_FALSE(game.Shown("StartView"));
}

TEST_F(MenuFlowTest, TheLanguageChosenInTheSettingsIsTheOneTheNextStartPlaysIn) {
  {
    // The inner scope shuts the first run down completely before the second one opens the same
    // folder.
    GameStart game(saves);
    ASSERT_TRUE(game.data->OpenScene("Startup"));
    ASSERT_TRUE(game.RunUntilScene("Menu"));
    game.engine.RunFrame(GameStart::kFrame);
    const AvailableLanguage first = game.data->localization().currentLanguage();
    // The settings view is hidden while the start view is open, and the search has to find it all
    // the same.
    SettingView* settings = game.engine.scene().FindObjectOfType<SettingView>(true);
    ASSERT_NE(settings, nullptr);
    for (int press = 1; press <= 4; ++press) {
      settings->OnLanguageButtonPress();
      // The button cycles through four languages: presses 1 to 3 must differ from the first and
      // press 4 must be back on it.
      EXPECT_EQ(game.data->localization().currentLanguage() == first, press == 4) << press << " presses";
    }
    settings->OnLanguageButtonPress();  // one step on from where the player started
    // The enum values run from 1 to 4, so 1 is followed by 2, and 4 by 4 % 4 + 1 = 1.
    EXPECT_EQ(static_cast<int>(game.data->localization().currentLanguage()), static_cast<int>(first) % 4 + 1);
  }
  GameStart restarted(saves);
  // Asked before Startup opens, with English as the device's language, so an answer other than
  // English can only come from the save.
  const AvailableLanguage kept =
      ChooseStartupLanguage(&restarted.data->saves(), &restarted.data->localization(), "English");
  ASSERT_TRUE(restarted.data->OpenScene("Startup"));
  ASSERT_TRUE(restarted.RunUntilScene("Menu"));
  EXPECT_EQ(restarted.data->localization().currentLanguage(), kept);
  EXPECT_NE(kept, AvailableLanguage::English) << "the stored choice wins over the device's language";
}

}  // namespace
}  // namespace dw::test
