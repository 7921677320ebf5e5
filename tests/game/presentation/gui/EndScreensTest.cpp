/*
 * Checks what the goal, game-over and achievement screens show when a run ends, and what they pass
 * on to the progress record, the game services and the scene loader. A test builds a GuiWorld,
 * prepares the level's record or a changed LevelData, sets the points and then ends the run,
 * either through the level manager or by calling a screen's setter directly. The record comes from
 * a static PlayerData call, so it is filled in after the GuiWorld exists and before the screen
 * that reads it opens. Results are read from the GUI's fields, from w.services and from
 * w.loadedScenes.
 */
#include <gtest/gtest.h>

#include "GuiWorld.hpp"
#include "platform/services/GameServicesView.hpp"
#include "presentation/gui/NextLevelGate.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

/// A leaderboard display that notes which leaderboard it was given.
class TestLeaderboardDisplay : public Behaviour, public GameServicesView {
 public:
  DASHWELL_COMPONENT(TestLeaderboardDisplay)
  void SetLeaderboard(std::string_view leaderboardId) override { shown = leaderboardId; }
  // A string rather than a view, because the id passed in need not outlive the call. It stays
  // empty until the screen calls SetLeaderboard.
  std::string shown;
};

// Turns a local calendar time into a time_t. std::tm counts years from 1900 and months from 0, so
// 15 June 2026 is stored as year 126, month 5, day 15.
std::time_t At(int year, int month, int day, int hour = 0) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  // A negative value lets mktime work out whether daylight saving applies. Leaving 0 here would
  // claim standard time and move summer dates by an hour wherever the clocks change.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

TEST(GoalScreen, TheNextLevelButtonFollowsTheNextLevelAndTheIndoorSportsDates) {
  const Date start{2026, 6, 1};
  const Date end{2026, 6, 15};
  struct Case {
    const char* nextLevel;
    std::time_t now;
    bool shown;
  };
  // The second case lies before the start date and still shows the button, so the dates bind only
  // LevelIndoorSports. For that level the end date decides: the button is off before the window as
  // well as inside it, and on from 15 June 00:00.
  const Case cases[] = {
      {"", At(2027, 1, 1), false},
      {"LevelMountain", At(2020, 1, 1), true},
      {"LevelIndoorSports", At(2026, 5, 31, 23), false},  // before the window
      {"LevelIndoorSports", At(2026, 6, 10), false},      // inside it
      {"LevelIndoorSports", At(2026, 6, 14, 23), false},  // its last evening
      {"LevelIndoorSports", At(2026, 6, 15), true},       // from midnight of the end day
      {"LevelIndoorSports", At(2027, 3, 1), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextLevelButtonShown(c.nextLevel, start, end, c.now), c.shown) << c.nextLevel << " at " << c.now;
}

TEST(GoalScreen, ShowsTheScoresTheCollectiblesAndTheNextLevel) {
  GuiWorld w;
  // The record is changed in place through the pointer, before Build, so the GUI starts with a
  // best score of 120 and one collectible found.
  PlayerLevelData* record = PlayerData::GetPlayerLevelData("LevelCity");
  record->maxScoreNormal = 120;
  record->collectableObjects = {"City_Collectible_Medal"};
  DWGUIManager& gui = w.Build();
  // 86.5 points are recorded as 86. That is below the stored 120, so the best score must stay as
  // it was.
  w.game->SetPoints(86.5f);
  w.level->ReachGoal();

  EXPECT_TRUE(Shown(gui.winScreen));
  EXPECT_FALSE(Shown(gui.achivementScreen));
  EXPECT_EQ(gui.bestScoreText->text, "Best score : 120");
  EXPECT_EQ(gui.scoreText->text, "86");
  EXPECT_TRUE(Shown(gui.levelSelector));
  EXPECT_EQ(gui.levelSelector->LevelName, "LevelMountain");
  EXPECT_EQ(gui.backButton().name(), "BackToMenu");

  // Collectible 1 (the medal) was found; the others are tinted as not found yet.
  GameObject& row = *gui.collectiblesGUI;
  for (std::size_t i = 0; i < 6; ++i) {
    ui::Image* image = row.transform().GetChild(i)->gameObject().GetComponent<ui::Image>();
    EXPECT_EQ(SpriteName(image->sprite), SpriteName(gui.collectableObjects[i]->sprite.Get()));
    EXPECT_EQ(image->color, i == 1 ? Color::White() : gui.collectibleDisabledColor) << "collectible " << i;
  }

  // GuiWorld's loading-scene handler only notes the name, so no scene is opened and the list shows
  // exactly what was asked for.
  gui.levelSelector->GoToLevel();
  EXPECT_EQ(w.loadedScenes, (std::vector<std::string>{"LevelMountain"}));
}

TEST(GoalScreen, TheNextLevelButtonIsHiddenWithoutANextLevelAndBeforeTheIndoorSportsEventEnds) {
  // Resources::Load is static and is used here before any GuiWorld exists, so the test data
  // directory is set up first and kept for the whole test.
  const Resources data{DASHWELL_TEST_DATA_DIR};
  // A copy of the loaded record, so changing NextLevel below does not touch the loaded asset.
  LevelData last = *Resources::Load<LevelData>("LevelCityData");
  last.NextLevel = "";
  {
    // The scope ends this world before the next begins. Its destructor clears the shared
    // loading-scene handler, which would otherwise remove the one a later world had installed.
    GuiWorld w;
    DWGUIManager& gui = w.Build({.levelData = MakeAsset("LevelCityData", last)});
    w.level->ReachGoal();
    EXPECT_TRUE(Shown(gui.winScreen));
    EXPECT_FALSE(Shown(gui.levelSelector));
  }
  last.NextLevel = "LevelIndoorSports";
  // The two instants lie on either side of the end date: noon on 14 June still hides the button,
  // midnight at the start of 15 June shows it.
  for (const auto& [now, shown] : {std::pair{At(2026, 6, 14, 12), false}, std::pair{At(2026, 6, 15, 0), true}}) {
    GuiWorld w;
    DWGUIManager& gui = w.Build({.levelData = MakeAsset("LevelCityData", last)});
    gui.startDate = {2026, 6, 1};
    gui.endDate = {2026, 6, 15};
    // The clock is replaced by a fixed instant, copied into the lambda. It and the dates must be
    // in place before ReachGoal, which opens the screen that reads them.
    gui.currentTime = [now = now] { return now; };
    w.level->ReachGoal();
    EXPECT_EQ(Shown(gui.levelSelector), shown);
  }
}

TEST(GameOverScreen, ANormalRunWithoutEndScreenDataKeepsTheScenesCaptionAndPicture) {
  GuiWorld w;
  DWGUIManager& gui = w.Build();
  // 41.5 tells truncation from the HUD's rounding: the end screen shows 41 where the counter would
  // show 42.
  w.game->SetPoints(41.5f);
  gui.SetGameOverScreen(true);
  EXPECT_TRUE(Shown(gui.gameOverNormalView));
  EXPECT_FALSE(Shown(gui.gameOverEndlessView));
  EXPECT_EQ(gui.gameOverNormalText->text, "You lost!");
  EXPECT_EQ(SpriteName(gui.gameOverNormalImage->sprite), SpriteName(w.defaultPicture));
  EXPECT_EQ(gui.gameOverNormalScore->text, "41") << "the score as the run records it, truncated";
  EXPECT_EQ(gui.backButton().name(), "BackToMenu");
}

TEST(GameOverScreen, TheEndScreenDataChoosesTheCaptionAndThePicture) {
  GuiWorld w;
  DWGUIManager& gui = w.Build();
  const AssetRef<EndScreenData> banana = Resources::Load<EndScreenData>("EndScreenData_City_Banana");
  ASSERT_TRUE(banana);
  // The data has to be set before the screen opens, because the caption and picture are chosen
  // while it is being shown.
  gui.SetEndScreen(banana);
  LogCapture log;
  gui.SetGameOverScreen(true);
  const std::string caption = gui.gameOverNormalText->text;
  // Either of the first two lines is accepted, so the test does not depend on which one gets
  // picked.
  EXPECT_TRUE(caption == banana->translatedText[0].ToString() || caption == banana->translatedText[1].ToString())
      << caption;
  EXPECT_FALSE(caption.empty());
  EXPECT_TRUE(log.Contains(caption));
  const SpriteRef* first = banana->imageLocalizers[0]->GetSprite(AvailableLanguage::English);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SpriteName(gui.gameOverNormalImage->sprite), SpriteName(first->Get()));
  // Without this check, two missing pictures would both give an empty name and the comparison
  // above would pass.
  EXPECT_NE(SpriteName(first->Get()), "");
}

TEST(GameOverScreen, AnEndlessRunShowsItsLinesAndReportsItsScore) {
  GuiWorld w;
  PlayerData::GetPlayerLevelData("LevelCity")->maxScoreEndless = 50;
  DWGUIManager& gui = w.Build({.endless = true});
  // The GUI refers only to the GameObject; the leaderboard id reaches this component through its
  // GameServicesView base.
  auto& display = w.Child(*gui.gameView, "Leaderboard").AddComponent<TestLeaderboardDisplay>();
  gui.gameServicesDisplay = Ref<GameObject>(display.gameObject());
  w.game->SetPoints(42.5f);
  gui.SetGameOverScreen(true);
  EXPECT_TRUE(Shown(gui.gameOverEndlessView));
  EXPECT_FALSE(Shown(gui.gameOverNormalView));
  EXPECT_FALSE(Shown(gui.achivementScreen));
  EXPECT_EQ(gui.gameOverEndlessScore->text, "Score  42");
  EXPECT_EQ(gui.gameOverEndlessBestScore->text, "Best score  50");
  EXPECT_EQ(display.shown, "LeaderboardCity");
  // The services receive this run's 42, not the better 50 already in the record.
  EXPECT_EQ(w.services.BestScores("LeaderboardCity"), (std::vector<std::int64_t>{42}));
  EXPECT_EQ(gui.backButton().name(), "BackToMenu");
}

// The end screens show the score as the record keeps it (truncated), so a best score just set never reads lower
// than the score beside it: 604.6 points read 604 and 604, not 605 and 604.
TEST(EndScreens, TheScoreShownIsTheOneRecordedSoTheNewBestNeverReadsLower) {
  {
    GuiWorld w;
    DWGUIManager& gui = w.Build();
    w.game->SetPoints(604.6f);
    w.level->ReachGoal();
    EXPECT_EQ(PlayerData::GetPlayerLevelData("LevelCity")->maxScoreNormal, 604);
    EXPECT_EQ(gui.scoreText->text, "604");
    EXPECT_EQ(gui.bestScoreText->text, "Best score : 604");
  }
  GuiWorld w;
  DWGUIManager& gui = w.Build({.endless = true});
  // With a single life left, the death below ends the run. It goes through the level manager, so
  // the record is written before the screen reads it; 310.7 is kept as 310, where rounding would
  // give 311.
  w.game->SetLives(1);
  w.game->SetPoints(310.7f);
  w.level->AllCharactersAreDead();
  EXPECT_EQ(PlayerData::GetPlayerLevelData("LevelCity")->maxScoreEndless, 310);
  EXPECT_TRUE(Shown(gui.gameOverEndlessView));
  EXPECT_EQ(gui.gameOverEndlessScore->text, "Score  310");
  EXPECT_EQ(gui.gameOverEndlessBestScore->text, "Best score  310");
  EXPECT_EQ(w.services.BestScores("LeaderboardCity"), (std::vector<std::int64_t>{310})) << "sent as recorded too";
}

TEST(Achievement, ThreeObjectivesOpenTheOverlayAndTheAchievementIsSubmittedOnce) {
  GuiWorld w;
  GuiWorld::MeetEveryObjective();
  DWGUIManager& gui = w.Build();
  LogCapture log;
  w.level->ReachGoal();
  EXPECT_TRUE(Shown(gui.winScreen));
  EXPECT_TRUE(Shown(gui.achivementScreen));
  // The back action follows the topmost screen: it closes the overlay first, and becomes
  // BackToMenu once the overlay is gone.
  EXPECT_EQ(gui.backButton().name(), "BackToWinScreen");
  EXPECT_TRUE(w.services.IsAchievementUnlocked("AchivementCity"));
  EXPECT_EQ(log.Count("Achivement succes"), 1);
  // Saved reads the store rather than the live record, so this proves the flag was written out.
  EXPECT_TRUE(w.Saved().hasUnlockAchivement);
  // The overlay's trophies show the level's collectibles.
  ui::Image* trophy = gui.achivementCollectibleGUI->transform().GetChild(5)->gameObject().GetComponent<ui::Image>();
  EXPECT_EQ(SpriteName(trophy->sprite), SpriteName(gui.collectableObjects[5]->sprite.Get()));

  // A second qualifying end screen finds the flag set: no overlay, no submission.
  gui.BackToWinScreen();
  gui.SetGoalReachedScreen(true);
  EXPECT_FALSE(Shown(gui.achivementScreen));
  EXPECT_EQ(log.Count("Achivement succes"), 1);
  EXPECT_EQ(gui.backButton().name(), "BackToMenu");
}

TEST(Achievement, ARefusedSubmissionLeavesTheFlagUnsetAndTheNextQualifyingScreenSubmitsAgain) {
  {
    GuiWorld w;
    GuiWorld::MeetEveryObjective();
    w.services.RefuseSubmissions("the service is unreachable");
    DWGUIManager& gui = w.Build({.endless = true});
    LogCapture log;
    gui.SetGameOverScreen(true);
    // The player still sees the overlay; only the flag waits for the services' answer.
    EXPECT_TRUE(Shown(gui.achivementScreen));
    EXPECT_TRUE(log.Contains("Achievement failed to submit: the service is unreachable"));
    EXPECT_FALSE(PlayerData::GetPlayerLevelData("LevelCity")->hasUnlockAchivement);
    // Both the live record and the stored one must stay unset, since a flag set in either could
    // stop the later attempt.
    EXPECT_FALSE(w.Saved().hasUnlockAchivement);
    EXPECT_FALSE(w.services.IsAchievementUnlocked("AchivementCity"));

    // The next qualifying screen of the same visit tries again, and this time the services accept.
    w.services.RefuseSubmissions("");
    gui.BackToWinScreen();
    // This is the goal screen, while the first attempt came from the game-over screen: both run
    // the same achievement check.
    gui.SetGoalReachedScreen(true);
    EXPECT_TRUE(Shown(gui.achivementScreen));
    EXPECT_TRUE(w.services.IsAchievementUnlocked("AchivementCity"));
    EXPECT_TRUE(w.Saved().hasUnlockAchivement);
  }
}

TEST(Achievement, AnyMissingObjectiveOpensNoOverlay) {
  // Each pass takes a pointer to one of the three objective flags and clears only that one, after
  // MeetEveryObjective has set them all.
  for (bool PlayerLevelData::*objective :
       {&PlayerLevelData::hasPassedFinishLine, &PlayerLevelData::hasPickUpAllCollectible,
        &PlayerLevelData::hasBeatedTragetScore}) {
    GuiWorld w;
    GuiWorld::MeetEveryObjective();
    PlayerData::GetPlayerLevelData("LevelCity")->*objective = false;
    DWGUIManager& gui = w.Build({.endless = true});
    gui.SetGameOverScreen(true);
    EXPECT_FALSE(Shown(gui.achivementScreen));
    EXPECT_FALSE(w.services.IsAchievementUnlocked("AchivementCity"));
  }
}

}  // namespace
}  // namespace dw::test
