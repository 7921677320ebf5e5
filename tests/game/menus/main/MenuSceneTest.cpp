/*
 * Loads the real Menu scene file and walks through its views, checking texts, selection, scrolling
 * and layout at two screen sizes. The helper class builds the scene, hands it to the engine and
 * wakes its top objects, after which tests find objects by their path below the menu canvas. One
 * test follows a player's route through the menu with button presses and keys. The other switches
 * views on directly and inspects their button labels in four languages. Lines logged about the
 * scene file itself count as failures in the first test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "ComponentTypes.hpp"
#include "MenuWorld.hpp"
#include "core/Date.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "menus/main/PlayerProfilView.hpp"
#include "platform/assets/SceneFileBuilder.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/LogCapture.hpp"
#include "support/ScreenLayout.hpp"

namespace dw::test {
namespace {

/// The game's Menu scene file opened in a menu world of a given screen size, as the game opens it.
class MenuScene {
 public:
  explicit MenuScene(MenuWorld& w) : world(w) {
    RegisterComponentTypes();
    // Set before the objects wake, so the menu opens on its start view whatever an earlier test
    // left in the static flag.
    MenuGuiManager::firstTime = true;
    ResourceFile file{"scenes/Menu", "scenes/Menu.json", std::string(DASHWELL_TEST_DATA_DIR) + "/scenes/Menu.json"};
    SceneFileBuilder builder("Menu", 1, file);
    // The builder works in portions and returns true once it has finished, so the loop needs no
    // body.
    while (!builder.Step(256)) {
    }
    loaded = !builder.failed();
    // After a failed build no scene is set, so tests must assert loaded before they look up any
    // object.
    if (!loaded) return;
    // The list of top objects is copied before TakeScene gives the scene away. They are woken only
    // once the engine holds that scene.
    const std::vector<GameObject*> tops = builder.tops();
    w.ui.world().engine().SetScene(builder.TakeScene());
    for (GameObject* top : tops) w.scene().Wake(*top);
    w.Step(3);
  }

  /// The object at `path` below the menu canvas, shown or hidden.
  GameObject& Object(const std::string& path) {
    // An empty path skips the loop and returns the canvas itself, which is how the profile step
    // reaches the manager.
    GameObject* at = nullptr;
    for (GameObject* top : world.scene().roots())
      if (top->name == "MenuCanvas") at = top;
    std::size_t from = 0;
    while (at && from < path.size()) {
      // The last segment has no slash after it, so the search result is capped at the path's
      // length. For "Map/MapBar/Settings" the segments start at 0, 4 and 11; the next start, 20,
      // is past the length of 19 and ends the loop.
      const std::size_t slash = std::min(path.find('/', from), path.size());
      const std::string name = path.substr(from, slash - from);
      GameObject* next = nullptr;
      // Only direct children are compared, and if two share a name the later one is taken.
      for (Transform* child : at->transform().children())
        if (child->gameObject().name == name) next = &child->gameObject();
      at = next;
      from = slash + 1;
    }
    // A missing object throws with its path, so a renamed object in the scene file gives a
    // readable failure instead of a null access.
    if (!at) throw std::runtime_error("no object MenuCanvas/" + path);
    return *at;
  }
  bool Shown(const std::string& view) { return Object(view).activeInTree(); }
  void Press(const std::string& path) {
    // Presses the button component directly, without a pointer or a selection, so the path must
    // name an object that has one.
    Object(path).GetComponent<ui::Button>()->Press();
    world.Step();
  }
  std::string TextOf(const std::string& path) { return Object(path).GetComponent<ui::Text>()->text; }
  void Escape() {
    world.ui.input().KeyEvent(keys::kEscape, true);
    world.Step();
    world.ui.input().KeyEvent(keys::kEscape, false);
    world.Step();
  }
  /// Keeps a picture of the screen when DASHWELL_MENU_SCREENSHOTS names a folder (to look at the menu).
  void Keep(const std::string& name) {
    const char* folder = std::getenv("DASHWELL_MENU_SCREENSHOTS");
    if (!folder) return;
    // The size becomes part of the file name, which keeps the pictures of different screen sizes
    // apart.
    const PixelSize size = world.ui.grab.size;
    world.ui.SavePng(std::string(folder) + "/" + name + "_" + std::to_string(size.width) + "x" +
                     std::to_string(size.height) + ".png");
  }

  MenuWorld& world;
  bool loaded = false;
};

/// Lines the menu scene's own file logged (the placed prefabs answer for theirs).
std::vector<std::string> MenuFileProblems(const LogCapture& log) {
  // Keeps only lines that mention the scene file's path; other logged lines are ignored here.
  std::vector<std::string> problems;
  for (const std::string& line : log.lines())
    if (line.find("scenes/Menu.json") != std::string::npos) problems.push_back(line);
  return problems;
}

class MenuSceneTest : public ::testing::TestWithParam<PixelSize> {
 protected:
  TempFolder folder;
};

TEST_P(MenuSceneTest, TheMenuOpensOnItsStartViewAndEveryViewWorksFromItsButtons) {
  MenuWorld w(folder, GetParam());
  LogCapture log;
  MenuScene menu(w);
  ASSERT_TRUE(menu.loaded);
  EXPECT_EQ(MenuFileProblems(log), std::vector<std::string>{});

  EXPECT_TRUE(menu.Shown("StartView"));
  for (const char* hidden : {"Map", "SettingsView", "ProfileView", "CreditsView"}) EXPECT_FALSE(menu.Shown(hidden));
  ui::EventSystem* events = ui::EventSystem::current();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->selected(), &menu.Object("StartView/Play")) << "play is ready for the keyboard";
  // The play button shows green where the layout puts it, at any screen size.
  const ui::Rect play = menu.Object("StartView/Play").GetComponent<ui::RectTransform>()->screenBounds();
  // The sample lies 0.4 of the width left of the centre, a tenth of the width inside the left
  // edge: on a button 200 wide, 80 from the centre and 20 from the edge.
  const Rgba green = w.ui.grab.AtScreen(play.center().x - play.width * 0.4f, play.center().y);
  EXPECT_GT(green.g, green.r + 40);
  EXPECT_GT(green.g, green.b + 40);
  menu.Keep("menu_start");
  // An arrow moves the selection among the start view's buttons, and it shows.
  w.ui.Tap(keys::kDown);
  EXPECT_TRUE(events->navigating());
  GameObject* selected = events->selected();
  ASSERT_NE(selected, nullptr);
  EXPECT_NE(selected, &menu.Object("StartView/Play"));
  // The new selection must have the start view as its parent, so the arrow may not jump to a
  // button of a hidden view.
  EXPECT_EQ(selected->transform().parent(), &menu.Object("StartView").transform());
  w.Step(10);
  menu.Keep("menu_start_focus");

  menu.Press("StartView/Settings");
  EXPECT_TRUE(menu.Shown("SettingsView"));
  EXPECT_FALSE(menu.Shown("StartView"));
  EXPECT_EQ(menu.TextOf("SettingsView/Panel/MusicState/Text"), "On");
  EXPECT_EQ(menu.TextOf("SettingsView/Panel/GenderState/Text"), "Boy");
  EXPECT_EQ(menu.TextOf("SettingsView/Panel/LanguageButton/Text"), "English");
  w.Step(2);
  menu.Keep("menu_settings");

  menu.Press("SettingsView/Panel/LanguageButton");
  EXPECT_EQ(menu.TextOf("SettingsView/Panel/LanguageButton/Text"), "Deutsch") << "the labels follow at once";
  EXPECT_EQ(menu.TextOf("SettingsView/Panel/MusicState/Text"), "An");
  EXPECT_EQ(menu.TextOf("SettingsView/Panel/Header/Title"), "Einstellungen");
  w.Step(2);
  menu.Keep("menu_settings_german");
  // Four languages form a cycle, so these three presses after the first one come back to English,
  // and the later text checks can expect English again.
  for (int i = 0; i < 3; ++i) menu.Press("SettingsView/Panel/LanguageButton");
  EXPECT_EQ(w.localization.currentLanguage(), AvailableLanguage::English);

  menu.Press("SettingsView/Panel/CreditsButton");
  EXPECT_TRUE(menu.Shown("CreditsView"));
  auto* page = menu.Object("CreditsView/Panel/Scroll/Viewport/Page").GetComponent<ui::RectTransform>();
  // The starting offset is read first, because the check is about the distance rolled and not
  // about a fixed position.
  const float top = page->anchoredPosition().y;
  w.ui.world().StepSeconds(6.0);
  EXPECT_GT(page->anchoredPosition().y, top + 50.0f) << "the credits roll by themselves";
  menu.Keep("menu_credits");
  menu.Escape();
  EXPECT_TRUE(menu.Shown("SettingsView"));
  menu.Escape();
  EXPECT_TRUE(menu.Shown("Map"));
  EXPECT_FALSE(menu.Shown("SettingsView"));
  w.Step(2);
  menu.Keep("menu_map");
  // The map's settings button is one arrow away from the current level, and Return opens the settings.
  GameObject* level = events->selected();
  w.ui.Tap(keys::kRight);
  EXPECT_EQ(events->selected(), &menu.Object("Map/MapBar/Settings"));
  w.ui.Tap(keys::kReturn);
  EXPECT_TRUE(menu.Shown("SettingsView"));
  menu.Escape();
  ASSERT_TRUE(menu.Shown("Map"));
  EXPECT_EQ(events->selected(), level) << "back on the map its current level is selected again";
  // Return on the map presses its current level, whose start screen opens; back returns to the map.
  w.ui.Tap(keys::kReturn);
  w.Step(2);
  EXPECT_TRUE(menu.Shown("StartLevelScreen"));
  EXPECT_FALSE(menu.Shown("Map"));
  w.ui.world().StepSeconds(1.0);
  menu.Keep("menu_level_start");
  menu.Escape();
  EXPECT_TRUE(menu.Shown("Map"));
  EXPECT_FALSE(menu.Shown("StartLevelScreen"));

  // Calls the manager directly instead of going through a button.
  menu.Object("").GetComponent<MenuGuiManager>()->PlayerProfilButtonPress();
  w.Step(2);
  EXPECT_TRUE(menu.Shown("ProfileView"));
  auto* profile = menu.Object("ProfileView").GetComponent<PlayerProfilView>();
  // The expected height depends on today's date, so the test applies the view's own start and end
  // dates to the clock and holds before, during and after the event.
  const bool ended = PhaseOf(profile->startDate, profile->endDate, std::time(nullptr)) == EventWindowPhase::After;
  auto* collection = menu.Object("ProfileView/Panel/Scroll/Viewport/Page").GetComponent<ui::RectTransform>();
  EXPECT_EQ(collection->sizeDelta().y,
            ended ? PlayerProfilView::kHeightAfterEventEnd : PlayerProfilView::kHeightBeforeEventEnd);
  EXPECT_EQ(menu.TextOf("ProfileView/Panel/Scroll/Viewport/Page/LevelCity/Title"), "City");
  menu.Keep("menu_collection");
  // The arrows read the whole collection without a pointer.
  const float pageTop = collection->anchoredPosition().y;
  // The key stays down for half a second, because this checks scrolling while an arrow is held
  // rather than a single tap.
  w.ui.input().KeyEvent(keys::kDown, true);
  w.ui.world().StepSeconds(0.5);
  w.ui.input().KeyEvent(keys::kDown, false);
  w.Step();
  EXPECT_GT(collection->anchoredPosition().y, pageTop + 200.0f);
  menu.Keep("menu_collection_scrolled");
  menu.Escape();
  EXPECT_TRUE(menu.Shown("Map"));
  EXPECT_EQ(MenuFileProblems(log), std::vector<std::string>{});
}

// A label sized for English alone gets squeezed by best fit in German or Italian: every button of every menu view
// keeps its labels near their size in all four languages.
TEST_P(MenuSceneTest, EveryButtonLabelKeepsItsSizeInEveryLanguage) {
  MenuWorld w(folder, GetParam());
  MenuScene menu(w);
  ASSERT_TRUE(menu.loaded);
  const std::vector<std::string> views = {"StartView",    "Map",         "StartLevelScreen",
                                          "SettingsView", "ProfileView", "CreditsView"};
  for (AvailableLanguage language :
       {AvailableLanguage::French, AvailableLanguage::English, AvailableLanguage::German, AvailableLanguage::Italian}) {
    w.localization.ChangeLanguage(language);
    for (const std::string& view : views) {
      // Switches the views directly instead of through the manager, leaving exactly one of the six
      // active, so that each is measured alone.
      for (const std::string& other : views) menu.Object(other).SetActive(other == view);
      // Gives the texts and the layout some frames to follow the new language and view before
      // anything is measured.
      w.Step(3);
      SCOPED_TRACE(view + " in " + screen_layout::LanguageCode(language));
      // Faults are added without stopping the test, so one run lists every bad label in all
      // languages and views.
      for (const std::string& fault : screen_layout::ShrunkButtonLabels(menu.Object(view), 0.8f))
        ADD_FAILURE() << fault;
      // A label keeps clear of the icon beside it.
      for (ui::Button* button : menu.Object(view).GetComponentsInChildren<ui::Button>()) {
        Transform* icon = button->transform().Find("Icon");
        Transform* label = button->transform().Find("Text");
        // Buttons lacking an icon or a label are skipped, and so is a hidden icon, since it cannot
        // collide with anything on screen.
        if (icon && label && icon->gameObject().activeInTree() &&
            screen_layout::Overlap(screen_layout::Bounds(icon->gameObject()),
                                   screen_layout::Bounds(label->gameObject())))
          ADD_FAILURE() << button->gameObject().name << ": its label touches its icon";
      }
      if (language == AvailableLanguage::German || language == AvailableLanguage::Italian)
        screen_layout::KeepShot("labels_" + view + "_" + screen_layout::LanguageCode(language), w.ui.grab.rgba,
                                w.ui.grab.size, language == AvailableLanguage::German);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuSceneTest, ::testing::Values(PixelSize{1280, 720}, PixelSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<PixelSize>& screen) {
                           // Builds names such as 1280x720. Test names allow only letters, digits
                           // and underscores and must be unique within the suite, and this form
                           // meets both rules.
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace dw::test
