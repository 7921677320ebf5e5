/*
 * Pins down the life of a pop-up in a small world with made-up boxes: opening, confirming,
 * closing, stacking and hiding. The effects are read from shared state, namely the time scale, the
 * game status, the raised events, the PlayerData record and PopUp::IsAnyOpen. A closed pop-up
 * resumes time at once but stays in the scene until the world steps, so several tests look at it
 * both before and after that step.
 */
#include <gtest/gtest.h>

#include "PopUpWorld.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Keys.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

TEST(PopUpTest, OpeningStopsTimeWithoutThePauseScreenAndColoursTheBracketedWords) {
  PopUpWorld w;
  PopUp& popUp = w.Open("PopUpEndless", "Finish [every level] on the [map]!");
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(w.game->Status(), GameStatus::Paused);
  EXPECT_TRUE(w.raised.empty()) << "no PauseOn, so the pause screen stays hidden";
  EXPECT_EQ(popUp.text->text, "Finish <color=red>every level</color> on the <color=red>map</color>!");
  EXPECT_EQ(popUp.TemplateName(), "PopUpEndless");
  EXPECT_TRUE(PopUp::IsAnyOpen());
}

TEST(PopUpTest, TheBackButtonResumesTheRunAndRemembersOnlyAOneTimePopUpByItsTemplatesName) {
  for (const bool once : {true, false}) {
    SCOPED_TRACE(once);
    PopUpWorld w;
    PopUp& popUp = w.Open("TutoCoins", "Grab the [coins]", once);
    // Turns false once the object is destroyed, so it can still be asked after the step, when the
    // popUp reference must no longer be used.
    const Ref<GameObject> shown(popUp.gameObject());
    popUp.backButton->Press();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(w.game->Status(), GameStatus::GameInProgress);
    EXPECT_TRUE(w.raised.empty());
    EXPECT_EQ(PlayerData::CheckIfPopUpHasOccur("TutoCoins"), once);
    // The record uses the template's name; under the instance's name, a later check by template
    // would not find it.
    EXPECT_FALSE(PlayerData::CheckIfPopUpHasOccur("TutoCoins(Clone)"));
    w.world.Step();
    EXPECT_FALSE(shown) << "the pop-up is gone after the frame";
    EXPECT_FALSE(PopUp::IsAnyOpen());
    // The record is in the player's save, so it survives a restart.
    PlayerData::LoadSaveData();
    EXPECT_EQ(PlayerData::CheckIfPopUpHasOccur("TutoCoins"), once);
  }
}

TEST(PopUpTest, ValidatingRunsTheCallbackOnceWithTimeRunningBeforeThePopUpGoes) {
  PopUpWorld w;
  PopUp& popUp = w.Open("PopUpDelete", "Reset [every leaderboard]?", true);
  const Ref<GameObject> shown(popUp.gameObject());
  int calls = 0;
  // The expectations inside fix the order: time runs again and the record is made before the
  // callback, and the object is destroyed only after it.
  popUp.SetCallBackFunction([&] {
    ++calls;
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(PlayerData::CheckIfPopUpHasOccur("PopUpDelete"));
    EXPECT_TRUE(shown);
  });
  // Sent by name as a message, so renaming the method without its callers breaks this.
  EXPECT_TRUE(popUp.gameObject().CallMessage("OnValidateButtonPress"));
  // A second press in the same frame (a double click) neither runs the callback nor resumes again.
  w.game->Pause();
  popUp.OnValidateButtonPress();
  popUp.OnBackButtonPress();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Time::TimeScale(), 0.0f) << "the player's own pause stands";
  w.world.Step();
  EXPECT_FALSE(shown);
}

TEST(PopUpTest, ThePopUpsBackButtonDoesNotRunTheCallback) {
  PopUpWorld w;
  PopUp& popUp = w.Open("PopUpEvent", "Come back [tomorrow]");
  int calls = 0;
  popUp.SetCallBackFunction([&] { ++calls; });
  popUp.backButton->Press();
  EXPECT_EQ(calls, 0);
}

// Time scale goes 1, 0 with the first box, still 0 with the second, 0 when the second closes and 1
// when the first does. A pop-up that found time stopped must not start it on closing.
TEST(PopUpTest, APopUpOpenedWhileTimeStandsStillLeavesTimeStoppedWhenItOpensAndCloses) {
  PopUpWorld w;
  PopUp& first = w.Open("PopUpFirst", "one");
  PopUp& second = w.Open("PopUpSecond", "two");
  EXPECT_EQ(Time::TimeScale(), 0.0f) << "the second pop-up must not start the game under the first";
  second.OnBackButtonPress();
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(w.game->Status(), GameStatus::Paused);
  first.OnBackButtonPress();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(w.game->Status(), GameStatus::GameInProgress);
  EXPECT_TRUE(w.raised.empty()) << "no PauseOff either";
}

TEST(PopUpTest, EscapeClosesOnlyTheFrontMostPopUpEachTime) {
  PopUpWorld w;
  // Both are one-time pop-ups, so the record also shows which of them a tap closed.
  PopUp& back = w.Open("PopUpBack", "behind", true);
  PopUp& front = w.Open("PopUpFront", "in front", true);
  const Ref<GameObject> backShown(back.gameObject()), frontShown(front.gameObject());
  w.TapEscape();
  EXPECT_FALSE(frontShown);
  EXPECT_TRUE(backShown);
  EXPECT_TRUE(PlayerData::CheckIfPopUpHasOccur("PopUpFront"));
  EXPECT_FALSE(PlayerData::CheckIfPopUpHasOccur("PopUpBack"));
  w.TapEscape();
  EXPECT_FALSE(backShown);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST(PopUpTest, APopUpCountsAsOpenFromItsFirstFrameUntilItGoesOrIsHidden) {
  PopUpWorld w;
  // Built by hand and not stepped, so the pop-up has not had a frame when it is first asked about.
  GameObject& box = w.world.scene().CreateObject("PopUpNew(Clone)");
  box.AddComponent<PopUp>();
  EXPECT_TRUE(PopUp::IsAnyOpen()) << "before its first frame, Escape is already the pop-up's";
  box.SetActive(false);
  EXPECT_FALSE(PopUp::IsAnyOpen());
  box.SetActive(true);
  EXPECT_TRUE(PopUp::IsAnyOpen());
  Destroy(box);
  w.world.Step();
  EXPECT_FALSE(PopUp::IsAnyOpen());
}

TEST(PopUpTest, AShortNameIsItsOwnTemplateName) {
  PopUpWorld w;
  // "Box" has 3 characters and "(Clone)" has 7, so cutting the suffix without checking the length
  // would go below zero.
  GameObject& box = w.world.scene().CreateObject("Box");
  EXPECT_EQ(box.AddComponent<PopUp>().TemplateName(), "Box");
}

}  // namespace
}  // namespace dw::test
