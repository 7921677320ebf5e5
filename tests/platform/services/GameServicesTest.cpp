/*
 * Checks sign-in, leaderboards and achievements, including refusals and what is kept across a
 * restart. Each test makes a SaveStore before the GameServices; the services are not handed the
 * store, yet their record passes through it under kSaveKey. Submissions need a SignIn first, and
 * their outcome arrives through a completion handler or, for scores, in the log. LogCapture must
 * therefore exist before the call whose message is checked.
 */
#include <gtest/gtest.h>

#include "platform/assets/DataTestSupport.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/storage/SaveStore.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// Holds the outcome of the latest completion and counts them all, so a handler that is called
// twice or not at all is noticed.
struct Answer {
  int calls = 0;
  bool success = false;
  std::string error;
  // The handler captures this, so the Answer must stay alive and in place until the last
  // completion has run.
  GameServices::Completion Handler() {
    return [this](bool ok, const std::string& why) {
      ++calls;
      success = ok;
      error = why;
    };
  }
};

TEST(GameServices, SignInSucceedsAndSubmissionsBeforeItAreRefused) {
  SaveStore store("");
  GameServices services;
  LogCapture log;
  Answer answer;
  services.UnlockAchievement("AchivementCity", answer.Handler());
  // The completion has already run when UnlockAchievement returns; nothing has to be stepped or
  // awaited.
  EXPECT_EQ(answer.calls, 1);
  EXPECT_FALSE(answer.success);
  EXPECT_EQ(answer.error, "not signed in");
  services.SubmitScore("LeaderboardCity", 300);
  EXPECT_TRUE(log.Contains("score 300 for 'LeaderboardCity' refused: not signed in"));
  EXPECT_TRUE(services.BestScores("LeaderboardCity").empty());
  EXPECT_FALSE(services.IsAchievementUnlocked("AchivementCity"));

  bool signedIn = false;
  services.SignIn([&](bool ok) { signedIn = ok; });
  EXPECT_TRUE(signedIn);
  EXPECT_TRUE(services.IsSignedIn());
}

TEST(GameServices, EachLeaderboardKeepsItsBestScoresBestFirst) {
  SaveStore store("");
  GameServices services;
  services.SignIn();
  for (std::int64_t score : {40, 900, 120, 900, 5}) services.SubmitScore("LeaderboardCity", score);
  services.SubmitScore("LeaderboardLake", 77);
  // Equal scores are not merged: 900 was submitted twice and is listed twice.
  EXPECT_EQ(services.BestScores("LeaderboardCity"), (std::vector<std::int64_t>{900, 900, 120, 40, 5}));
  EXPECT_EQ(services.BestScores("LeaderboardLake"), (std::vector<std::int64_t>{77}));
  EXPECT_TRUE(services.BestScores("LeaderboardStore").empty());

  // Past the kept number only better scores get in, and the worst drops out.
  for (int i = 0; i < 8; ++i) services.SubmitScore("LeaderboardCity", 1000 + i);
  services.SubmitScore("LeaderboardCity", 3);
  const std::vector<std::int64_t> best = services.BestScores("LeaderboardCity");
  ASSERT_EQ(best.size(), GameServices::kScoresKept);
  EXPECT_EQ(best.front(), 1007);
  // Eight scores from 1000 to 1007 now lead the list, so ending on 900 means that 120, 40, 5 and
  // the late 3 are gone. This holds only while kScoresKept is 9 or 10.
  EXPECT_EQ(best.back(), 900);

  // Scores beyond 32 bits are kept whole.
  services.SubmitScore("LeaderboardLake", 5'000'000'000LL);
  // Cut to 32 bits, this score would read 705,032,704.
  EXPECT_EQ(services.BestScores("LeaderboardLake").front(), 5'000'000'000LL);
}

TEST(GameServices, ScoresAndAchievementsSurviveARestart) {
  TempFolder folder;
  const auto file = folder / "phone/save.sqlite3";
  {
    // The inner scope destroys the services and then the store, so the same file is opened afresh
    // below, as after a restart.
    SaveStore store(file);
    GameServices services;
    services.SignIn();
    services.SubmitScore("LeaderboardCity", 250);
    Answer answer;
    services.UnlockAchievement("AchivementCity", answer.Handler());
    EXPECT_TRUE(answer.success);
    EXPECT_EQ(answer.error, "");
  }
  SaveStore store(file);
  GameServices services;
  // Being signed in is not carried over, but saved scores and achievements can be read without it.
  EXPECT_FALSE(services.IsSignedIn());
  EXPECT_EQ(services.BestScores("LeaderboardCity"), (std::vector<std::int64_t>{250}));
  EXPECT_EQ(services.UnlockedAchievements(), (std::vector<std::string>{"AchivementCity"}));
}

TEST(GameServices, ARefusedSubmissionKeepsNothingAndTheNextOneGoesThrough) {
  SaveStore store("");
  GameServices services;
  services.SignIn();
  // The refusal stays in force for every later submission until it is lifted, even though the
  // player is signed in.
  services.RefuseSubmissions("the service is unreachable");
  LogCapture log;
  Answer answer;
  services.UnlockAchievement("AchivementLake", answer.Handler());
  EXPECT_EQ(answer.calls, 1);
  EXPECT_FALSE(answer.success);
  EXPECT_EQ(answer.error, "the service is unreachable");
  services.SubmitScore("LeaderboardLake", 10);
  EXPECT_TRUE(log.Contains("refused: the service is unreachable"));
  EXPECT_FALSE(services.IsAchievementUnlocked("AchivementLake"));
  // Refused submissions do not even create an empty record in the store.
  EXPECT_FALSE(store.Has(GameServices::kSaveKey));

  services.RefuseSubmissions("");
  services.UnlockAchievement("AchivementLake", answer.Handler());
  EXPECT_TRUE(answer.success);
  // Unlocking again answers success and lists it once.
  services.UnlockAchievement("AchivementLake", answer.Handler());
  // One refused call and two accepted ones: the repeated unlock still answers, though it adds no
  // entry.
  EXPECT_EQ(answer.calls, 3);
  EXPECT_TRUE(answer.success);
  EXPECT_EQ(services.UnlockedAchievements(), (std::vector<std::string>{"AchivementLake"}));
}

TEST(GameServices, AnUnreadableRecordIsLoggedAndTheServicesStartAfresh) {
  SaveStore store("");
  // The record is valid JSON of the wrong shape, a string where the leaderboards belong. It has to
  // be stored before the services are made.
  ASSERT_TRUE(store.SaveJson(GameServices::kSaveKey, Json{{"leaderboards", "not a table"}}));
  LogCapture log;
  GameServices services;
  services.SignIn();
  EXPECT_TRUE(services.BestScores("LeaderboardCity").empty());
  EXPECT_TRUE(log.Contains("could not be read; starting without them"));
  // The bad record does not block later use: a new score is accepted and listed alone.
  services.SubmitScore("LeaderboardCity", 12);
  EXPECT_EQ(services.BestScores("LeaderboardCity"), (std::vector<std::int64_t>{12}));
}

TEST(GameServices, NegativeScoresAndUnnamedAchievementsAreRefused) {
  SaveStore store("");
  GameServices services;
  services.SignIn();
  LogCapture log;
  // The player is signed in, so the refusal comes from the value itself.
  services.SubmitScore("LeaderboardCity", -4);
  EXPECT_TRUE(services.BestScores("LeaderboardCity").empty());
  EXPECT_TRUE(log.Contains("is not a leaderboard score"));
  Answer answer;
  services.UnlockAchievement("", answer.Handler());
  EXPECT_FALSE(answer.success);
}

}  // namespace
}  // namespace dw::test
