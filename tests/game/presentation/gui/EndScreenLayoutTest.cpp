/*
 * Builds the game's end screens from their prefab and measures how they are laid out, in four
 * languages and at two screen sizes. One suite fills in a record, opens the endless game over or
 * the goal screen, and collects layout faults as text, so that a single run reports them all. The
 * other shows the in-run screens one at a time and looks for button labels that shrank too far.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "GuiWorld.hpp"
#include "platform/ui/Button.hpp"
#include "support/ScreenLayout.hpp"

namespace dw::test {
namespace {

using namespace screen_layout;

enum class EndScreen { EndlessGameOver, Goal };

/// Everything wrong with a drawn end screen, one line per fault.
std::vector<std::string> Faults(GameObject& view, PixelSize screen) {
  std::vector<std::string> faults;
  Transform* panelAt = view.transform().Find("Panel");
  // Without a panel there is nothing to measure against, so this fault is returned alone.
  if (!panelAt) return {"the screen has no Panel"};
  GameObject& panel = panelAt->gameObject();
  const ui::Rect box = Bounds(panel);
  // Sideways the centre may be off by 2 pixels, vertically by 3% of the height: 21.6 pixels at
  // 720, 32.4 at 1080.
  if (std::abs(box.center().x - static_cast<float>(screen.width) * 0.5f) > 2.0f ||
      std::abs(box.center().y - static_cast<float>(screen.height) * 0.5f) > 0.03f * static_cast<float>(screen.height))
    faults.push_back("the panel is off-centre");
  // Every control the screen shows belongs to its panel.
  std::vector<GameObject*> open{&view};
  // Walks the tree with an explicit stack. An inactive object is dropped together with everything
  // below it, so hidden buttons cannot count as faults.
  while (!open.empty()) {
    GameObject* at = open.back();
    open.pop_back();
    if (!at->activeInTree()) continue;
    if (at->GetComponent<ui::Button>() && !Inside(Bounds(*at), box))
      faults.push_back(PathBelow(*at, view) + " lies outside the panel");
    for (Transform* child : at->transform().children()) open.push_back(&child->gameObject());
  }
  // The header band stands out of the panel on purpose; nothing else does, and nothing overlaps.
  for (const std::string& f : ChildrenOutside(panel, {"Header"})) faults.push_back(f);
  for (const std::string& f : OverlappingChildren(panel)) faults.push_back(f);
  // Optional: a panel without an objectives list skips these checks. The list is tested as a whole
  // and then row by row, since the panel's own check looks at the panel's children.
  if (Transform* objectives = panelAt->Find("Objectives")) {
    for (const std::string& f : ChildrenOutside(objectives->gameObject())) faults.push_back(f);
    for (const std::string& f : OverlappingChildren(objectives->gameObject())) faults.push_back(f);
    for (Transform* row : objectives->children())
      for (const std::string& f : OverlappingChildren(row->gameObject())) faults.push_back(f);
  }
  for (const std::string& f : CrampedTexts(view, 0.75f)) faults.push_back(f);
  return faults;
}

// The parameters are the screen and its size; the languages are looped over inside the test.
class EndScreenLayout : public testing::TestWithParam<std::tuple<EndScreen, PixelSize>> {};

// The City's endless game over and goal screen with real records, in each language, at a 720p and a 1080p screen.
TEST_P(EndScreenLayout, ThePanelIsCentredAndHoldsEveryRowAndControlWithoutOverlapInEveryLanguage) {
  const auto [screen, size] = GetParam();
  for (AvailableLanguage language :
       {AvailableLanguage::French, AvailableLanguage::English, AvailableLanguage::German, AvailableLanguage::Italian}) {
    SCOPED_TRACE(LanguageCode(language));
    GuiWorld w(size);
    w.localization.ChangeLanguage(language);
    // The record is filled in before the screens are built. The 2875 points set below beat the
    // normal record of 312 but stay under the endless one of 4816, so the two screens show
    // different cases.
    PlayerLevelData* record = PlayerData::GetPlayerLevelData("LevelCity");
    record->maxScoreNormal = 312;
    record->maxScoreEndless = 4816;
    record->hasPassedFinishLine = true;
    record->collectableObjects = {"City_Collectible_Key", "City_Collectible_Pigeon"};
    DWGUIManager& gui = w.BuildFromPrefab({.endless = screen == EndScreen::EndlessGameOver});
    w.game->SetPoints(2875.0f);
    if (screen == EndScreen::Goal)
      gui.SetGoalReachedScreen(true);
    else
      gui.SetGameOverScreen(true);
    // Lets some frames pass after opening the screen, before its rectangles are measured and the
    // picture is kept.
    w.world.Step(4);
    GameObject* view = (screen == EndScreen::Goal ? gui.winScreen : gui.gameOverEndlessView).Get();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->activeInTree());
    KeepShot(std::string(screen == EndScreen::Goal ? "goal" : "endless_gameover") + "_" + LanguageCode(language),
             w.grab.rgba, w.grab.size, language == AvailableLanguage::English);
    // ADD_FAILURE does not end the test, so the remaining faults and languages are still reported.
    for (const std::string& fault : Faults(*view, size)) ADD_FAILURE() << fault;
  }
}

class EndScreenLabels : public testing::TestWithParam<PixelSize> {};

// Every button of the in-run screens (pause, both game overs, goal, trophy overlay) keeps its labels near their
// size in all four languages.
TEST_P(EndScreenLabels, EveryButtonLabelKeepsItsSizeInEveryLanguage) {
  // One world serves all the languages here, so the labels must also follow a language change made
  // after the screens were built.
  GuiWorld w(GetParam());
  DWGUIManager& gui = w.BuildFromPrefab();
  std::vector<GameObject*> screens = {gui.pauseScreen.Get(), gui.gameOverNormalView.Get(),
                                      gui.gameOverEndlessView.Get(), gui.winScreen.Get(), gui.achivementScreen.Get()};
  for (AvailableLanguage language :
       {AvailableLanguage::French, AvailableLanguage::English, AvailableLanguage::German, AvailableLanguage::Italian}) {
    w.localization.ChangeLanguage(language);
    for (GameObject* screen : screens) {
      ASSERT_NE(screen, nullptr);
      // Leaves just the screen under test active, then steps so that its labels are up to date
      // before they are measured.
      for (GameObject* other : screens) other->SetActive(other == screen);
      w.world.Step(2);
      SCOPED_TRACE(screen->name + " in " + LanguageCode(language));
      for (const std::string& fault : ShrunkButtonLabels(*screen, 0.8f)) ADD_FAILURE() << fault;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, EndScreenLabels, testing::Values(PixelSize{1280, 720}, PixelSize{1920, 1080}));

// Two screens times two sizes give four instances, each going through four languages: 16 layouts.
INSTANTIATE_TEST_SUITE_P(Screens, EndScreenLayout,
                         testing::Combine(testing::Values(EndScreen::EndlessGameOver, EndScreen::Goal),
                                          testing::Values(PixelSize{1280, 720}, PixelSize{1920, 1080})));

}  // namespace
}  // namespace dw::test
