/*
 * Checks components that stand between the player and the game: a button clicked by an input, the
 * screen's pause button and a chooser of keyboard layouts. Scripted presses run through whole
 * frames, while the pause button and the chooser are called directly. Each test builds its own
 * objects in the run's scene.
 */
#include <gtest/gtest.h>

#include "RunWorld.hpp"
#include "core/ButtonInput.hpp"
#include "core/LayoutKeyboardChooser.hpp"
#include "core/OnPoiterDown.hpp"
#include "platform/input/InputPlayer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

namespace dw::test {
namespace {

class InputComponentsTest : public ::testing::Test {
 protected:
  void Press(const char* button) {
    run.input.script().Press(button);
    run.world.Step();
    run.input.script().Release(button);
    run.world.Step();
  }
  RunWorld run;
};

TEST_F(InputComponentsTest, AOneTimeButtonClicksItsButtonOnceHoweverOftenTheInputIsPressed) {
  GameObject& object = run.scene().CreateObject("Continue");
  auto& button = object.AddComponent<ui::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  auto& once = object.AddComponent<ButtonInput>();
  once.buttonName = "Pause";
  // An input other than the named one comes first and must not use up the single click.
  Press("MainAction");
  EXPECT_EQ(clicks, 0);
  for (int i = 0; i < 3; ++i) Press("Pause");
  EXPECT_EQ(clicks, 1);
  // The first matching press has cleared the flag, so the two after it no longer click.
  EXPECT_FALSE(once.Onetime);
}

TEST_F(InputComponentsTest, ThePauseButtonOfTheScreenPausesWithTheEvent) {
  run.BuildLevel();
  auto& pause = run.scene().CreateObject("PauseButton").AddComponent<PauseScreenButtonScript>();
  EventLog events;
  EXPECT_TRUE(pause.CallMessage("SetPause"));  // how a button bound in a scene file calls it
  EXPECT_EQ(run.game->Status(), GameStatus::Paused);
  EXPECT_EQ(events.Count("PauseOn"), 1);
  run.game->UnPause();
  EXPECT_EQ(run.game->Status(), GameStatus::GameInProgress);
}

TEST_F(InputComponentsTest, ChoosingAKeyboardLayoutReplacesThePlayersMapsAndMarksItsButton) {
  ASSERT_TRUE(run.input.module().LoadPlayers(std::string(DASHWELL_TEST_DATA_DIR) + "/input/Players.json"));
  GameObject& panel = run.scene().CreateObject("Layouts");
  auto& chooser = panel.AddComponent<LayoutKeyboardChooser>();
  std::vector<ui::Image*> images;
  for (int i = 0; i < 4; ++i) {
    auto& image = run.scene().CreateObject("Layout" + std::to_string(i + 1)).AddComponent<ui::Image>();
    // Red is a colour the chooser doesn't give to unchosen buttons, so white afterwards proves
    // that it repainted them.
    image.color = Color::Red();
    chooser.ButtonSprite.emplace_back(image);
    images.push_back(&image);
  }
  // Layouts count from 1 and the images from 0: layout 3 marks images[2].
  chooser.OnLayoutKeyboardButtonPress(3);
  InputPlayer* player = chooser.player();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->currentLayout(), 3);
  // One map, not one more: the chosen layout takes the place of the maps loaded before.
  EXPECT_EQ(player->maps().size(), 1u);
  EXPECT_TRUE(player->mapsEnabled());
  EXPECT_EQ(images[0]->color, Color::White());
  EXPECT_EQ(images[2]->color, chooser.color);
  EXPECT_EQ(images[3]->color, Color::White());

  chooser.OnLayoutKeyboardButtonPress(1);
  EXPECT_EQ(player->currentLayout(), 1);
  EXPECT_EQ(images[2]->color, Color::White());
  EXPECT_EQ(images[0]->color, chooser.color);
}

}  // namespace
}  // namespace dw::test
