#include <gtest/gtest.h>

#include "MapBuilder.hpp"
#include "menus/map/MenuClock.hpp"
#include "platform/input/Keys.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// The map's event window in these tests is the first week of July 2030.
const std::time_t kBeforeEvent = Noon(2026, 12, 23);
const std::time_t kDuringEvent = Noon(2030, 7, 3);
const std::time_t kAfterEvent = Noon(2031, 1, 10);

class MapViewTest : public ::testing::Test {
 protected:
  void StoreMapIndex(int index) {
    world->preferences.SetInt("MapIndex", index);
    world->preferences.Save();
  }
  /// Opens the map as the menu does, at `now`.
  BuiltMap OpenMap(std::time_t now = kBeforeEvent, int levelCount = 10) {
    MenuClock::Fixed clock(now);
    BuiltMap built = BuildMap(*world, levelCount);
    built.Open(*world);
    return built;
  }

  TempFolder folder;
  std::unique_ptr<MapWorld> world = std::make_unique<MapWorld>(folder);
};

TEST_F(MapViewTest, LevelsUnlockByHowManyLevelsWereFinishedWhicheverTheyAre) {
  struct Case {
    std::vector<std::string> finished;
    int maxIndex;
  };
  const Case cases[] = {
      {{}, 0},
      {{"LevelLake"}, 1},
      {{"LevelIndoorSports", "LevelStore", "LevelCity"}, 3},
      // Every level finished: still only as far as the map reaches before the event ends.
      {MapLevels(), 8},
  };
  for (const Case& c : cases) {
    TempFolder run;
    world = std::make_unique<MapWorld>(run);
    MapWorld::Finish(c.finished);
    const BuiltMap built = OpenMap();
    EXPECT_EQ(built.map->maxIndex, c.maxIndex) << c.finished.size() << " finished";
    for (int i = 0; i < 10; ++i) {
      const DWMapButton& button = built.button(i);
      const bool open = i <= c.maxIndex;
      EXPECT_EQ(button.unlocked(), open) << i;
      EXPECT_EQ(button.LockScreen->activeFlag(), !open) << i;
      EXPECT_EQ(button.Character->activeFlag(), open) << i;
      EXPECT_EQ(button.GetComponent<ButtonBuzzerPress>()->active, open) << i;
      EXPECT_FLOAT_EQ(button.canvas->alpha, open ? 1.0f : 0.8f) << i;
    }
    const float fill = 0.1f * static_cast<float>(c.maxIndex + 1);
    EXPECT_FLOAT_EQ(built.redLine->fillAmount, fill);
    EXPECT_FLOAT_EQ(built.grayLine->fillAmount, 1.0f - fill);
  }
}

TEST_F(MapViewTest, TheEventWindowDecidesHowFarTheMapReachesAndWhereItOpens) {
  struct Case {
    const char* phase;
    std::time_t now;
    int limit;
    int opensOn;
    bool eventButton;
  };
  const Case cases[] = {
      {"before", kBeforeEvent, 8, 5, false},
      {"inside", kDuringEvent, 8, 0, true},
      {"the day it ends", Date{2030, 7, 8}.Midnight(), 9, 5, false},
      {"after", kAfterEvent, 9, 5, false},
  };
  for (const Case& c : cases) {
    TempFolder run;
    world = std::make_unique<MapWorld>(run);
    StoreMapIndex(5);
    const BuiltMap built = OpenMap(c.now);
    EXPECT_EQ(built.map->NumberOfLevelLower1, c.limit) << c.phase;
    EXPECT_EQ(built.map->currentIndex, c.opensOn) << c.phase;
    EXPECT_FLOAT_EQ(built.listOffset(), BuiltMap::kStep * static_cast<float>(c.opensOn)) << c.phase;
    EXPECT_EQ(built.eventButton->activeFlag(), c.eventButton) << c.phase;
    EXPECT_EQ(built.startText->activeFlag(), !c.eventButton) << c.phase;
    // Opening on the first level for the event does not forget where the player was.
    EXPECT_EQ(world->preferences.GetInt("MapIndex"), 5) << c.phase;
    // Moving stores the new place, whatever the phase.
    built.map->DownArrowPress();
    EXPECT_EQ(world->preferences.GetInt("MapIndex"), c.opensOn + 1) << c.phase;
  }
}

TEST_F(MapViewTest, AStoredIndexPastTheEndOpensTheMapOnTheLastReachableLevel) {
  struct Case {
    const char* what;
    int stored;
    std::time_t now;
    int levelCount;
    int opensOn;
  };
  const Case cases[] = {
      {"past the end before the event ends", 42, kBeforeEvent, 10, 8},
      {"past the end after the event", 42, kAfterEvent, 10, 8},
      {"a shorter level list", 42, kAfterEvent, 5, 4},
      {"one past the authored limit", 9, kBeforeEvent, 10, 8},
      {"below the first level", -7, kBeforeEvent, 10, 0},
  };
  for (const Case& c : cases) {
    TempFolder run;
    world = std::make_unique<MapWorld>(run);
    StoreMapIndex(c.stored);
    LogCapture log;
    const BuiltMap built = OpenMap(c.now, c.levelCount);
    EXPECT_EQ(built.map->currentIndex, c.opensOn) << c.what;
    EXPECT_FLOAT_EQ(built.listOffset(), BuiltMap::kStep * static_cast<float>(c.opensOn)) << c.what;
    EXPECT_EQ(built.map->GetCurrentButton(), &built.button(c.opensOn)) << c.what;
    EXPECT_TRUE(log.Contains("stored map index")) << c.what;
    EXPECT_FALSE(built.arrowDown->activeFlag() && c.opensOn == c.levelCount - 1) << c.what;
  }
}

TEST_F(MapViewTest, ScrollingStopsAtBothEndsAndRemembersWhereThePlayerWas) {
  BuiltMap built = OpenMap();
  const auto swishUp = AudioClip::Silent("swish up", 0.3f);
  built.map->swishSound1 = AudioClipRef(swishUp);
  built.map->UpArrowPress();
  EXPECT_EQ(built.map->currentIndex, 0);
  EXPECT_FALSE(world->preferences.Has("MapIndex"));
  EXPECT_EQ(world->Playing(swishUp), 1) << "the swish plays though the map could not move";
  EXPECT_FALSE(built.arrowUp->activeFlag());
  EXPECT_TRUE(built.arrowDown->activeFlag());

  // Locked levels can be scrolled to; they only show locked.
  for (int i = 0; i < 12; ++i) built.map->DownArrowPress();
  EXPECT_EQ(built.map->currentIndex, 8);
  EXPECT_EQ(world->preferences.GetInt("MapIndex"), 8);
  EXPECT_TRUE(built.arrowUp->activeFlag());
  EXPECT_FALSE(built.arrowDown->activeFlag());
  EXPECT_TRUE(built.button(8).LockScreen->activeFlag());
  built.map->animationCurve.keys = {{0.0f, 0.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}};
  built.map->UpArrowPress();
  world->Step(40);
  EXPECT_FLOAT_EQ(built.listOffset(), BuiltMap::kStep * 7);

  // The next visit of the menu opens where the player left the map.
  world.reset();
  world = std::make_unique<MapWorld>(folder);
  EXPECT_EQ(OpenMap().map->currentIndex, 7);
}

TEST_F(MapViewTest, ASlideBringsTheLevelIntoViewWhileItsBackgroundRisesAndFadesIn) {
  BuiltMap built = OpenMap();
  built.map->backgroundParallaxDistance = 60.0f;
  // An easing that settles before the slide's last frame, as the map's own does: the last frame drawn may
  // come just before the full duration.
  built.map->animationCurve.keys = {{0.0f, 0.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}};
  ui::CanvasGroup* fade = built.backgrounds[1]->GetComponent<ui::CanvasGroup>();
  fade->alpha = 0.0f;
  built.map->DownArrowPress();
  // Moving down the list, the next background comes up from below its resting place.
  const auto* background = built.backgrounds[1]->GetComponent<ui::RectTransform>();
  EXPECT_FLOAT_EQ(background->anchoredPosition().y, -60.0f);
  EXPECT_FLOAT_EQ(fade->alpha, 0.0f);
  world->Step(10);
  EXPECT_GT(built.listOffset(), 0.0f);
  EXPECT_LT(built.listOffset(), BuiltMap::kStep);
  EXPECT_GT(background->anchoredPosition().y, -60.0f);
  EXPECT_LT(background->anchoredPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(fade->alpha, 1.0f) << "fully opaque after a quarter of the slide";
  world->Step(30);
  EXPECT_FLOAT_EQ(built.listOffset(), BuiltMap::kStep);
  EXPECT_NEAR(background->anchoredPosition().y, 0.0f, 1e-3);
  EXPECT_FLOAT_EQ(fade->alpha, 1.0f);
  // Backgrounds of other levels stay where they are.
  EXPECT_EQ(built.backgrounds[2]->GetComponent<ui::RectTransform>()->anchoredPosition().y, 0.0f);
}

TEST_F(MapViewTest, OnlyTheCurrentUnlockedButtonOpensItsStartScreen) {
  MapWorld::Finish({"LevelCity"});
  MenuClock::Fixed clock(kBeforeEvent);
  BuiltMap built = BuildMap(*world);
  const BuiltMenu menu = BuildMenu(*world, built);
  built.Open(*world);

  // Not the current button: ignored, though unlocked.
  built.button(1).PressMapButton();
  EXPECT_FALSE(menu.startScreen->activeFlag());

  // A locked level in view: neither the relay nor a direct press reaches the menu.
  built.map->DownArrowPress();
  built.map->DownArrowPress();
  ASSERT_EQ(built.map->GetCurrentButton(), &built.button(2));
  built.button(2).GetComponent<ButtonBuzzerPress>()->OnButtonClick();
  built.button(2).PressMapButton();
  EXPECT_FALSE(menu.startScreen->activeFlag());
  EXPECT_TRUE(built.root->activeFlag());

  // The current, unlocked level: its click goes through the relay to the menu, which shows the start screen.
  built.map->UpArrowPress();
  built.button(1).GetComponent<ui::Button>()->Press();
  EXPECT_TRUE(menu.startScreen->activeFlag());
  EXPECT_FALSE(built.root->activeFlag());
}

TEST_F(MapViewTest, ADragEndingWithoutVerticalMovementCountsAsUp) {
  StoreMapIndex(3);
  BuiltMap built = OpenMap();
  struct Case {
    float lastMovement;
    int index;
  };
  for (const Case c : {Case{0.0f, 2}, Case{-5.0f, 1}, Case{12.0f, 2}, Case{0.5f, 3}}) {
    ui::PointerInfo drag;
    drag.delta = {30.0f, c.lastMovement};
    built.map->OnEndDrag(drag);
    EXPECT_EQ(built.map->currentIndex, c.index) << c.lastMovement;
  }
}

TEST_F(MapViewTest, TheKeyboardScrollsTheMapAndOpensTheLevelInView) {
  MapWorld::Finish({"LevelCity", "LevelMountain"});
  MenuClock::Fixed clock(kBeforeEvent);
  world->scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
  BuiltMap built = BuildMap(*world);
  const BuiltMenu menu = BuildMenu(*world, built);
  built.Open(*world);

  world->ui.Tap(keys::kDown);
  EXPECT_EQ(built.map->currentIndex, 1);
  world->ui.Tap(keys::kDown);
  world->ui.Tap(keys::kUp);
  EXPECT_EQ(built.map->currentIndex, 1);
  EXPECT_EQ(ui::EventSystem::current()->selected(), &built.button(1).gameObject());
  world->ui.Tap(keys::kReturn);
  EXPECT_TRUE(menu.startScreen->activeFlag());

  // Back on the map the menu selects the view's first control; the map moves the selection to the level in view.
  menu.menu->BackToMapView();
  world->Step();
  EXPECT_EQ(ui::EventSystem::current()->selected(), &built.button(1).gameObject());
  world->ui.Tap(keys::kReturn);
  EXPECT_TRUE(menu.startScreen->activeFlag());
}

TEST_F(MapViewTest, AControllerScrollsTheMapAndItsMainActionOpensTheLevelInView) {
  MapWorld::Finish({"LevelCity"});
  MenuClock::Fixed clock(kBeforeEvent);
  world->scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
  BuiltMap built = BuildMap(*world);
  const BuiltMenu menu = BuildMenu(*world, built);
  built.Open(*world);
  const auto pad = [&](const char* button) {
    world->ui.input().ControllerButton(0, buttons::IndexOf(button), true);
    world->Step();
    world->ui.input().ControllerButton(0, buttons::IndexOf(button), false);
    world->Step();
  };

  // Straight away, before any direction was pressed, the main action presses the level in view.
  pad("MainAction");
  EXPECT_TRUE(menu.startScreen->activeFlag());
  menu.menu->BackToMapView();
  world->Step();
  EXPECT_FALSE(menu.startScreen->activeFlag());

  // Down to the locked Country: the main action does nothing there; back up to the Mountain it opens.
  pad("Down");
  pad("Down");
  EXPECT_EQ(built.map->currentIndex, 2);
  pad("MainAction");
  EXPECT_FALSE(menu.startScreen->activeFlag());
  pad("Up");
  pad("MainAction");
  EXPECT_TRUE(menu.startScreen->activeFlag());
}

TEST_F(MapViewTest, TheEventShortcutOpensTheEventLevelThroughTheLoadingScreen) {
  BuiltMap built = OpenMap(kDuringEvent);
  built.map->GoToLevelEventEndless();
  ASSERT_EQ(world->loadedScenes.size(), 1u);
  EXPECT_EQ(world->loadedScenes[0], "LevelOrvaneEndless");
  EXPECT_EQ(world->loadedIndexes[0], 16);
}

}  // namespace
}  // namespace dw::test
