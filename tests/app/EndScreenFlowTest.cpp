// The shipped City's end screens lead on through the loading screen: the goal screen's "Next level" opens the
// level after the City by its name, and the main action after a game over restarts the City through the loading
// screen and its tutorial page, as every change of scene does.
#include <gtest/gtest.h>

#include "ShippedGame.hpp"
#include "core/DWLevelManager.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/ui/EventSystem.hpp"
#include "presentation/gui/DWGUIManager.hpp"
#include "support/LogCapture.hpp"
#include "widgets/LevelSelector.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

constexpr int kThroughTheCountdown = 300;

/// Runs the City through its countdown and first seconds as a new player does, closing each tutorial pop-up
/// that stops the run with the keys.
void PlayTheStart(ShippedGame& game) {
  for (int i = 0; i < kThroughTheCountdown; ++i) {
    game.Step();
    if (const PopUp* open = game.scene().FindObjectOfType<PopUp>(); open && open->gameObject().activeInTree()) {
      // Nothing is selected yet: an arrow selects its first button, Return presses it.
      game.TapKey(keys::kRight);
      game.TapKey(keys::kReturn);
    }
  }
}

TEST(CityEndScreens, TheGoalScreensNextLevelOpensTheNextLevelByItsName) {
  LogCapture log;
  ShippedGame game({320, 180}, "LevelCity", ShippedGame::Frames::NotDrawn);
  ASSERT_NE(game.session, nullptr);
  PlayTheStart(game);
  DWLevelManager* level = FindInstance<DWLevelManager>();
  ASSERT_TRUE(level && level->levelData);
  const std::string next = level->levelData->NextLevel;
  ASSERT_FALSE(next.empty());
  level->ReachGoal();
  game.Step(2);
  auto* gui = game.scene().FindObjectOfType<DWGUIManager>();
  ASSERT_TRUE(gui && gui->levelSelector);
  GameObject& button = gui->levelSelector->gameObject();
  ASSERT_TRUE(button.activeInTree());

  // The player moves to "Next level" with the arrows and presses Return.
  for (int i = 0; i < 6 && ui::EventSystem::current()->selected() != &button; ++i) game.TapKey(keys::kRight);
  ASSERT_EQ(ui::EventSystem::current()->selected(), &button);
  game.TapKey(keys::kReturn);
  EXPECT_EQ(DWLoadingSceneManager::sceneToLoad(), next);
  EXPECT_EQ(DWLoadingSceneManager::indexSceneToLoad(), -1) << "by its name, not by the button's build index";

  // The next level opens after the player's touch; while it is not built, the loading screen says it cannot open
  // it (and only then falls back to the menu).
  const bool opened = game.StepUntil(
      [&] {
        if (game.loading() && game.loading()->waitForTouch) game.TapKey(keys::kSpace);
        return game.scene().name() == next || log.Contains("'" + next + "' cannot be opened");
      },
      240);
  EXPECT_TRUE(opened) << "the scene is " << game.scene().name();
}

TEST(CityEndScreens, TheMainActionAfterAGameOverRestartsThroughTheLoadingScreen) {
  ShippedGame game({320, 180}, "LevelCity", ShippedGame::Frames::NotDrawn);
  ASSERT_NE(game.session, nullptr);
  PlayTheStart(game);
  DWLevelManager* level = FindInstance<DWLevelManager>();
  ASSERT_TRUE(level && !level->currentPlayableCharacters.empty());
  GameManager& run = GameManager::Instance();
  run.SetLives(1);
  PlayableCharacter* runner = level->currentPlayableCharacters.front().Get();
  ASSERT_NE(runner, nullptr);
  level->KillCharacter(*runner, true);
  ASSERT_TRUE(game.StepUntil([&] { return run.Status() == GameStatus::GameOver; }, 180));

  game.TapKey(keys::kSpace);
  ASSERT_TRUE(game.StepUntil([&] { return game.scene().name() == "LoadingScreen"; }, 60))
      << "the scene is " << game.scene().name();
  ASSERT_TRUE(game.StepUntil([&] { return game.loading() && game.loading()->waitForTouch; }, 120));
  EXPECT_EQ(game.loading()->levelName, "LevelCity") << "the City's tutorial page waits for the player";
  game.TapKey(keys::kSpace);
  EXPECT_TRUE(game.StepUntilScene("LevelCity", 240));
}

}  // namespace
}  // namespace dw::test
