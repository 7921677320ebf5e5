#include <gtest/gtest.h>

#include <string>

#include "ShippedGame.hpp"
#include "menus/startup/TutoLoading.hpp"
#include "platform/input/Keys.hpp"
#include "platform/ui/EventSystem.hpp"

namespace dw::test {
namespace {

/// The path of the object the keyboard and controller act on, for the checks and their messages.
std::string Selected() {
  ui::EventSystem* events = ui::EventSystem::current();
  GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  if (!selected) return "(nothing selected)";
  std::string path = selected->name;
  for (Transform* t = selected->transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}

bool Shown(Scene& scene, const char* path) {
  GameObject* object = scene.Find(path);
  return object && object->activeInHierarchy();
}

// A player starts the game, presses Return on the start view, Return on the City on the map, Return on its start
// screen's start button, and on the loading screen presses the main action once the level is loaded: the City's
// run begins. Only keys a player presses reach the game, and each waits a moment as a player looking would.
TEST(ScriptedRunTest, FromTheStartViewThroughTheMapAndTheStartScreenIntoTheCity) {
  ShippedGame game;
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
  ASSERT_TRUE(game.StepUntil([&] { return display->StartText->activeSelf(); }, 300));
  // The level is loaded and waits for the player; it does not open on its own.
  game.Step(60);
  ASSERT_EQ(game.scene().name(), "LoadingScreen");

  game.TapKey(keys::kSpace);
  ASSERT_TRUE(game.StepUntilScene("LevelCity", 10));
  // The run is the City's, and it goes on.
  game.Step(120);
  EXPECT_EQ(game.scene().name(), "LevelCity");
}

}  // namespace
}  // namespace dw::test
