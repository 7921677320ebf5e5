/*
 * Checks which views the menu shows, which sound it plays and which action the back key runs,
 * using a small menu built in code instead of the scene file. Waking the manager opens the first
 * view, chosen by a static first-visit flag. From there each view change hides a list of other
 * views and stores a back action, which Escape and the back buttons run. The tests drive those
 * changes by direct calls, by messages sent by name or by simulated input, then compare the set of
 * active views.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MenuWorld.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "menus/map/StartlevelGuiManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "support/LogCapture.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

// These names are the keys of the fixture's view and button maps, and the table test starts from
// this full list when it works out what should remain visible.
const std::vector<std::string> kViews = {"Map",   "StartLevel", "StartLevelStandAlone", "Settings", "Profile", "Start",
                                         "Admin", "Credits"};

/// The menu scene in small: the manager, one element per view with a button in it, and an event system.
struct Menu {
  explicit Menu(MenuWorld& w, bool firstVisit) : world(w) {
    // The flag is static, so it outlives a single menu, and a first visit clears it. It has to be
    // set before the manager wakes, because waking reads it to pick the opening view.
    MenuGuiManager::firstTime = firstVisit;
    w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    // The object stays dormant while its views and sounds are assigned. Woken earlier, the manager
    // would open its first view with these fields still unset.
    GameObject& object = w.scene().CreateDormantObject("MenuGuiManager");
    manager = &object.AddComponent<MenuGuiManager>();
    for (const std::string& name : kViews) {
      GameObject& view = w.ui.Element(name, {0, 0}, {600, 300});
      GameObject& button = w.ui.Element(name + "Button", {0, 0}, {200, 80}, &view);
      button.AddComponent<ui::Image>();
      buttons[name] = &button.AddComponent<ui::Button>();
      views[name] = &view;
    }
    startScreen = &views["StartLevel"]->AddComponent<StartlevelGuiManager>();
    manager->scrollView = views["Map"];
    manager->startLevelView = views["StartLevel"];
    manager->startLevelViewStandAlone = views["StartLevelStandAlone"];
    manager->settingView = views["Settings"];
    manager->playerProfilView = views["Profile"];
    manager->startView = views["Start"];
    manager->adminView = views["Admin"];
    manager->creditView = views["Credits"];
    manager->selectSound = AudioClipRef(SelectClip());
    manager->backSound = AudioClipRef(BackClip());
    w.scene().Wake(object);
  }

  /// Binds a view's button to a message of the manager, as a scene file does.
  void Bind(const std::string& view, const std::string& message) {
    // The call is stored as a target object and a method name, so the string must match a message
    // the manager answers to.
    buttons[view]->onClick.savedCalls.push_back({Ref<GameObject>(&manager->gameObject()), message});
  }
  [[nodiscard]] std::set<std::string> Shown() const {
    std::set<std::string> shown;
    // Reads each view's own flag, which is what the manager's view changes switch.
    for (const auto& [name, view] : views)
      if (view->activeFlag()) shown.insert(name);
    return shown;
  }
  // Makes every view visible first, so that a view missing afterwards must have been hidden by the
  // operation under test.
  void ShowAll() {
    for (auto& [name, view] : views) view->SetActive(true);
  }
  /// Escape down for one frame (a controller's B and Back arrive as Escape).
  void Escape() {
    // Press and release each get a frame of their own, so a second call counts as a new press and
    // not as a key still held down.
    world.ui.input().KeyEvent(keys::kEscape, true);
    world.Step();
    world.ui.input().KeyEvent(keys::kEscape, false);
    world.Step();
  }

  // Held by reference, so the world must be declared before the menu and outlive it.
  MenuWorld& world;
  MenuGuiManager* manager = nullptr;
  StartlevelGuiManager* startScreen = nullptr;
  std::map<std::string, GameObject*> views;
  std::map<std::string, ui::Button*> buttons;
};

class MenuGuiManagerTest : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(MenuGuiManagerTest, TheFirstVisitOpensOnTheStartViewAloneAndEscapeQuits) {
  MenuWorld w(folder);
  Menu menu(w, true);
  EXPECT_EQ(menu.Shown(), std::set<std::string>{"Start"});
  EXPECT_FALSE(MenuGuiManager::firstTime);
  EXPECT_EQ(w.Playing("select") + w.Playing("back"), 0) << "the menu opens silently";
  EXPECT_TRUE(menu.manager->backButton == &MenuGuiManager::Quit);

  LogCapture log;
  w.Step();
  // An idle frame must not quit; the request may come only from the Escape that follows.
  EXPECT_FALSE(w.ui.world().engine().quitRequested());
  menu.Escape();
  EXPECT_TRUE(w.ui.world().engine().quitRequested());
  EXPECT_TRUE(log.Contains("Application Quit"));
}

TEST_F(MenuGuiManagerTest, BackFromALevelTheMenuOpensOnTheMapAndEscapeQuits) {
  MenuWorld w(folder);
  Menu menu(w, false);
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Map"}));
  // Unlike the silent first visit, a return from a level plays the back sound once while the
  // manager wakes.
  EXPECT_EQ(w.Playing("back"), 1);
  EXPECT_TRUE(menu.manager->backButton == &MenuGuiManager::Quit);
  menu.Escape();
  EXPECT_TRUE(w.ui.world().engine().quitRequested());
}

TEST_F(MenuGuiManagerTest, EveryViewChangeShowsItsViewHidesItsListAndSetsTheBackAction) {
  struct Case {
    const char* operation;
    std::function<void(MenuGuiManager&)> run;
    const char* sound;
    std::set<std::string> shown;
    // Lists only the views the operation itself switches off. SettingButtonPress, for example,
    // leaves the admin view out, and the admin panel test below depends on that.
    std::set<std::string> hidden;
    MenuGuiManager::BackAction back;
  };
  const std::vector<Case> cases = {
      {"BackToMapView",
       [](MenuGuiManager& m) { m.BackToMapView(); },
       "back",
       {"Map"},
       {"StartLevel", "Settings", "Profile", "StartLevelStandAlone", "Admin", "Start", "Credits"},
       &MenuGuiManager::Quit},
      {"MapButtonPress",
       [](MenuGuiManager& m) { m.MapButtonPress("LevelCity"); },
       "select",
       {"StartLevel"},
       {"Profile", "Map", "Settings", "Credits"},
       &MenuGuiManager::BackToMapView},
      {"SettingButtonPress",
       [](MenuGuiManager& m) { m.SettingButtonPress(); },
       "select",
       {"Settings"},
       {"Map", "StartLevel", "Profile", "Start", "Credits"},
       &MenuGuiManager::BackToMapView},
      {"CreditsBackButtonPress",
       [](MenuGuiManager& m) { m.CreditsBackButtonPress(); },
       "back",
       {"Settings"},
       {"Map", "StartLevel", "Profile", "Start", "Credits"},
       &MenuGuiManager::BackToMapView},
      {"PlayerProfilButtonPress",
       [](MenuGuiManager& m) { m.PlayerProfilButtonPress(); },
       "select",
       {"Profile"},
       {"Settings", "Map", "StartLevel", "Start", "Credits"},
       &MenuGuiManager::BackToMapView},
      {"AdminPanelButtonPress",
       [](MenuGuiManager& m) { m.AdminPanelButtonPress(); },
       "select",
       {"Admin"},
       {"Settings", "Map", "StartLevel", "Start", "Profile", "Credits"},
       &MenuGuiManager::SettingButtonPress},
      {"OnCreditButtonPress",
       [](MenuGuiManager& m) { m.OnCreditButtonPress(); },
       "select",
       {"Credits"},
       {"Admin", "Settings", "Map", "StartLevel", "Start", "Profile"},
       &MenuGuiManager::SettingButtonPress},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // Every row gets a new world and menu, so neither sounds nor back actions carry over from the
    // row before.
    MenuWorld w(folder);
    Menu menu(w, false);
    menu.ShowAll();
    w.ui.world().StepSeconds(0.5);  // the opening sound has ended
    c.run(*menu.manager);
    std::set<std::string> expected;
    // Expected is every view minus the hidden ones: MapButtonPress hides four of the eight, so
    // StartLevel, StartLevelStandAlone, Start and Admin stay visible.
    for (const std::string& view : kViews)
      if (!c.hidden.count(view)) expected.insert(view);
    EXPECT_EQ(menu.Shown(), expected) << "views not named by the operation keep their state";
    for (const std::string& view : c.shown) EXPECT_TRUE(menu.views[view]->activeFlag()) << view;
    EXPECT_EQ(w.Playing(c.sound), 1);
    // The total over both clips also catches an operation that plays the right sound and the other
    // one with it.
    EXPECT_EQ(w.Playing("select") + w.Playing("back"), 1) << "one sound per change";
    EXPECT_TRUE(menu.manager->backButton == c.back);
  }
}

TEST_F(MenuGuiManagerTest, AChosenLevelReachesItsStartScreenAndBackReturnsToTheMap) {
  MenuWorld w(folder);
  Menu menu(w, false);
  LogCapture log;
  menu.manager->MapButtonPress("LevelCity");
  // The manager hands the name on to the component that sits on the start level view.
  EXPECT_EQ(menu.startScreen->levelName, "LevelCity");
  EXPECT_TRUE(menu.Shown().count("StartLevel"));
  EXPECT_FALSE(menu.Shown().count("Map"));
  EXPECT_FALSE(log.Contains("error"));
  menu.Escape();
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Map"}));
}

TEST_F(MenuGuiManagerTest, FromTheCreditsBackLeadsToTheSettingsAndBackAgainToTheMap) {
  MenuWorld w(folder);
  Menu menu(w, true);
  menu.manager->SettingButtonPress();
  menu.manager->OnCreditButtonPress();
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Credits"}));
  // The credits stored SettingButtonPress as their back action. Running it stores BackToMapView in
  // turn, and that stores Quit, so three Escapes lead from the credits out of the game.
  menu.Escape();
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Settings"}));
  menu.Escape();
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Map"}));
  EXPECT_FALSE(w.ui.world().engine().quitRequested());
  menu.Escape();
  EXPECT_TRUE(w.ui.world().engine().quitRequested()) << "from the map, back quits";
}

TEST_F(MenuGuiManagerTest, BackFromTheAdminPanelShowsTheSettingsOverItAndASecondBackHidesBoth) {
  MenuWorld w(folder);
  Menu menu(w, true);
  menu.manager->SettingButtonPress();
  menu.manager->AdminPanelButtonPress();
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Admin"}));
  menu.Escape();
  // Back runs SettingButtonPress, which shows the settings but does not hide the admin view. The
  // next back runs BackToMapView, whose hide list covers both.
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Admin", "Settings"}));
  menu.Escape();
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Map"}));
}

TEST_F(MenuGuiManagerTest, EscapeClosesAnOpenPopUpWithoutLeavingTheView) {
  MenuWorld w(folder);
  Menu menu(w, true);
  menu.manager->MapButtonPress("LevelCity");
  // The pop-up is a child of the start level view, so it would also vanish if that view were
  // hidden. The check on the view's own flag tells the two outcomes apart.
  GameObject& popUp = w.ui.Element("PopUpEndlessLock", {0, 0}, {400, 300}, menu.views["StartLevel"]);
  popUp.AddComponent<PopUp>();
  const Ref<GameObject> popUpRef(&popUp);
  w.Step();
  menu.Escape();
  // Closing may destroy the pop-up by the end of the frame; the handle reads empty then.
  const GameObject* stillThere = popUpRef.Get();
  // Any of three states counts as closed: already destroyed, marked for destruction, or inactive.
  EXPECT_TRUE(!stillThere || stillThere->destroying() || !stillThere->activeInTree()) << "the pop-up closed";
  EXPECT_TRUE(menu.views["StartLevel"]->activeFlag()) << "and the start screen stays";
  // Lets the closing finish, so that the next Escape finds no pop-up and goes to the view's back
  // action.
  w.Step(3);
  menu.Escape();
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Map"}));
}

TEST_F(MenuGuiManagerTest, TheViewsBackButtonsRunTheSameBackActionAsEscape) {
  MenuWorld w(folder);
  Menu menu(w, true);
  menu.manager->PlayerProfilButtonPress();
  // The message runs whatever action is stored at that moment: the first call returns to the map,
  // which stores Quit, and the second call therefore quits.
  EXPECT_TRUE(menu.manager->gameObject().CallMessage("BackButtonPress"));
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Map"}));
  EXPECT_TRUE(menu.manager->gameObject().CallMessage("BackButtonPress"));
  EXPECT_TRUE(w.ui.world().engine().quitRequested());
}

TEST_F(MenuGuiManagerTest, TheKeyboardAndAControllerReachEveryViewWithoutThePointer) {
  MenuWorld w(folder);
  Menu menu(w, true);
  // Each view has a single button here, so the view that appears next shows which button the input
  // reached.
  menu.Bind("Start", "BackToMapView");           // play
  menu.Bind("Map", "SettingButtonPress");        // a button on the map
  menu.Bind("Settings", "OnCreditButtonPress");  // the credits button of the settings
  w.Step();
  // Before any navigation the main action (Space, a controller's A) presses the start view's first control.
  w.ui.input().script().Press("MainAction");
  w.Step();
  w.ui.input().script().Release("MainAction");
  w.Step();
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Map"}));
  // The map keeps its own selection; an arrow reaches its controls, Return presses one.
  w.ui.Tap(keys::kDown);
  w.ui.Tap(keys::kReturn);
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Settings"}));
  // Once navigating, the event system submits with the main action; the view just shown has the selection.
  w.ui.input().script().Press("MainAction");
  w.Step();
  w.ui.input().script().Release("MainAction");
  w.Step();
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Credits"}));
  menu.Escape();
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Settings"}));
  menu.Escape();
  EXPECT_EQ(menu.Shown(), (std::set<std::string>{"Map"}));
}

}  // namespace
}  // namespace dw::test
