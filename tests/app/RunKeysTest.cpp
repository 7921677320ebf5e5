// A keyboard or controller player in the shipped City: their keys and buttons go through SDL's event queue of a
// real window, as the game reads them, and nothing here raises the events those presses lead to.
#include <gtest/gtest.h>

#include "WindowRun.hpp"
#include "core/DWLevelManager.hpp"
#include "menus/map/MapView.hpp"
#include "menus/map/StartlevelGuiManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Selectable.hpp"
#include "presentation/gui/DWGUIManager.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

bool PauseScreenShown() {
  DWGUIManager* gui = DWGUIManager::Instance();
  return gui && gui->pauseScreen && gui->pauseScreen->activeInTree();
}

TEST(RunKeys, TheMainActionAndReturnCloseTheHowToPlayPopUpWithoutAJump) {
  for (SDL_Scancode key : {SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN}) {
    SCOPED_TRACE(SDL_GetScancodeName(key));
    WindowGame game("LevelCity");
    ASSERT_TRUE(StepUpToTheHowToPlayPopUp(game));
    game.StepSeconds(0.5);
    game.Keep("run_how_to_play");
    Jumps jumps;
    game.TapKey(key);
    EXPECT_FALSE(PopUp::IsAnyOpen());
    EXPECT_EQ(RunStatus(), GameStatus::GameInProgress);
    EXPECT_FALSE(PauseScreenShown());
    EXPECT_EQ(jumps.count, 0) << "the press that closed the pop-up is not also a jump";
    game.TapKey(key);
    EXPECT_EQ(jumps.count, 1) << "the next press jumps";
  }
}

TEST(RunKeys, EscapePAndAControllersStartPauseARunAndResumeItFromThePauseScreen) {
  WindowGame game("LevelCity");
  ASSERT_TRUE(StepUpToTheHowToPlayPopUp(game));
  game.TapKey(SDL_SCANCODE_SPACE);
  ASSERT_EQ(RunStatus(), GameStatus::GameInProgress);
  ASSERT_TRUE(game.PlugController());

  struct Case {
    const char* name;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"Escape", [&] { game.TapKey(SDL_SCANCODE_ESCAPE); }},
      {"P", [&] { game.TapKey(SDL_SCANCODE_P); }},
      {"Start", [&] { game.TapButton(SDL_CONTROLLER_BUTTON_START); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.press();
    EXPECT_EQ(RunStatus(), GameStatus::Paused);
    EXPECT_TRUE(PauseScreenShown());
    const float runningTime = DWLevelManager::Instance()->RunningTime;
    game.StepSeconds(0.2);
    EXPECT_EQ(DWLevelManager::Instance()->RunningTime, runningTime) << "the run stands still";
    c.press();
    EXPECT_EQ(RunStatus(), GameStatus::GameInProgress);
    EXPECT_FALSE(PauseScreenShown());
    EXPECT_TRUE(game.scene().name() == "LevelCity") << "resuming never leaves the run";
  }
}

TEST(RunKeys, AControllersAPressesTheFocusedButtonOfThePauseAndGoalScreensWithoutADirectionFirst) {
  WindowGame game("LevelCity");
  ASSERT_TRUE(StepUpToTheHowToPlayPopUp(game));
  game.TapKey(SDL_SCANCODE_SPACE);
  ASSERT_TRUE(game.PlugController());

  game.TapButton(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(PauseScreenShown());
  game.StepSeconds(0.6);  // the screen is up a moment before it takes the main action
  Jumps jumps;
  game.TapButton(SDL_CONTROLLER_BUTTON_A);  // the focused Continue
  EXPECT_FALSE(PauseScreenShown());
  EXPECT_EQ(RunStatus(), GameStatus::GameInProgress);
  EXPECT_EQ(jumps.count, 0);

  // Once the player moves through a screen's buttons, the one they reach shows its focus frame.
  game.TapKey(SDL_SCANCODE_P);
  game.TapButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  GameObject* selected = ui::EventSystem::current()->selected();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->name, "Restart");
  EXPECT_TRUE(selected->GetComponent<ui::Selectable>()->WantsOverlay());
  game.Keep("run_pause_focus");
  game.TapKey(SDL_SCANCODE_P);
  ASSERT_EQ(RunStatus(), GameStatus::GameInProgress);

  // The goal line's own call ends the run; A then presses the goal screen's first button, back to the menu.
  DWLevelManager::Instance()->ReachGoal();
  game.StepSeconds(0.6);
  DWGUIManager* gui = DWGUIManager::Instance();
  ASSERT_TRUE(gui->winScreen->activeInTree());
  GameObject* first = ui::EventSystem::current()->selected();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "Menu");
  game.TapButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  game.Keep("run_goal_focus");
  game.TapButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  game.TapButton(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(game.StepUntil([&] { return game.scene().name() != "LevelCity"; }, 10.0))
      << "A on the goal screen's Menu leaves the level";
}

// One Escape, one step back: over a pop-up of the start screen it closes the pop-up only.
TEST(MenuKeys, EscapeOverAStartScreenPopUpClosesOnlyThePopUp) {
  WindowGame game("Menu");
  ASSERT_NE(game.session, nullptr);
  game.StepSeconds(0.5);
  game.TapKey(SDL_SCANCODE_RETURN);  // the start view's Let's go
  ASSERT_TRUE(game.StepUntil([&] { return game.scene().FindObjectOfType<MapView>() != nullptr; }, 5.0));
  game.StepSeconds(0.5);
  game.TapKey(SDL_SCANCODE_RETURN);  // the map's current level
  StartlevelGuiManager* start = nullptr;
  ASSERT_TRUE(game.StepUntil(
      [&] {
        start = game.scene().FindObjectOfType<StartlevelGuiManager>();
        return start && start->gameObject().activeInTree();
      },
      5.0));
  start->EndlessButtonPress();  // endless is locked on a first visit: its pop-up tells so
  game.Step(2);
  ASSERT_TRUE(PopUp::IsAnyOpen());

  game.TapKey(SDL_SCANCODE_ESCAPE);
  game.Step();
  EXPECT_FALSE(PopUp::IsAnyOpen());
  start = game.scene().FindObjectOfType<StartlevelGuiManager>();
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(start->gameObject().activeInTree()) << "the start screen stays";
  game.TapKey(SDL_SCANCODE_ESCAPE);
  game.Step();
  start = game.scene().FindObjectOfType<StartlevelGuiManager>();
  EXPECT_TRUE(!start || !start->gameObject().activeInTree()) << "the next Escape leaves for the map";
}

}  // namespace
}  // namespace dw::test
