/*
 * Checks the reward for collected letters, from NextLetter through a half-second wait to coin
 * flights that pay as they land. Two counters run side by side: the index of the current letter,
 * which wraps with the word, and rewardLetterIndex, which counts towards a full set and is cleared
 * at the payout. The last two tests drive a single flight copied from the trail template, one that
 * can only time out and one that arrives at once.
 */
#include <gtest/gtest.h>

#include "RunWorld.hpp"

namespace dw::test {
namespace {

class LetterRewardTest : public ::testing::Test {
 protected:
  // Must stay above level, whose initialiser builds the level in this world; members are
  // initialised in the order they are declared.
  RunWorld run;
  // Lutte spells LUTTE: five letters.
  DWLevelManager& level = run.BuildLevel({.level = "Lutte"});
};

TEST_F(LetterRewardTest, TheLettersCycleAndAFullSetPaysTwentyPointsByFlightHalfASecondLater) {
  ASSERT_EQ(level.LevelLetter->letterList.size(), 5u);
  EventLog events;
  // From the fourth letter, two calls go to index 4 and then wrap to 0. The reward counter ignores
  // this jump and counts just the calls, hence 2.
  level.currentLetterIndex = 3;
  level.NextLetter();
  EXPECT_EQ(level.GetCurrentLetterIndex(), 4);
  EXPECT_EQ(level.GetCurrentLetter().name(), "letter_E");
  level.NextLetter();
  EXPECT_EQ(level.GetCurrentLetterIndex(), 0);
  EXPECT_EQ(level.GetCurrentLetter().name(), "letter_L");
  EXPECT_EQ(events.Count("LetterChange"), 2);
  EXPECT_EQ(level.rewardLetterIndex, 2);

  for (int i = 0; i < 3; ++i) level.NextLetter();  // the fifth letter of the set
  EXPECT_EQ(level.rewardLetterIndex, 5);
  run.world.StepSeconds(0.45);
  EXPECT_EQ(run.Flights(), 0u);
  EXPECT_EQ(run.gui->letterSetups, 0);

  run.world.StepSeconds(0.1);
  EXPECT_EQ(level.rewardLetterIndex, 0);
  EXPECT_EQ(run.gui->letterSetups, 1);
  EXPECT_EQ(run.Flights(), 20u);
  EXPECT_LT(run.game->Points(), 20.0f);  // credited on arrival, not at launch

  run.world.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(run.game->Points(), 20.0f);
  EXPECT_EQ(run.Flights(), 0u);
}

TEST_F(LetterRewardTest, LettersCollectedWhileTheRewardWaitsAreLostFromTheNextSet) {
  for (int i = 0; i < 5; ++i) level.NextLetter();
  run.world.StepSeconds(0.2);
  // Letters taken during the wait still raise the counter to 7, but the payout sets it to 0 and
  // does not subtract a set of five.
  level.NextLetter();
  level.NextLetter();
  EXPECT_EQ(level.rewardLetterIndex, 7);
  run.world.StepSeconds(0.4);
  EXPECT_EQ(level.rewardLetterIndex, 0);
  EXPECT_EQ(level.GetCurrentLetterIndex(), 2);  // the letters themselves moved on

  // Had the two extra letters been carried over, these four would make six and pay a second time.
  for (int i = 0; i < 4; ++i) level.NextLetter();
  run.world.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(run.game->Points(), 20.0f);  // four letters after the reset are not a set
}

TEST_F(LetterRewardTest, AFlightThatRunsOutOfTimeStillCreditsOnceAndDisappears) {
  // A flight whose approach never moves cannot come near its target.
  run.trail->transitionCurve.keys = {{0.0f, 0.0f}, {1.0f, 0.0f}};
  // Without a random offset either, the flight stays exactly at its start until its time is up.
  run.trail->randomMaxDistance = 0.0f;
  int arrivals = 0;
  GameObject& flight = Instantiate(run.trail->gameObject(), run.trail->transform().parent());
  flight.SetActive(true);
  flight.GetComponent<ObjectTrail>()->MoveFromUIPosition({0, 0}, {10, 0}, [&] { ++arrivals; });
  // The handle turns false once the object is destroyed, when the plain reference may no longer be
  // used.
  const Ref<GameObject> handle(flight);

  run.world.StepSeconds(0.45);
  EXPECT_EQ(arrivals, 0);
  EXPECT_EQ(flight.transform().position(), Vector3(0, 0, 0));
  run.world.StepSeconds(0.1);
  EXPECT_EQ(arrivals, 1);
  run.world.StepSeconds(0.1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(handle);
}

TEST_F(LetterRewardTest, AFlightThatReachesItsTargetEarlyCreditsInThatFrame) {
  // A curve that is 1 from the start puts the flight on its target immediately, so the callback
  // runs inside MoveFromUIPosition, before any frame.
  run.trail->transitionCurve.keys = {{0.0f, 1.0f}, {1.0f, 1.0f}};
  int arrivals = 0;
  GameObject& flight = Instantiate(run.trail->gameObject(), run.trail->transform().parent());
  flight.SetActive(true);
  flight.GetComponent<ObjectTrail>()->MoveFromUIPosition({0, 0}, {3, 1}, [&] { ++arrivals; });
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(flight.transform().position(), Vector3(3, 1, 0));
  run.world.Step(2);
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace dw::test
