#include <gtest/gtest.h>

#include "GuiWorld.hpp"
#include "support/LogCapture.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

TEST(BackButton, FollowsThePauseAndTheEndScreens) {
  GuiWorld w;
  DWGUIManager& gui = w.Build();
  // Nothing in a level raises "GameStart": the run's Escape is set when the level begins.
  EXPECT_EQ(gui.backButton().name(), "SetGameManagerPause");
  w.TapEscape();
  EXPECT_EQ(w.game->Status(), GameStatus::Paused);
  EXPECT_TRUE(Shown(gui.pauseScreen));
  EXPECT_EQ(gui.backButton().name(), "ResumeFromPause");

  // One Escape, one step back: from the pause screen, back to the run.
  w.TapEscape();
  EXPECT_FALSE(Shown(gui.pauseScreen));
  EXPECT_EQ(w.game->Status(), GameStatus::GameInProgress);
  EXPECT_EQ(gui.backButton().name(), "SetGameManagerPause");
  EXPECT_TRUE(w.loadedScenes.empty());
}

TEST(BackButton, EscapeOnTheAchievementOverlayClosesItAndLeavesTheEndScreen) {
  GuiWorld w;
  // Comes before the goal is reached, because the overlay opens only for a record that meets all
  // three objectives.
  GuiWorld::MeetEveryObjective();
  DWGUIManager& gui = w.Build();
  w.level->ReachGoal();
  ASSERT_TRUE(Shown(gui.achivementScreen));
  w.TapEscape();
  EXPECT_FALSE(Shown(gui.achivementScreen));
  EXPECT_TRUE(Shown(gui.winScreen));
  EXPECT_TRUE(w.loadedScenes.empty());
  // The overlay's action stays until a view changes it: a second Escape has nothing left to close.
  EXPECT_EQ(gui.backButton().name(), "BackToWinScreen");
}

TEST(BackButton, EscapeOnAGameOverScreenReturnsToTheMenu) {
  for (bool endless : {false, true}) {
    GuiWorld w;
    DWGUIManager& gui = w.Build({.endless = endless});
    // With one life left, the single kill below ends the run; the time stepped after it lets the
    // GameOver status arrive before Escape is tapped.
    w.game->SetLives(1);
    w.level->KillCharacter(*w.level->currentPlayableCharacters.front().Get(), true);
    w.world.StepSeconds(1.5);
    ASSERT_EQ(w.game->Status(), GameStatus::GameOver);
    EXPECT_TRUE(Shown(endless ? gui.gameOverEndlessView : gui.gameOverNormalView));
    w.TapEscape();
    EXPECT_EQ(w.loadedScenes, (std::vector<std::string>{"Menu"})) << (endless ? "endless" : "normal");
  }
}

TEST(BackButton, EscapeOnAnOpenPopUpClosesOnlyThePopUp) {
  GuiWorld w;
  DWGUIManager& gui = w.Build();
  RaiseGameEvent("GameStart");
  GameObject& box = w.scene().CreateDormantObject("PopUpTutorial");
  box.AddComponent<PopUp>();
  w.scene().Wake(box);
  w.world.Step();  // the pop-up opens and stops time without the pause screen
  ASSERT_TRUE(PopUp::IsAnyOpen());
  ASSERT_EQ(w.game->Status(), GameStatus::Paused);

  w.TapEscape();
  EXPECT_FALSE(PopUp::IsAnyOpen());
  EXPECT_FALSE(Shown(gui.pauseScreen));
  EXPECT_EQ(w.game->Status(), GameStatus::GameInProgress);
  EXPECT_EQ(gui.backButton().name(), "SetGameManagerPause");
  // With the pop-up gone, Escape pauses again.
  w.TapEscape();
  EXPECT_TRUE(Shown(gui.pauseScreen));
}

TEST(OnScreenButtons, ReachTheInputManagersOperationsByName) {
  GuiWorld w;
  DWGUIManager& gui = w.Build();
  LogCapture log;
  gui.SendMessageToInput("MainActionButtonDown");
  gui.SendMessageToInput("MainActionButtonUp");
  EXPECT_TRUE(log.Contains("MainActionButtonDown"));
  // Has to be checked before the unknown name is sent below: the capture keeps its lines, and that
  // message contains this very text.
  EXPECT_FALSE(log.Contains("has no operation"));
  gui.SendMessageToInput("JumpTwiceButtonDown");
  EXPECT_TRUE(log.Contains("the input manager has no operation 'JumpTwiceButtonDown'"));
}

}  // namespace
}  // namespace dw::test
