#include <gtest/gtest.h>

#include <string>

#include "ShippedGame.hpp"
#include "characters/Autopilot.hpp"
#include "menus/startup/TutoLoading.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/input/Keys.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "progress/PlayerData.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

/// The path of the object the keyboard and controller act on, for the checks and their messages.
std::string Selected() {
  ui::EventSystem* events = ui::EventSystem::current();
  GameObject* selected = events ? events->selected() : nullptr;
  if (!selected) return "(nothing selected)";
  std::string path = selected->name;
  for (Transform* t = selected->transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}

// The headless session steps its frames at this rate.
constexpr int kFramesPerSecond = 60;

bool Shown(Scene& scene, const char* path) {
  GameObject* object = scene.Find(path);
  return object && object->activeInTree();
}

// A player starts the game, presses Return on the start view, Return on the City on the map, Return on its start
// screen's start button, and on the loading screen presses the main action once the level is loaded: the City's
// run begins. The autopilot plays it to the goal line as --autoplay does; then the player takes the keys back,
// closes the tutorial the goal brings, presses the goal screen's menu button and is back on the map, where the City
// shows its finish line passed. Only keys reach the game, and each waits a moment as a player looking would.
TEST(ScriptedRunTest, FromTheStartViewThroughTheMapAndTheStartScreenIntoTheCityToItsGoalAndBackToTheMap) {
  // Nothing here reads the picture; drawing every frame of the run in software would take a minute.
  ShippedGame game({1280, 720}, {}, ShippedGame::Frames::NotDrawn);
  ASSERT_NE(game.session, nullptr);
  ASSERT_TRUE(game.StepUntilScene("Menu", 120));
  game.Step(30);
  ASSERT_EQ(Selected(), "MenuCanvas/StartView/Play");

  game.TapKey(keys::kReturn);
  ASSERT_TRUE(game.StepUntil([&] { return Shown(game.scene(), "MenuCanvas/Map"); }, 120)) << Selected();
  game.Step(30);
  ASSERT_EQ(Selected(), "MenuCanvas/Map/LevelMap/Content/City/MapButton");

  game.TapKey(keys::kReturn);
  ASSERT_TRUE(game.StepUntil([&] { return Shown(game.scene(), "MenuCanvas/StartLevelScreen"); }, 120)) << Selected();
  game.Step(30);
  ASSERT_EQ(Selected(), "MenuCanvas/StartLevelScreen/Start");

  game.TapKey(keys::kReturn);
  ASSERT_TRUE(game.StepUntilScene("LoadingScreen", 120)) << Selected();
  auto* display = game.scene().FindObjectOfType<TutoLoading>();
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->loaded);
  ASSERT_TRUE(game.StepUntil([&] { return display->StartText->activeFlag(); }, 300));
  // The level is loaded and waits for the player; it does not open on its own.
  game.Step(60);
  ASSERT_EQ(game.scene().name(), "LoadingScreen");

  game.TapKey(keys::kSpace);
  ASSERT_TRUE(game.StepUntilScene("LevelCity", 10));

  // The autopilot presses the main action through the input layer, as a player's keys do.
  Autopilot& pilot = Autopilot::StartPersistent(game.scene());
  auto runEnded = [&] {
    return Shown(game.scene(), "LevelGUI/WinScreen") || Shown(game.scene(), "LevelGUI/GameOverNormal");
  };
  ASSERT_TRUE(game.StepUntil(runEnded, 200 * kFramesPerSecond)) << "the run has not ended";
  ASSERT_EQ(GameManager::Instance().Status(), GameStatus::GoalReached)
      << GameStatusName(GameManager::Instance().Status());
  ASSERT_TRUE(Shown(game.scene(), "LevelGUI/WinScreen"));
  // The player has the keys from here; the autopilot would close the tutorial itself.
  pilot.SetEnabled(false);

  // A first goal brings the collectibles' tutorial over the goal screen; Escape closes it and only it.
  ASSERT_TRUE(game.StepUntil([] { return PopUp::IsAnyOpen(); }, 2 * kFramesPerSecond));
  game.Step(30);
  game.TapKey(keys::kEscape);
  EXPECT_FALSE(PopUp::IsAnyOpen());
  ASSERT_TRUE(Shown(game.scene(), "LevelGUI/WinScreen"));
  EXPECT_EQ(GameManager::Instance().Status(), GameStatus::GoalReached);
  game.Step(30);
  // Return presses the goal screen's first button without a first arrow press, as on the menus.
  ASSERT_EQ(Selected(), "LevelGUI/WinScreen/Panel/Menu");

  game.TapKey(keys::kReturn);
  ASSERT_TRUE(game.StepUntilScene("LoadingScreen", 120)) << Selected();
  ASSERT_TRUE(game.StepUntilScene("Menu", 600));
  // Later visits of the menu open on the map, on the level played last.
  ASSERT_TRUE(game.StepUntil([&] { return Shown(game.scene(), "MenuCanvas/Map"); }, 120));
  game.Step(30);
  EXPECT_EQ(Selected(), "MenuCanvas/Map/LevelMap/Content/City/MapButton");
  const PlayerLevelData* city = PlayerData::GetPlayerLevelData("LevelCity");
  ASSERT_NE(city, nullptr);
  EXPECT_TRUE(city->hasPassedFinishLine);
  // The City's first objective mark, the finish line, shows it done.
  GameObject* finishMark = game.scene().Find("MenuCanvas/Map/LevelMap/Content/City/MapButton/Objectives/Objectif1");
  ASSERT_NE(finishMark, nullptr);
  ASSERT_NE(finishMark->GetComponent<ui::Image>(), nullptr);
  EXPECT_EQ(finishMark->GetComponent<ui::Image>()->color, Color::Black());
  // Not by its shade alone: the met mark carries a tick, the others none.
  EXPECT_TRUE(Shown(game.scene(), "MenuCanvas/Map/LevelMap/Content/City/MapButton/Objectives/Objectif1/MetTick"));
  EXPECT_FALSE(Shown(game.scene(), "MenuCanvas/Map/LevelMap/Content/City/MapButton/Objectives/Objectif2/MetTick"));
}

}  // namespace
}  // namespace dw::test
