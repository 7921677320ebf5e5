/*
 * Loads the shipped menu scene into a UI world and plays it with controller presses, keys and
 * clicks, then checks which screen is up and which scenes were asked for. Each test builds a
 * MenuScene first, because that loads the player data, then sets finished levels and a fixed
 * clock, and calls Load last so the scene wakes with them in place. Scene requests are recorded
 * instead of carried out, so a test reads its outcome from loadedScenes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "MapWorld.hpp"
#include "app/ComponentTypes.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "menus/map/MapView.hpp"
#include "menus/map/MenuClock.hpp"
#include "menus/map/StartlevelGuiManager.hpp"
#include "platform/assets/SceneFileBuilder.hpp"
#include "support/LogCapture.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

/// The shipped menu scene, read as the game reads it, on a later visit (back from a level: it opens on the map).
class MenuScene {
 public:
  MenuScene() {
    RegisterComponentTypes();
    // Repeated although MapWorld's constructor did it: coming after the registration, it replaces
    // any loading handler installed by then.
    world.CaptureSceneLoads();
    MenuGuiManager::firstTime = false;
  }
  // Returns false when the scene file is not found or the builder stops without completing, so
  // callers assert on it before looking for anything.
  bool Load() {
    std::optional<ResourceFile> file = Services::Get<Resources>().Locate("scenes/Menu", {".json"});
    if (!file) return false;
    SceneFileBuilder builder("Menu", 1, *file);
    while (!builder.Step(64)) {
    }
    if (!builder.complete()) return false;
    // The top objects are copied out before TakeScene hands over the scene that holds them. They
    // are woken once the engine owns that scene, and two frames then run before a test looks at
    // it.
    const std::vector<GameObject*> tops = builder.tops();
    std::unique_ptr<Scene> scene = builder.TakeScene();
    Scene& menu = *scene;
    world.ui.world().engine().SetScene(std::move(scene));
    for (GameObject* top : tops) menu.Wake(*top);
    world.Step(2);
    return true;
  }
  // Press and release each get a frame of their own, so two calls in a row count as two separate
  // presses.
  void Pad(const char* button) {
    world.ui.input().ControllerButton(0, buttons::IndexOf(button), true);
    world.Step();
    world.ui.input().ControllerButton(0, buttons::IndexOf(button), false);
    world.Step();
  }
  /// Writes what the menu shows now to the build folder (screenshots/<name>.png).
  void Shoot(const std::string& name) {
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(world.ui.SavePng("screenshots/" + name + ".png")) << name;
  }
  /// A left click in the middle of `object`'s rectangle on the screen.
  void Click(const GameObject& object) {
    // A missing rectangle ends this helper but not the calling test, which runs on with the
    // failure recorded.
    const auto* rect = object.GetComponent<ui::RectTransform>();
    ASSERT_NE(rect, nullptr) << object.name;
    // Subtracting the place Screen gives for the origin turns the absolute centre into an offset
    // from that origin.
    world.ui.Click(rect->screenBounds().center() - world.ui.Screen({0, 0}));
    world.Step();
  }
  // Gives nullptr for a component on a hidden object as well as for a missing one; the tests rely
  // on this to see whether a screen is shown.
  template <class T>
  T* Find() {
    return world.scene().FindObjectOfType<T>();
  }

  // Declared before the world, so the folder with the save file outlives the store that has it
  // open.
  TempFolder folder;
  MapWorld world{folder, {1280, 720}};
};

TEST(MenuScene, AControllerAloneGoesFromTheMapThroughTheStartScreenIntoALevel) {
  MenuScene menu;
  // Two finished levels open indexes 0 to 2, so the Mountain at index 1 can be entered.
  MapWorld::Finish({"LevelCity", "LevelMountain"});
  MenuClock::Fixed clock(Noon(2026, 12, 23));
  ASSERT_TRUE(menu.Load());
  MapView* map = menu.Find<MapView>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->currentIndex, 0);
  EXPECT_EQ(menu.Find<StartlevelGuiManager>(), nullptr) << "the start screen waits hidden";

  menu.Pad("Down");
  EXPECT_EQ(map->currentIndex, 1);
  // Gives the slide to the Mountain time to settle before the screenshot.
  menu.world.Step(30);
  menu.Shoot("menu_map_1280x720");
  menu.Pad("MainAction");
  StartlevelGuiManager* start = menu.Find<StartlevelGuiManager>();
  ASSERT_NE(start, nullptr) << "the Mountain's start screen is shown";
  EXPECT_EQ(start->levelName, "LevelMountain");
  // The map object still exists behind the start screen, so the pointer found earlier stays
  // usable; it is merely disabled through its parents.
  EXPECT_FALSE(map->enabledInTree());
  EXPECT_TRUE(menu.world.loadedScenes.empty());
  menu.Shoot("menu_start_1280x720");

  menu.Pad("MainAction");
  EXPECT_EQ(menu.world.loadedScenes, std::vector<std::string>{"LevelMountain"});
}

/// The start screen's backdrop as drawn: a grid of points over the whole screen.
std::vector<Rgba> Backdrop(const MenuScene& menu) {
  // Sixteen columns by nine rows, 120 apart and starting at 60, give 144 points, the last at
  // (1860, 1020).
  std::vector<Rgba> points;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 16; ++x)
      points.push_back(menu.world.ui.grab.AtReference(60.0f + x * 120.0f, 60.0f + y * 120.0f));
  return points;
}

// Counts the points whose red, green and blue differences add up to more than 60: 20 + 20 + 20
// does not count, 21 + 20 + 20 does. The second list must be at least as long as the first.
int Differing(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    n += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 60;
  return n;
}

TEST(MenuScene, EachLevelsStartScreenShowsThatLevelsOwnBackdropByDayAndByNight) {
  MenuScene menu;
  MapWorld::Finish({"LevelCity"});
  MenuClock::Fixed clock(Noon(2026, 12, 23));
  ASSERT_TRUE(menu.Load());
  menu.Pad("MainAction");
  StartlevelGuiManager* start = menu.Find<StartlevelGuiManager>();
  ASSERT_NE(start, nullptr);
  ASSERT_EQ(start->levelName, "LevelCity");
  menu.world.Step(3);
  EXPECT_NE(start->worldBackGroundNormal->sprite->name().find("City/City_StartBackdrop_Normal"), std::string::npos);
  EXPECT_NE(start->worldBackGroundEndless->sprite->name().find("City/City_StartBackdrop_Endless"), std::string::npos);
  const std::vector<Rgba> city = Backdrop(menu);
  menu.Shoot("menu_start_city");

  menu.world.ui.Tap(keys::kEscape);
  menu.Pad("Down");
  menu.world.Step(30);
  menu.Pad("MainAction");
  // Looked up again after the trip over the map, so the checks apply to the screen shown now.
  start = menu.Find<StartlevelGuiManager>();
  ASSERT_NE(start, nullptr);
  ASSERT_EQ(start->levelName, "LevelMountain");
  menu.world.Step(3);
  EXPECT_NE(start->worldBackGroundNormal->sprite->name().find("Mountain/Mountain_StartBackdrop_Normal"),
            std::string::npos);
  EXPECT_NE(start->worldBackGroundEndless->sprite->name().find("Mountain/Mountain_StartBackdrop_Endless"),
            std::string::npos);
  const std::vector<Rgba> mountain = Backdrop(menu);
  menu.Shoot("menu_start_mountain");
  // The title, runner and card are the same on both; the street and the peaks around them are not.
  EXPECT_GT(Differing(city, mountain), static_cast<int>(city.size()) / 3);
}

TEST(MenuScene, EscapeLeavesTheStartScreenForTheMap) {
  MenuScene menu;
  MenuClock::Fixed clock(Noon(2026, 12, 23));
  ASSERT_TRUE(menu.Load());
  // No level is finished here, yet the first one is open from the start, so its start screen
  // appears.
  menu.Pad("MainAction");
  ASSERT_NE(menu.Find<StartlevelGuiManager>(), nullptr);
  menu.world.ui.Tap(keys::kEscape);
  EXPECT_EQ(menu.Find<StartlevelGuiManager>(), nullptr);
  ASSERT_NE(menu.Find<MapView>(), nullptr);
  EXPECT_TRUE(menu.world.loadedScenes.empty());
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

// The festival's event window as the shipped map has it: from 12 August 2027 until the start of the 16th.
TEST(MenuScene, InsideTheFestivalWindowTheEventTicketOpensTheEndlessFestivalOutsideItTheMapKeepsItsLocks) {
  struct Case {
    const char* when;
    std::time_t now;
    bool inside;
    int reach;
  };
  // The offsets from noon hit the edges of the window: minus 11 hours is one in the morning of the
  // 12th, minus 12 hours is midnight as the 16th begins, which already counts as ended. At that
  // moment the reach grows from 8 to 9.
  const Case cases[] = {{"the day before the festival", Noon(2027, 8, 11), false, 8},
                        {"its first morning", Noon(2027, 8, 12) - 11 * 3600, true, 8},
                        {"its last day", Noon(2027, 8, 15), true, 8},
                        {"the day it has ended", Noon(2027, 8, 16) - 12 * 3600, false, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    // A fresh scene and folder for each case keep progress and the stored map index from carrying
    // over.
    MenuScene menu;
    MapWorld::Finish({"LevelCity"});
    MenuClock::Fixed clock(c.now);
    ASSERT_TRUE(menu.Load());
    MapView* map = menu.Find<MapView>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->eventButton && map->startText);
    EXPECT_EQ(map->eventButton->activeInTree(), c.inside);
    EXPECT_EQ(map->startText->activeInTree(), !c.inside);
    EXPECT_EQ(map->NumberOfLevelLower1, c.reach);
    // The festival's own place on the map follows the unlock rules in and out of the window: one level
    // finished opens the first two.
    const LevelMapData& festival = map->levelMapDatas.at(7);
    ASSERT_EQ(festival.LevelName, "LevelOrvane");
    ASSERT_TRUE(festival.mapButton);
    EXPECT_TRUE(festival.mapButton->LockScreen->activeInTree()) << "the festival stays locked on the map";
    if (c.inside) {
      menu.Click(*map->eventButton);
      PopUp* popUp = menu.Find<PopUp>();
      ASSERT_NE(popUp, nullptr) << "the ticket asks first";
      Transform* proceed = popUp->transform().Find("Panel/Continue");
      ASSERT_NE(proceed, nullptr);
      EXPECT_TRUE(menu.world.loadedScenes.empty()) << "nothing loads before the player confirms";
      menu.Click(proceed->gameObject());
      EXPECT_EQ(menu.world.loadedScenes, std::vector<std::string>{"LevelOrvaneEndless"});
    } else {
      // Outside the window the map opens on index 0, so seven presses arrive at the festival.
      // Locked levels can be scrolled to, and a reach of 8 or 9 does not stop the walk short.
      for (int i = 0; i < 7; ++i) menu.Pad("Down");
      EXPECT_EQ(map->currentIndex, 7);
      menu.Pad("MainAction");
      EXPECT_EQ(menu.Find<StartlevelGuiManager>(), nullptr) << "a locked festival opens nothing";
      EXPECT_TRUE(menu.world.loadedScenes.empty());
    }
  }
}

}  // namespace
}  // namespace dw::test
