/*
 * Runs the game's real LevelGUI prefab with the level managers, to catch broken references,
 * buttons and keyboard selection that screens built in code cannot reveal. BuildFromPrefab places
 * the prefab and runs the first frame; the tests then open screens through the managers or
 * setters, and press buttons by invoking their click events or by sending key events. Objects are
 * found by their path in the prefab, so renaming or moving one there means changing the path here
 * too.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GuiWorld.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/input/Keys.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "support/LogCapture.hpp"
#include "widgets/GameServicesDisplay.hpp"

namespace dw::test {
namespace {

TEST(LevelGuiPrefab, LoadsWithEveryScreenWiredAndNothingLogged) {
  GuiWorld w;
  // Starts before the prefab is built, so messages logged while it is loaded and woken are caught
  // as well.
  LogCapture log;
  DWGUIManager& gui = w.BuildFromPrefab();
  for (const std::string& line : log.lines())
    EXPECT_EQ(line.find("LevelGUI"), std::string::npos) << "the prefab logged: " << line;
  // These check only that each reference points to an object; whether a screen is visible is
  // checked further down.
  for (const Ref<GameObject>* view : {&gui.gameView, &gui.pauseScreen, &gui.countdownView, &gui.winScreen,
                                      &gui.gameOverNormalView, &gui.gameOverEndlessView, &gui.achivementScreen,
                                      &gui.lettersContainer, &gui.collectiblesGUI, &gui.achivementCollectibleGUI})
    EXPECT_TRUE(*view) << "a screen of the prefab is not wired";
  EXPECT_TRUE(gui.scoreGameView && gui.scoreAnimator && gui.collectibleAnimator && gui.collectibleImage);
  EXPECT_TRUE(gui.bestScoreText && gui.scoreText && gui.levelSelector && gui.countdownText);
  EXPECT_TRUE(gui.gameOverNormalText && gui.gameOverNormalImage && gui.gameOverNormalScore);
  EXPECT_TRUE(gui.gameOverEndlessScore && gui.gameOverEndlessBestScore);
  // Both rows need six images, one for each of the level's collectibles, because they are filled
  // by index.
  EXPECT_EQ(gui.collectiblesGUI->transform().childCount(), 6u);
  EXPECT_EQ(gui.achivementCollectibleGUI->transform().childCount(), 6u);
  EXPECT_GE(gui.lettersContainer->transform().childCount(), 7u);
  ASSERT_GE(gui.scoreGameView->transform().childCount(), 1u) << "coin flights need a target";
  // The HUD is up and every end screen is down once the level has started.
  EXPECT_TRUE(Shown(gui.gameView));
  EXPECT_FALSE(Shown(gui.winScreen));
  EXPECT_FALSE(Shown(gui.pauseScreen));
  EXPECT_FALSE(Shown(gui.achivementScreen));
  EXPECT_TRUE(gui.scoreAnimator->HasParameter("Gain"));
  EXPECT_TRUE(gui.collectibleAnimator->HasParameter("Gain"));
}

TEST(LevelGuiPrefab, ThePauseButtonAndTheScreensButtonsReachTheirTargets) {
  GuiWorld w;
  DWGUIManager& gui = w.BuildFromPrefab();
  // The run has to be in progress before it is paused, since resuming is expected to return it to
  // GameInProgress.
  RaiseGameEvent("GameStart");
  GameObject& root = gui.gameObject();
  // Gives null when the path is missing or when the object there has no Button. Only the missing
  // path is reported here, so callers assert the result before using it.
  auto find = [&](const std::string& path) {
    Transform* t = root.transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject().GetComponent<ui::Button>() : nullptr;
  };
  ui::Button* pause = find("GameView/PauseButton");
  ASSERT_NE(pause, nullptr);
  // Invoking the event runs the listeners wired in the prefab without a pointer click, so layout
  // and screen size play no part.
  pause->onClick.Invoke();
  EXPECT_EQ(w.game->Status(), GameStatus::Paused);
  EXPECT_TRUE(Shown(gui.pauseScreen));
  ui::Button* resume = find("PauseScreen/Panel/Resume");
  ASSERT_NE(resume, nullptr);
  resume->onClick.Invoke();
  EXPECT_EQ(w.game->Status(), GameStatus::GameInProgress);
  EXPECT_FALSE(Shown(gui.pauseScreen));

  w.level->ReachGoal();
  ui::Button* next = find("WinScreen/Panel/NextLevel");
  ASSERT_NE(next, nullptr);
  // The prefab's button must reach the level selector, which the goal screen has pointed at the
  // level after City.
  next->onClick.Invoke();
  EXPECT_EQ(w.loadedScenes, (std::vector<std::string>{"LevelMountain"}));
}

/// The object the keyboard and controller act on.
GameObject* Selection() {
  // There may be no current event system, in which case nothing is selected and the result is
  // null.
  ui::EventSystem* events = ui::EventSystem::current();
  return events ? events->selected() : nullptr;
}

// Return acts on the keyboard's selection: the goal screen hands it its first button, so a player needs no arrow
// press first, and the achievement overlay over it takes the selection, so Return cannot press a button beneath.
TEST(LevelGuiPrefab, TheGoalScreenAndItsAchievementOverlayGiveTheKeyboardTheirFirstButton) {
  {
    GuiWorld w;
    DWGUIManager& gui = w.BuildFromPrefab();
    w.level->ReachGoal();
    Transform* menu = gui.transform().Find("WinScreen/Panel/Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Selection(), &menu->gameObject());
    // The press and the release each get their own frame, so the input module sees the key go down
    // and come up again.
    w.input.module().KeyEvent(keys::kReturn, true);
    w.world.Step();
    w.input.module().KeyEvent(keys::kReturn, false);
    w.world.Step();
    EXPECT_EQ(w.loadedScenes, (std::vector<std::string>{"Menu"}));
  }
  GuiWorld w;
  GuiWorld::MeetEveryObjective();
  DWGUIManager& gui = w.BuildFromPrefab();
  w.level->ReachGoal();
  // The overlay must really be open; otherwise the selection checked below would belong to the
  // goal screen.
  ASSERT_TRUE(Shown(gui.achivementScreen));
  Transform* close = gui.transform().Find("AchievementOverlay/Panel/Continue");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(Selection(), &close->gameObject());
  w.TapEscape();
  EXPECT_FALSE(Shown(gui.achivementScreen));
  Transform* menu = gui.transform().Find("WinScreen/Panel/Menu");
  ASSERT_NE(menu, nullptr);
  // Closing the overlay has to hand the selection back to the goal screen, or the keyboard would
  // be left on a hidden button.
  EXPECT_EQ(Selection(), &menu->gameObject());
}

// The pause and game-over screens, like the goal screen, hand the keyboard their first button when they show.
TEST(LevelGuiPrefab, ThePauseAndGameOverScreensGiveTheKeyboardTheirFirstButton) {
  // Pairs a screen's setter with the button that should be selected once it shows. Both setters
  // take a bool, so one member-function pointer type serves for both.
  struct Case {
    void (DWGUIManager::*show)(bool);
    const char* button;
  };
  for (const Case& c : {Case{&DWGUIManager::SetPause, "PauseScreen/Panel/Resume"},
                        Case{&DWGUIManager::SetGameOverScreen, "GameOverNormal/Panel/Restart"}}) {
    SCOPED_TRACE(c.button);
    // A new world for each case, so a selection left by one screen cannot satisfy the check for
    // the other.
    GuiWorld w;
    DWGUIManager& gui = w.BuildFromPrefab();
    (gui.*c.show)(true);
    Transform* first = gui.transform().Find(c.button);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Selection(), &first->gameObject());
  }
}

TEST(LevelGuiPrefab, TheEndScreenCaptionIsNotReplacedByTheScreensDefaultText) {
  GuiWorld w;
  // The language changes before the prefab is built, so its texts wake up in German and the
  // caption is compared in that language too.
  w.localization.ChangeLanguage(AvailableLanguage::German);
  DWGUIManager& gui = w.BuildFromPrefab();
  const AssetRef<EndScreenData> hall = Resources::Load<EndScreenData>("EndScreenData_City_Hall");
  ASSERT_TRUE(hall);
  gui.SetEndScreen(hall);
  gui.SetGameOverScreen(true);
  // One more frame gives the prefab's own texts a chance to refresh, which is when a default
  // caption could overwrite the chosen one.
  w.world.Step();
  const std::string caption = gui.gameOverNormalText->text;
  bool fromData = false;
  // ToString is evaluated now, in the current language, and a match with one of the data's lines
  // is enough.
  for (const TranslatedText& line : hall->translatedText) fromData = fromData || caption == line.ToString();
  EXPECT_TRUE(fromData) << "the caption reads '" << caption << "'";
}

TEST(LevelGuiPrefab, TheEndlessGameOverHandsItsLeaderboardToTheGameServicesDisplay) {
  GuiWorld w;
  const Resources data{DASHWELL_TEST_DATA_DIR};
  LevelData level = *Resources::Load<LevelData>("LevelCityData");
  // The level is City but its board is set to the Lake one, so the display can pass only by taking
  // the name from the level's record.
  level.leaderboardName = LeaderboardNames::LeaderboardLake;
  DWGUIManager& gui = w.BuildFromPrefab({.endless = true, .levelData = MakeAsset("LevelCityData", level)});
  ASSERT_TRUE(gui.gameServicesDisplay);
  auto* display = gui.gameServicesDisplay->GetComponent<GameServicesDisplay>();
  ASSERT_NE(display, nullptr);
  w.game->SetPoints(77.0f);
  gui.SetGameOverScreen(true);
  EXPECT_EQ(display->leaderboardName, LeaderboardNames::LeaderboardLake);
  EXPECT_EQ(w.services.BestScores("LeaderboardLake"), (std::vector<std::int64_t>{77}));
}

TEST(LevelGuiPrefab, EscapeClosesTheLeaderboardBoardBeforeItLeavesTheEndlessScreen) {
  GuiWorld w;
  DWGUIManager& gui = w.BuildFromPrefab({.endless = true});
  gui.SetGameOverScreen(true);
  auto* display = gui.gameServicesDisplay->GetComponent<GameServicesDisplay>();
  ASSERT_NE(display, nullptr);
  display->DisplayLevelLeaderboard();
  ASSERT_TRUE(display->leaderboardPanel->activeFlag());
  // The first Escape closes only the board, leaving the end screen up and requesting no scene. The
  // second finds no board open and goes to the menu.
  w.TapEscape();
  EXPECT_FALSE(display->leaderboardPanel->activeFlag());
  EXPECT_TRUE(Shown(gui.gameOverEndlessView));
  EXPECT_TRUE(w.loadedScenes.empty());
  w.TapEscape();
  EXPECT_EQ(w.loadedScenes, (std::vector<std::string>{"Menu"}));
}

// Counts the sound effects in the scene by looking for audio sources on objects named TempAudio.
// Objects already marked for destruction are left out, because they can still be found although
// their sound is over.
int PlayingEffects(GuiWorld& w) {
  int n = 0;
  for (AudioSource* source : w.scene().FindObjectsOfType<AudioSource>())
    n += source->gameObject().name == "TempAudio" && !source->gameObject().destroying() ? 1 : 0;
  return n;
}

TEST(LevelGuiPrefab, TheGameOverScreenPlaysTheSoundOfWhatEndedTheRun) {
  {
    GuiWorld w;
    DWGUIManager& gui = w.BuildFromPrefab();
    // Counted after the build, so effects that began during the first frame are not mistaken for
    // the screen's own. The world is not stepped before the second count, so any difference comes
    // from SetGameOverScreen.
    const int before = PlayingEffects(w);
    gui.SetGameOverScreen(true);  // no end-screen data: nothing to play
    EXPECT_EQ(PlayingEffects(w), before);
  }
  GuiWorld w;
  DWGUIManager& gui = w.BuildFromPrefab();
  gui.SetEndScreen(Resources::Load<EndScreenData>("EndScreenData_City_Banana"));
  const int before = PlayingEffects(w);
  gui.SetGameOverScreen(true);
  // Exactly one more: the sound comes from the end-screen data and must be started once, not again
  // for each view.
  EXPECT_EQ(PlayingEffects(w), before + 1);
}

}  // namespace
}  // namespace dw::test
