/*
 * Loads the shipped map and start screens and checks their wiring, their state and a few of their
 * pixels, with logs captured to show that nothing was reported. A MapScreens sets up the world and
 * canvas, Place puts a prefab on the canvas, frames are stepped, and At and Shoot read the drawn
 * picture. Stored progress and the fixed clock are set before a screen is shown, since it takes
 * its state from them when it opens. The start screen is filled while inactive and then activated.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MapWorld.hpp"
#include "app/ComponentTypes.hpp"
#include "core/LevelList.hpp"
#include "menus/main/ButtonBuzzerPress.hpp"
#include "menus/map/DWMapButton.hpp"
#include "menus/map/MapView.hpp"
#include "menus/map/MenuClock.hpp"
#include "menus/map/StartlevelGuiManager.hpp"
#include "platform/input/Keys.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/CanvasScaling.hpp"
#include "platform/ui/EventSystem.hpp"
#include "support/LogCapture.hpp"
#include "widgets/MenuFocus.hpp"

namespace dw::test {
namespace {

/// The shipped map and start screens under a canvas like the menu's, drawn at a screen size; each test also
/// writes what it drew to the build folder (screenshots/<name>.png) for a look.
class MapScreens {
 public:
  // The component types have to be registered before a prefab is loaded. Scene loads are captured,
  // so pressing start leaves a name in world.loadedScenes that a test can compare.
  explicit MapScreens(PixelSize size) : world(folder, size) {
    RegisterComponentTypes();
    world.CaptureSceneLoads();
    auto& scaler = world.ui.canvas->gameObject().AddComponent<ui::CanvasScaling>();
    scaler.matchWidthOrHeight = 0.5f;
  }
  // The tests check the result for null before using it.
  GameObject* Place(const std::string& prefab) {
    GameObject* placed = Instantiate(Resources::Load<Prefab>(prefab), &world.ui.canvas->transform());
    return placed;
  }
  void Shoot(const std::string& name) {
    // The path is relative to the working directory; an existing folder is no error.
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(world.ui.SavePng("screenshots/" + name + ".png")) << name;
  }
  // Reads the last drawn frame in screen pixels, with y growing upwards, so a frame has to be
  // stepped after a change before its colours can be read.
  [[nodiscard]] Rgba At(float x, float y) const { return world.ui.grab.AtScreen(x, y); }

  // Declared before the world that is constructed on it, so the folder outlives it.
  TempFolder folder;
  MapWorld world;
};

TEST(MapScreens, TheMapLoadsCleanlyWithTenLevelsWiredInMapOrder) {
  MapScreens screens({1280, 720});
  LogCapture log;
  // The prefab is inspected without being placed, so what is checked is the stored wiring and not
  // something a start method filled in.
  const AssetRef<Prefab> prefab = Resources::Load<Prefab>("prefabs/menus/LevelMap");
  ASSERT_TRUE(prefab);
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  const MapView* map = prefab->root().GetComponent<MapView>();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->levelMapDatas.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    const LevelMapData& level = map->levelMapDatas[i];
    SCOPED_TRACE(level.LevelName);
    // Ties the map to the level list entry by entry: the same index has to name the same level,
    // with "Level" put before the list's name.
    EXPECT_EQ(level.LevelName, "Level" + Resources::Load<LevelList>("LevelList")->levelList[i].name);
    ASSERT_TRUE(level.mapButton);
    EXPECT_EQ(level.mapButton->LevelName, level.LevelName);
    EXPECT_TRUE(level.mapButton->Character && level.mapButton->LockScreen && level.mapButton->Title &&
                level.mapButton->objectif4 && level.mapButton->canvas);
    // Exactly one saved call, since a second would handle each press twice.
    EXPECT_EQ(level.mapButton->GetComponent<ButtonBuzzerPress>()->OnClickEvent.savedCalls.size(), 1u);
    EXPECT_TRUE(level.background);
    EXPECT_FALSE(level.displayText.ToString().empty());
    if (i > 0) {
      // The positions have to rise strictly, so a later level always lies further along the list.
      EXPECT_GT(level.contentPosition, map->levelMapDatas[i - 1].contentPosition);
    }
  }
  // The last level fills the progress line completely.
  EXPECT_FLOAT_EQ(map->levelMapDatas.back().redLineFillRate, 1.0f);
  EXPECT_TRUE(map->arrowUp && map->arrowDown && map->textArrowUp && map->textArrowDown && map->eventButton &&
              map->startText && map->redLine && map->grayLine && map->content);
  // The event's pop-up is referred to by name, so its prefab is loaded here to show that the name
  // leads somewhere.
  EXPECT_TRUE(Resources::Load<Prefab>(map->popUpEvent.name()));
}

// One screen size to test, with the name its pictures are saved under.
struct Shot {
  const char* name;
  PixelSize size;
};

TEST(MapScreens, TheMapOpensOnTheStoredLevelAtBothScreenSizes) {
  for (const Shot shot : {Shot{"map_1280x720", {1280, 720}}, Shot{"map_1920x1080", {1920, 1080}}}) {
    SCOPED_TRACE(shot.name);
    MapScreens screens(shot.size);
    // Finishing the City opens the Mountain at index 1 and leaves the Country at index 2 locked,
    // which gives the test one open and one locked button to compare.
    MapWorld::Finish({"LevelCity"});
    // Has to be stored before the map is placed, since the map picks its level when it starts.
    screens.world.preferences.SetInt("MapIndex", 1);
    // Fixes the time for this pass of the loop, so the result does not depend on the day the test
    // runs.
    MenuClock::Fixed clock(Noon(2026, 12, 23));
    LogCapture log;
    GameObject* map = screens.Place("prefabs/menus/LevelMap");
    ASSERT_NE(map, nullptr);
    screens.world.Step(3);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    const MapView* view = map->GetComponent<MapView>();
    EXPECT_EQ(view->currentIndex, 1);
    EXPECT_TRUE(view->levelMapDatas[2].mapButton->LockScreen->activeFlag());
    // Open levels twinkle; locked ones stand still.
    EXPECT_TRUE(view->levelMapDatas[1].mapButton->bandeauFauxFix->enabled());
    EXPECT_FALSE(view->levelMapDatas[2].mapButton->bandeauFauxFix->enabled());
    // The Mountain's button sits in the middle of the screen: its cream frame left of the centre, the snow of its
    // emblem above it.
    const float w = static_cast<float>(shot.size.width), h = static_cast<float>(shot.size.height);
    // A point 12 percent of the height above the centre: on a 1280 by 720 screen that is (640,
    // 446.4).
    const Rgba centre = screens.At(w * 0.5f, h * 0.5f + h * 0.12f);
    EXPECT_GT(centre.b, centre.r) << "the Mountain's blue-grey peak";
    screens.Shoot(shot.name);

    // Down to the locked Country: the slide ends with its locked button in view.
    map->GetComponent<MapView>()->DownArrowPress();
    // Forty frames give the slide time to end before the picture is taken.
    screens.world.Step(40);
    screens.Shoot(std::string(shot.name) + "_locked");
  }
}

TEST(MapScreens, TheStartScreenAndItsServicesLoadCleanlyWithTheirPartsWired) {
  MapScreens screens({1280, 720});
  for (const char* name :
       {"prefabs/menus/StartLevelScreen", "prefabs/menus/GameServicesDisplay", "prefabs/menus/map/PopUpEvent"}) {
    SCOPED_TRACE(name);
    // A fresh capture for each prefab, so a logged line is reported under the name of the prefab
    // that caused it.
    LogCapture log;
    EXPECT_TRUE(Resources::Load<Prefab>(name));
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  }
  // Placing is watched separately, since creating the objects can log things that loading did not.
  LogCapture log;
  GameObject* placed = screens.Place("prefabs/menus/StartLevelScreen");
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  const StartlevelGuiManager* screen = placed->GetComponent<StartlevelGuiManager>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->gameServicesDisplay);
  EXPECT_EQ(screen->levelStartDataList->levelStartDatas.size(), 10u);
  // One slot for each of a level's six collectibles.
  EXPECT_EQ(screen->collectiblesGUI->transform().childCount(), 6u);
  EXPECT_TRUE(screen->content && screen->EndlessButtonBody && screen->EndlessButtonCanvas && screen->quitIcon &&
              screen->scoreTextNormal && screen->scoreTextEndless && screen->worldLabelNormal &&
              screen->characterAnimatorControllerNormal && screen->InfoEndless && screen->popUpEndlessLock &&
              screen->popUpEndlessUnLock && screen->collectibleLevelList);
  // The endless button's two faces are looked up by child name, so renaming them in the prefab
  // breaks this.
  EXPECT_TRUE(screen->EndlessButtonBody->transform().Find("Normal") &&
              screen->EndlessButtonBody->transform().Find("Endless"));
}

TEST(MapScreens, TheStartScreenShowsBothModesAndTheLeaderboardAtBothScreenSizes) {
  for (const Shot shot : {Shot{"start_1280x720", {1280, 720}}, Shot{"start_1920x1080", {1920, 1080}}}) {
    SCOPED_TRACE(shot.name);
    MapScreens screens(shot.size);
    // The progress is changed and handed back with SetPlayerLevelData before the screen is placed,
    // so the screen finds the scores when it is filled.
    PlayerLevelData* city = PlayerData::GetPlayerLevelData("LevelCity");
    city->maxScoreNormal = 164;
    city->maxScoreEndless = 2315;
    city->hasPassedFinishLine = true;
    city->collectableObjects = {"City_Collectible_Key", "City_Collectible_Postcard"};
    PlayerData::SetPlayerLevelData(*city);
    GameServices services;
    services.SignIn();
    for (int score : {2315, 1800, 960}) services.SubmitScore("LeaderboardCity", score);
    MenuClock::Fixed clock(Noon(2026, 12, 23));
    GameObject* placed = screens.Place("prefabs/menus/StartLevelScreen");
    ASSERT_NE(placed, nullptr);
    auto* screen = placed->GetComponent<StartlevelGuiManager>();
    screen->Endless = true;
    // The screen is hidden while it gets its level, so activating it below is an opening with the
    // level already known.
    placed->SetActive(false);
    screen->setName("LevelCity");
    screen->InitStartLevelGui();
    // Started after the filling, so this capture covers the opening and the first three frames.
    LogCapture log;
    placed->SetActive(true);
    screens.world.Step(3);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_NE(screen->scoreTextNormal->text.find("164"), std::string::npos);
    // By day the quit control is drawn black on the light backdrop.
    EXPECT_EQ(screen->quitText->color, Color::Black());
    screens.Shoot(shot.name + std::string("_normal"));

    // Switches to the endless side; the frames after it let the change finish before colours are
    // read.
    screen->EndlessButtonPress();
    screens.world.Step(40);
    EXPECT_EQ(screen->quitText->color, Color::White());
    const Rgba sky =
        screens.At(static_cast<float>(shot.size.width) * 0.5f, static_cast<float>(shot.size.height) * 0.8f);
    // Red and green together have to stay below 240, so a dark blue such as 30 and 40 passes while
    // a light day sky does not.
    EXPECT_LT(sky.r + sky.g, 2 * 120) << "the night backdrop of endless mode is in view";
    screens.Shoot(shot.name + std::string("_endless"));

    screen->gameServicesDisplay->DisplayLevelLeaderboard();
    screens.world.Step(3);
    const Transform& rows = screen->gameServicesDisplay->levelRows->transform();
    // Asserted first because the third child is read by index below.
    ASSERT_GE(rows.children().size(), 3u);
    EXPECT_EQ(rows.children()[0]->Find("Score")->gameObject().GetComponent<ui::Text>()->text, "2315");
    // The scores were submitted in falling order, and the third row has to hold the lowest of
    // them.
    EXPECT_EQ(rows.children()[2]->Find("Score")->gameObject().GetComponent<ui::Text>()->text, "960");
    screens.Shoot(shot.name + std::string("_leaderboard"));
  }
}

TEST(MapScreens, EveryLevelsStartScreenShowsItsOwnDayAndNightAndAnUnknownOneTheSharedPair) {
  MapScreens screens({960, 540});
  MenuClock::Fixed clock(Noon(2026, 12, 23));
  GameObject* placed = screens.Place("prefabs/menus/StartLevelScreen");
  ASSERT_NE(placed, nullptr);
  auto* screen = placed->GetComponent<StartlevelGuiManager>();
  screen->Endless = true;
  // Read before any level is set, so these are the pictures the prefab itself carries, the ones a
  // level without its own falls back to.
  const std::string sharedNormal = screen->worldBackGroundNormal->sprite->name();
  const std::string sharedEndless = screen->worldBackGroundEndless->sprite->name();
  std::vector<std::string> levels;
  for (const LevelInfo& level : Resources::Load<LevelList>("LevelList")->levelList) levels.push_back(level.name);
  // Between two levels with their own, one without: it must not keep the level before's pictures.
  levels.insert(levels.begin() + 1, "Nowhere");
  for (const std::string& level : levels) {
    SCOPED_TRACE(level);
    // A new capture per level keeps the missing-picture line of one level from counting against
    // the next.
    LogCapture log;
    placed->SetActive(false);
    // The same placed screen serves all levels, so this loop also shows that nothing of the
    // previous level is left behind.
    screen->setName("Level" + level);
    screen->InitStartLevelGui();
    placed->SetActive(true);
    const std::string normal = screen->worldBackGroundNormal->sprite->name();
    const std::string endless = screen->worldBackGroundEndless->sprite->name();
    if (level == "Nowhere") {
      EXPECT_EQ(normal, sharedNormal);
      EXPECT_EQ(endless, sharedEndless);
      EXPECT_TRUE(log.Contains("sprites/Nowhere/Nowhere_StartBackdrop_Normal")) << "the missing picture is named";
      continue;
    }
    // For Lake, the name has to contain "Lake/Lake_StartBackdrop_Normal.svg", which proves both
    // the folder and the file.
    EXPECT_NE(normal.find(level + "/" + level + "_StartBackdrop_Normal.svg"), std::string::npos) << normal;
    EXPECT_NE(endless.find(level + "/" + level + "_StartBackdrop_Endless.svg"), std::string::npos) << endless;
    EXPECT_FALSE(log.Contains("StartBackdrop"));
    // The level's own runner is the one shown: the cyclist with its bike in the Country, the plain runner only
    // in the City.
    const auto& shown = screen->characterAnimatorControllerNormal->controller();
    ASSERT_NE(shown, nullptr);
    const std::string runner = shown->name();
    // Compares two conditions, so it fails both when the City lacks the plain runner and when
    // another level shows it.
    EXPECT_EQ(runner.find("/Runner") != std::string::npos, level == "City") << runner;
    GameObject* bike = screen->characterNormal->transform().Find("Bike")
                           ? &screen->characterNormal->transform().Find("Bike")->gameObject()
                           : nullptr;
    // The bike is part of the character in every level and is only switched on or off, so its
    // absence is a fault even outside the Country.
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->activeFlag(), level == "Country");
    screens.world.Step(3);
    screens.Shoot("start_" + level + "_normal");
    screen->EndlessButtonPress();
    screens.world.Step(40);
    screens.Shoot("start_" + level + "_endless");
    // A second press returns to the normal side, so the next level starts from the same state.
    screen->EndlessButtonPress();
    screens.world.Step(40);
  }
}

TEST(MapScreens, TheStartScreenIsUsableWithTheKeyboardAlone) {
  MapScreens screens({1280, 720});
  // The event system is created before the screen, because FocusFirstControl and the key presses
  // below need one to hold the selection.
  screens.world.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
  MenuClock::Fixed clock(Noon(2026, 12, 23));
  GameObject* placed = screens.Place("prefabs/menus/StartLevelScreen");
  ASSERT_NE(placed, nullptr);
  auto* screen = placed->GetComponent<StartlevelGuiManager>();
  placed->SetActive(false);
  screen->setName("LevelLake");
  screen->InitStartLevelGui();
  placed->SetActive(true);
  FocusFirstControl(*placed);  // as the menu does when it shows a view
  screens.world.Step();
  // Asks the event system anew at each call, so the checks see the selection after the latest key
  // press.
  const auto selected = [] { return ui::EventSystem::current()->selected(); };
  ASSERT_NE(selected(), nullptr);
  EXPECT_EQ(selected()->name, "Start") << "the first control of the screen is its start button";

  // The information about endless mode opens with its own back button selected, and closes again.
  ui::EventSystem::current()->SetSelected(&placed->transform().Find("Info")->gameObject());
  // Return presses the selected control, here the information button.
  screens.world.ui.Tap(keys::kReturn);
  EXPECT_TRUE(screen->InfoEndless->activeFlag());
  EXPECT_EQ(selected()->name, "Back");
  screens.world.ui.Tap(keys::kReturn);
  EXPECT_FALSE(screen->InfoEndless->activeFlag());
  // Closing returns the selection to the start button, not to the information button that opened
  // the panel.
  EXPECT_EQ(selected()->name, "Start");

  screens.world.ui.Tap(keys::kReturn);
  // Comparing the whole list also shows that the earlier presses of Return loaded no scene.
  EXPECT_EQ(screens.world.loadedScenes, std::vector<std::string>{"LevelLake"});
}

}  // namespace
}  // namespace dw::test
