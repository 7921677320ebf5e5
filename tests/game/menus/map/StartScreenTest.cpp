/*
 * Checks the level start screen: when endless mode unlocks, which pop-ups appear, how the mode
 * switch moves the strip, and what scores, collectibles and characters are shown. A test first
 * sets up the player's progress and a fixed clock, then builds the screen and opens it for a
 * level, because the opening is what reads them. Results are read from the built screen's objects
 * and from the world's list of loaded scenes. Opening the same built screen again stands for
 * choosing another level in one visit.
 */
#include <gtest/gtest.h>

#include "StartScreenBuilder.hpp"
#include "menus/map/MenuClock.hpp"

namespace dw::test {
namespace {

// The start screens' event window is the first week of July 2030, as on the map.
const std::time_t kBeforeEventEnds = Noon(2026, 12, 23);
const std::time_t kAfterEvent = Noon(2031, 1, 10);

// The count must not exceed the number of map levels, as the end of the range is not checked; the
// largest used here is 10.
std::vector<std::string> FirstLevels(int count) { return {MapLevels().begin(), MapLevels().begin() + count}; }

class StartScreenTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // Held by pointer so that a test can put a new world in its place for each of its cases.
  std::unique_ptr<MapWorld> world = std::make_unique<MapWorld>(folder);
};

TEST_F(StartScreenTest, EndlessModeUnlocksOnceTheRequiredNumberOfLevelsIsFinished) {
  struct Case {
    std::time_t now;
    int finished;
    bool unlocked;
  };
  // The seven active levels count, one fewer until the event ends: six, then seven. Finishing more keeps endless
  // open (an exact match would lock it again at the seventh).
  const Case cases[] = {
      {kBeforeEventEnds, 0, false}, {kBeforeEventEnds, 5, false}, {kBeforeEventEnds, 6, true},
      {kBeforeEventEnds, 7, true},  {kBeforeEventEnds, 10, true}, {kAfterEvent, 6, false},
      {kAfterEvent, 7, true},       {kAfterEvent, 10, true},
  };
  for (const Case& c : cases) {
    TempFolder run;
    // A new folder and world keep one case's progress out of the next: the case with 10 finished
    // levels is followed by one that must count 6 again.
    world = std::make_unique<MapWorld>(run);
    MapWorld::Finish(FirstLevels(c.finished));
    // The clock has to be fixed before OpenFor, because the number of levels required depends on
    // whether the event has ended: with 6 finished, endless is open in 2026 but locked in 2031.
    MenuClock::Fixed clock(c.now);
    const BuiltStartScreen built = BuildStartScreen(*world);
    built.OpenFor(*world, "LevelLake");
    const std::string what = std::to_string(c.finished) + (c.now == kAfterEvent ? " after" : " before");
    EXPECT_EQ(built.screen->unlockEndless, c.unlocked) << what;
    // Despite its name, this field holds the plain number of finished levels and does not stop at
    // six: 10 finished gives 10.
    EXPECT_EQ(built.screen->hasPassedFinishLineSixTime, c.finished) << what;
    EXPECT_FLOAT_EQ(built.screen->EndlessButtonCanvas->alpha, c.unlocked ? 1.0f : 0.3f) << what;
    EXPECT_EQ(built.PopUps("PopUpEndlessUnLock"), c.unlocked ? 1 : 0) << what;
  }
}

// The pop-up counts in this test are running totals, because the earlier pop-ups stay on the
// screen: 1 after the first opening, 2 after the second, and still 2 once the closing is recorded.
TEST_F(StartScreenTest, TheUnlockPopUpIsShownUntilThePlayerHasClosedItOnce) {
  MapWorld::Finish(FirstLevels(6));
  MenuClock::Fixed clock(kBeforeEventEnds);
  const BuiltStartScreen built = BuildStartScreen(*world);
  built.OpenFor(*world, "LevelCity");
  EXPECT_EQ(built.PopUps("PopUpEndlessUnLock"), 1);
  // Another level's screen in the same visit: the same decision, and the pop-up again since it was not closed.
  built.OpenFor(*world, "LevelStore");
  EXPECT_TRUE(built.screen->unlockEndless);
  EXPECT_EQ(built.PopUps("PopUpEndlessUnLock"), 2);

  // Closing it records it (the pop-up does so); every later opening stays silent.
  PlayerData::PopUpHasOccur("PopUpEndlessUnLock");
  built.OpenFor(*world, "LevelCity");
  EXPECT_TRUE(built.screen->unlockEndless);
  EXPECT_EQ(built.PopUps("PopUpEndlessUnLock"), 2);
}

TEST_F(StartScreenTest, ALockedSwitchShowsTheLockedPopUpAndKeepsNormalMode) {
  MenuClock::Fixed clock(kBeforeEventEnds);
  const BuiltStartScreen built = BuildStartScreen(*world);
  built.OpenFor(*world, "LevelCity");
  built.screen->EndlessButtonPress();
  // Long enough for a slide to finish, so a strip still at +960 shows that none was started.
  world->Step(40);
  EXPECT_EQ(built.PopUps("PopUpEndlessLock"), 1);
  EXPECT_FALSE(built.screen->endless);
  EXPECT_FLOAT_EQ(built.stripPosition().x, BuiltStartScreen::kPanelOffset);
  built.screen->StartLevel();
  EXPECT_EQ(world->loadedScenes, std::vector<std::string>{"LevelCity"});
  EXPECT_EQ(world->loadedIndexes, std::vector<int>{-1});
}

TEST_F(StartScreenTest, TheAuthoredSwitchUnlocksEndlessWithoutAnyLevelFinished) {
  MenuClock::Fixed clock(kBeforeEventEnds);
  const BuiltStartScreen built = BuildStartScreen(*world);
  // Endless is the authored setting that unlocks the mode, while endless, in lower case, is the
  // mode now chosen. The setting is made before OpenFor so that the opening takes it into account.
  built.screen->Endless = true;
  built.OpenFor(*world, "LevelCity");
  EXPECT_FLOAT_EQ(built.screen->EndlessButtonCanvas->alpha, 1.0f);
  built.screen->EndlessButtonPress();
  EXPECT_TRUE(built.screen->endless);
  EXPECT_EQ(built.PopUps("PopUpEndlessLock"), 0);
  EXPECT_EQ(built.PopUps("PopUpEndlessUnLock"), 0) << "the unlock pop-up is for having finished the map";
}

TEST_F(StartScreenTest, SwitchingModesSlidesToTheOtherPanelAndStartsThatMode) {
  MenuClock::Fixed clock(kBeforeEventEnds);
  const BuiltStartScreen built = BuildStartScreen(*world);
  built.screen->Endless = true;
  built.OpenFor(*world, "LevelMountain");
  built.screen->EndlessButtonPress();
  // In endless mode the button offers the way back, so it carries the normal face and text, and
  // the label and quit icon turn white. The second press below reverses this, with black for the
  // quit text.
  EXPECT_TRUE(built.normalFace->activeFlag());
  EXPECT_FALSE(built.endlessFace->activeFlag());
  EXPECT_EQ(built.screen->quitIcon->color, Color::White());
  EXPECT_EQ(built.screen->EndlessButtonText->color, Color::White());
  EXPECT_EQ(built.screen->EndlessButtonText->text, built.screen->NormalText.ToString());
  world->Step(40);
  EXPECT_FLOAT_EQ(built.stripPosition().x, -BuiltStartScreen::kPanelOffset);
  EXPECT_FLOAT_EQ(built.stripPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(built.strip->transform().localPosition().z, 0.0f);
  built.screen->StartLevel();

  built.screen->EndlessButtonPress();
  EXPECT_EQ(built.screen->quitText->color, Color::Black());
  EXPECT_EQ(built.screen->EndlessButtonText->text, built.screen->EndlessText.ToString());
  world->Step(40);
  EXPECT_FLOAT_EQ(built.stripPosition().x, BuiltStartScreen::kPanelOffset);
  built.screen->StartLevel();
  // Both starts are recorded, in the order they were made: the endless one adds "Endless" to the
  // level's name, the normal one uses the name as it is.
  EXPECT_EQ(world->loadedScenes, (std::vector<std::string>{"LevelMountainEndless", "LevelMountain"}));
}

TEST_F(StartScreenTest, TheModeChosenStaysWhenAnotherLevelsScreenOpens) {
  MenuClock::Fixed clock(kBeforeEventEnds);
  const BuiltStartScreen built = BuildStartScreen(*world);
  built.screen->Endless = true;
  built.OpenFor(*world, "LevelCity");
  built.screen->EndlessButtonPress();
  world->Step(40);
  built.OpenFor(*world, "LevelLake");
  EXPECT_TRUE(built.screen->endless);
  // The strip positions are worked out again from where the strip stands.
  EXPECT_FLOAT_EQ(built.screen->maxContentPos, -BuiltStartScreen::kPanelOffset);
  // The second opening finds the strip at -960, not at its first place of +960. The two ends must
  // still come out the same, with the "min" one being the larger number.
  EXPECT_FLOAT_EQ(built.screen->minContentPos, BuiltStartScreen::kPanelOffset);
  built.screen->StartLevel();
  EXPECT_EQ(world->loadedScenes, std::vector<std::string>{"LevelLakeEndless"});
}

TEST_F(StartScreenTest, TheScreenShowsTheLevelsBestScoresFoundCollectiblesAndCharacter) {
  PlayerLevelData* city = PlayerData::GetPlayerLevelData("LevelCity");
  city->maxScoreNormal = 120;
  city->maxScoreEndless = 3407;
  // Stored in a different order from the icons on purpose: Pigeon comes first here but belongs to
  // the third icon, so found items must be matched by name and not by position.
  city->collectableObjects = {"City_Collectible_Pigeon", "City_Collectible_Key"};
  PlayerData::SetPlayerLevelData(*city);
  MenuClock::Fixed clock(kBeforeEventEnds);
  const BuiltStartScreen built = BuildStartScreen(*world);
  built.screen->collectibleDisabledColor = {0.1f, 0.1f, 0.1f, 0.5f};
  built.OpenFor(*world, "LevelCity");

  const std::string best = built.screen->bestScoreText.ToString();
  EXPECT_FALSE(best.empty());
  EXPECT_EQ(built.screen->scoreTextNormal->text, best + " 120");
  EXPECT_EQ(built.screen->scoreTextEndless->text, best + " 3407");
  EXPECT_FALSE(built.screen->worldLabelNormal->text.empty());
  EXPECT_EQ(built.screen->worldLabelNormal->text, built.screen->worldLabelEndless->text);
  // City's collectibles in order: Key, Medal, Pigeon, Postcard, SnowGlobe, TramTicket.
  const bool found[] = {true, false, true, false, false, false};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NE(built.icons[i]->sprite, nullptr) << i;
    EXPECT_EQ(built.icons[i]->color, found[i] ? Color::White() : built.screen->collectibleDisabledColor) << i;
  }
  // The bike is shown only for a record that has a bike animator, which StartRecords gives to
  // LevelCountry alone.
  EXPECT_FALSE(built.screen->characterNormal->transform().Find("Bike")->gameObject().activeFlag());
  built.OpenFor(*world, "LevelCountry");
  EXPECT_TRUE(built.screen->characterNormal->transform().Find("Bike")->gameObject().activeFlag());
  EXPECT_TRUE(built.screen->characterEndless->transform().Find("Bike")->gameObject().activeFlag());
}

}  // namespace
}  // namespace dw::test
