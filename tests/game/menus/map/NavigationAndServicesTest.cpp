/*
 * Tests the scene-changing buttons and the leaderboard and trophy panels on small objects built by
 * hand, without the menu scene. Button presses are judged by the scene requests that MapWorld
 * records, the panels by their active flags and the exact text they write.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MapWorld.hpp"
#include "menus/map/GameServicesDisplay.hpp"
#include "menus/map/LevelSelector.hpp"
#include "platform/services/GameServices.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

class NavigationTest : public ::testing::Test {
 protected:
  TempFolder folder;
  MapWorld world{folder};
};

// The block on further presses belongs to each selector: the used-up restart button does not stop
// the next one from loading.
TEST_F(NavigationTest, ASecondPressWhileTheSceneChangesIsIgnored) {
  LevelSelector& restart = world.scene().CreateObject("Restart").AddComponent<LevelSelector>();
  restart.RestartLevel();
  restart.RestartLevel();
  EXPECT_EQ(world.loadedScenes.size(), 1u);

  LevelSelector& next = world.scene().CreateObject("Next").AddComponent<LevelSelector>();
  next.LevelName = "LevelMountain";
  next.indexLevel = 5;
  next.GoToLevel();
  next.GoToLevel();
  // Resuming after the scene change was asked for adds no request either, so the count below stays
  // at two.
  next.Resume();
  ASSERT_EQ(world.loadedScenes.size(), 2u);
  EXPECT_EQ(world.loadedScenes[1], "LevelMountain");
  EXPECT_EQ(world.loadedIndexes[1], 5);

  // Resuming changes no scene, so the button stays usable.
  LevelSelector& resume = world.scene().CreateObject("Resume").AddComponent<LevelSelector>();
  resume.Resume();
  EXPECT_TRUE(resume.goToLevel);
  resume.GoToLevel();
  EXPECT_EQ(world.loadedScenes.back(), "Menu") << "no level named: back to the menu";
}

// Builds the display with its two panels and text fields as separate objects and signs in to the
// services, so each test just supplies scores or trophies.
class ServicesDisplayTest : public ::testing::Test {
 protected:
  ServicesDisplayTest() {
    GameObject& root = world.scene().CreateObject("GameServicesDisplay");
    board = &world.scene().CreateObject("Board", &root.transform());
    trophies = &world.scene().CreateObject("Trophies", &root.transform());
    display = &root.AddComponent<GameServicesDisplay>();
    display->leaderboardPanel = board;
    display->leaderboardTitle = &world.scene().CreateObject("Title", &board->transform()).AddComponent<ui::Text>();
    display->leaderboardLines = &world.scene().CreateObject("Lines", &board->transform()).AddComponent<ui::Text>();
    display->achievementPanel = trophies;
    display->achievementLines = &world.scene().CreateObject("Lines", &trophies->transform()).AddComponent<ui::Text>();
    // Fewer than the four scores submitted to the Lake, so the cut-off shows: 900, 120 and 40 are
    // listed and 5 is dropped.
    display->linesShown = 3;
    services.SignIn();
  }

  TempFolder folder;
  MapWorld world{folder};
  GameServices services;
  GameObject* board = nullptr;
  GameObject* trophies = nullptr;
  GameServicesDisplay* display = nullptr;
};

TEST_F(ServicesDisplayTest, ALevelsLeaderboardListsItsBestScoresBestFirst) {
  for (int score : {40, 900, 120, 5}) services.SubmitScore("LeaderboardLake", score);
  // A higher score on another level's board, which must not appear in the Lake's list.
  services.SubmitScore("LeaderboardCity", 7777);
  display->SetLeaderbaordName(LeaderboardNames::LeaderboardLake);
  display->DisplayLevelLeaderboard();
  EXPECT_TRUE(board->activeFlag());
  EXPECT_FALSE(trophies->activeFlag());
  EXPECT_EQ(display->leaderboardLines->text, "1.  900\n2.  120\n3.  40\n");

  // The end screens name the leaderboard by its identifier.
  display->SetLeaderboard("LeaderboardCity");
  display->DisplayLevelLeaderboard();
  EXPECT_EQ(display->leaderboardLines->text, "1.  7777\n");
  LogCapture log;
  // An unknown identifier is logged and leaves the previous choice, the City, in place.
  display->SetLeaderboard("LeaderboardAtlantis");
  EXPECT_TRUE(log.Contains("LeaderboardAtlantis"));
  EXPECT_EQ(display->leaderboardName, LeaderboardNames::LeaderboardCity);

  // No score was submitted for this board, so the text is the display's own line for an empty
  // list.
  display->SetLeaderboard("LeaderboardWork");
  display->DisplayLevelLeaderboard();
  EXPECT_EQ(display->leaderboardLines->text, display->emptyLine);
}

TEST_F(ServicesDisplayTest, TheAchievementsShowWhichLevelsTrophiesWereWon) {
  services.UnlockAchievement("AchivementHouse", {});
  display->DisplayAchivement();
  EXPECT_TRUE(trophies->activeFlag());
  EXPECT_FALSE(board->activeFlag());
  const std::string& lines = display->achievementLines->text;
  // Ten lines, one per level, the House's in gold.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 10);
  // Equal first and last positions mean the colour does not occur twice. They would also match if
  // it were absent, which the comparison below rules out.
  EXPECT_EQ(lines.find("<color=#f2b51c>"), lines.rfind("<color=#f2b51c>")) << "only one trophy won";
  // The House is sixth in map order, so skipping past five line ends gives the start of its line.
  // The 15 characters compared there are the length of the colour tag.
  const std::size_t sixthLine = [&] {
    std::size_t at = 0;
    for (int i = 0; i < 5; ++i) at = lines.find('\n', at) + 1;
    return at;
  }();
  EXPECT_EQ(lines.compare(sixthLine, 15, "<color=#f2b51c>"), 0) << lines;

  // Switching back must hide the trophies as well as show the board, since both panels share the
  // display.
  display->DisplayLeaderboard();
  EXPECT_TRUE(board->activeFlag());
  EXPECT_FALSE(trophies->activeFlag());
}

}  // namespace
}  // namespace dw::test
