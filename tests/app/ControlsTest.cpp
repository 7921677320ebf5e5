// The controls a player moves on the settings' assists page: the page is worked with the keyboard and a
// controller through SDL's event queue of a real window, and the moved controls are then used in a run.
#include <gtest/gtest.h>

#include "WindowRun.hpp"
#include "menus/main/AssistView.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

constexpr const char* kPanel = "MenuCanvas/AssistView/Panel/";

std::string TextOf(WindowGame& game, const std::string& path) {
  GameObject* object = game.scene().Find(path);
  ui::Text* text = object ? object->GetComponent<ui::Text>() : nullptr;
  return text ? text->text : "(no text at " + path + ")";
}

bool Shown(WindowGame& game, const std::string& path) {
  GameObject* object = game.scene().Find(path);
  return object && object->activeInTree();
}

/// The menu up, with its assists page open as the settings' button opens it.
bool OpenTheAssistsPage(WindowGame& game) {
  if (!game.session || !game.StepUntil([&] { return game.scene().FindObjectOfType<MenuGuiManager>(); }, 30.0))
    return false;
  game.Step(10);
  game.scene().FindObjectOfType<MenuGuiManager>()->OnAssistsButtonPress();
  game.Step(2);
  return Shown(game, "MenuCanvas/AssistView");
}

/// Selects a control of the page and presses Return on it, as a keyboard player does.
void PressOnThePage(WindowGame& game, const std::string& control) {
  GameObject* target = game.scene().Find(kPanel + control);
  ASSERT_NE(target, nullptr) << control;
  ui::EventSystem::current()->SetSelected(target);
  game.Step();
  game.TapKey(SDL_SCANCODE_RETURN);
}

TEST(Controls, TheMainActionMovedToAKeyJumpsFromItAloneAndStaysThereAfterARestart) {
  WindowGame game("Menu");
  ASSERT_TRUE(OpenTheAssistsPage(game));
  PressOnThePage(game, "MainActionButton");
  EXPECT_EQ(TextOf(game, kPanel + std::string("Message")), "Press a key or a button…");
  game.TapKey(SDL_SCANCODE_X);
  EXPECT_EQ(TextOf(game, kPanel + std::string("MainActionButton/Text")), "X  /  A");
  EXPECT_EQ(TextOf(game, kPanel + std::string("Message")), "");

  // A key another action answers to is refused, and the action keeps its own.
  PressOnThePage(game, "PauseButton");
  game.TapKey(SDL_SCANCODE_X);
  EXPECT_EQ(TextOf(game, kPanel + std::string("Message")), "Already in use: pick another");
  EXPECT_EQ(TextOf(game, kPanel + std::string("PauseButton/Text")), "P  /  Start");
  game.Keep("assists_page_refused");
  // Escape gives up waiting and stays on the page; the next Escape leaves it.
  PressOnThePage(game, "BackBindButton");
  game.TapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(Shown(game, "MenuCanvas/AssistView"));
  EXPECT_EQ(TextOf(game, kPanel + std::string("BackBindButton/Text")), "Escape  /  B");
  game.TapKey(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(Shown(game, "MenuCanvas/AssistView"));
  EXPECT_TRUE(Shown(game, "MenuCanvas/SettingsView"));
  game.Keep("settings_with_assists_button");

  game.Restart("LevelCity");
  ASSERT_TRUE(StepUpToTheHowToPlayPopUp(game));
  game.StepSeconds(0.5);
  game.TapKey(SDL_SCANCODE_X);
  ASSERT_FALSE(PopUp::IsAnyOpen()) << "the moved main action closes the pop-up as the usual one did";
  ASSERT_EQ(RunStatus(), GameStatus::GameInProgress);
  Jumps jumps;
  game.TapKey(SDL_SCANCODE_SPACE);
  EXPECT_EQ(jumps.count, 0) << "Space no longer jumps";
  game.TapKey(SDL_SCANCODE_X);
  EXPECT_EQ(jumps.count, 1);
}

TEST(Controls, TheMainActionMovedToAControllerButtonJumpsFromItAndTheDefaultsComeBack) {
  WindowGame game("Menu");
  ASSERT_TRUE(OpenTheAssistsPage(game));
  ASSERT_TRUE(game.PlugController());
  PressOnThePage(game, "MainActionButton");
  // B is back's: refused.
  game.TapButton(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(TextOf(game, kPanel + std::string("Message")), "Already in use: pick another");
  EXPECT_TRUE(Shown(game, "MenuCanvas/AssistView")) << "the refused B did not leave the page";
  PressOnThePage(game, "MainActionButton");
  game.TapButton(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(TextOf(game, kPanel + std::string("MainActionButton/Text")), "Space  /  Y");

  game.Restart("LevelCity");
  ASSERT_TRUE(game.PlugController());
  ASSERT_TRUE(StepUpToTheHowToPlayPopUp(game));
  game.StepSeconds(0.5);
  game.TapButton(SDL_CONTROLLER_BUTTON_Y);
  ASSERT_EQ(RunStatus(), GameStatus::GameInProgress);
  {
    Jumps jumps;  // listens to this session's events only
    game.TapButton(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(jumps.count, 0) << "A no longer jumps";
    game.TapButton(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(jumps.count, 1);
  }

  game.Restart("Menu");
  ASSERT_TRUE(OpenTheAssistsPage(game));
  PressOnThePage(game, "ResetButton");
  EXPECT_EQ(TextOf(game, kPanel + std::string("MainActionButton/Text")), "Space  /  A");
}

}  // namespace
}  // namespace dw::test
