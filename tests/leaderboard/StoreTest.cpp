// The store on SQLite and on PostgreSQL: best scores, rankings, teams, and concurrent submissions.
#include <gtest/gtest.h>

#include <thread>

#include "support/ServiceFixtures.hpp"

namespace leaderboard::test {
namespace {

class StoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    LEADERBOARD_OPEN_STORE(store, GetParam(), folder);
    store->ImportTeams({{"Handball", "Sion\\Valais"}, {"Basketball", "Lions"}});
    // The conditional picks which member is assigned. It works because just two teams are
    // imported: whatever is not "Lions" is the other one.
    for (const Team& team : store->Teams()) (team.name == "Lions" ? lions : sion) = team.id;
  }
  Standing Submit(const std::string& email, const std::string& team, int64_t score,
                  const std::string& level = "LevelCity") {
    // For submissions that must succeed. A refusal is recorded as a failure and a default Standing
    // returned, so the test goes on without reading an empty optional.
    std::optional<Standing> standing = store->Submit({"P-" + email, email, "1.2.2003", team, level, score});
    EXPECT_TRUE(standing) << email << " on " << team;
    return standing.value_or(Standing{});
  }
  static std::vector<std::string> Emails(const std::vector<PlayerRow>& rows) {
    std::vector<std::string> emails;
    for (const PlayerRow& row : rows) emails.push_back(row.email + "=" + std::to_string(row.score));
    return emails;
  }

  TempDir folder;
  std::unique_ptr<LeaderboardStore> store;
  int64_t sion = 0;
  int64_t lions = 0;
};

// On LevelCity Ann scores 100, Bob 150, then Ann 90 and 200. Her best goes 100, 100, 200 and her
// rank 1, 2, 1, as Bob is ahead of her only until the 200.
TEST_P(StoreTest, APlayerKeepsTheBestScoreAndRanksAndTeamSumsFollow) {
  Standing first = Submit("ann@x.ch", "Sion\\Valais", 100);
  EXPECT_EQ(first.playerRank, 1);
  EXPECT_EQ(first.bestScore, 100);
  EXPECT_EQ(first.teamId, sion);
  EXPECT_EQ(first.teamRank, 1);
  EXPECT_EQ(Submit("bob@x.ch", "Lions", 150).playerRank, 1);

  Standing worse = Submit("ann@x.ch", "Sion\\Valais", 90);
  EXPECT_EQ(worse.bestScore, 100) << "a worse score must not replace the best";
  EXPECT_EQ(worse.playerRank, 2);
  EXPECT_EQ(worse.teamRank, 2);
  Standing better = Submit("ann@x.ch", "Sion\\Valais", 200);
  EXPECT_EQ(better.bestScore, 200);
  EXPECT_EQ(better.playerRank, 1);
  Submit("cat@x.ch", "Sion\\Valais", 60);
  Submit("dan@x.ch", "Lions", 60, "LevelLake");  // another level: its own ranking

  EXPECT_EQ(Emails(store->Players("LevelCity", 10)),
            (std::vector<std::string>{"ann@x.ch=200", "bob@x.ch=150", "cat@x.ch=60"}));
  // The limit cuts from the bottom: of three players the two best remain.
  EXPECT_EQ(Emails(store->Players("LevelCity", 2)), (std::vector<std::string>{"ann@x.ch=200", "bob@x.ch=150"}));
  const std::vector<TeamRow> teams = store->TeamRanking("LevelCity", 10);
  ASSERT_EQ(teams.size(), 2u);
  EXPECT_EQ(teams[0].name, "Sion\\Valais");
  // Ann's 200 and Cat's 60 make 260; Ann's earlier 100 and 90 do not count.
  EXPECT_EQ(teams[0].score, 260) << "a team's score is the sum of its players' best scores";
  EXPECT_EQ(teams[1].score, 150);
  EXPECT_EQ(Emails(store->TeamPlayers("LevelCity", sion, 10)),
            (std::vector<std::string>{"ann@x.ch=200", "cat@x.ch=60"}));
  EXPECT_EQ(Emails(store->Players("LevelLake", 10)), (std::vector<std::string>{"dan@x.ch=60"}));
  // Ann's three submissions and one each from Bob, Cat and Dan. The worse score and the other
  // level count too.
  EXPECT_EQ(store->SubmissionCount(), 6) << "every accepted submission is kept in the history";
}

// The late player is stored first, with 10, but reaches 50 after the early one. The order follows
// the moment the best score was reached, not the player's first submission.
TEST_P(StoreTest, EqualScoresRankWhoeverReachedThemFirstHigher) {
  Submit("late@x.ch", "Lions", 10);
  Submit("early@x.ch", "Lions", 50);
  Submit("late@x.ch", "Lions", 50);
  EXPECT_EQ(Emails(store->Players("LevelCity", 10)), (std::vector<std::string>{"early@x.ch=50", "late@x.ch=50"}));
  // The 5 leaves the best at 50. Nobody has more than 50, so the rank is 1 although this player is
  // listed second.
  EXPECT_EQ(Submit("late@x.ch", "Lions", 5).playerRank, 1) << "equal scores share a rank";
}

TEST_P(StoreTest, AnUnknownTeamStoresNothing) {
  // Calls the store directly, because the fixture's Submit would report the expected empty result
  // as a failure.
  EXPECT_FALSE(store->Submit({"Eve", "eve@x.ch", "1.1.2000", "Sion", "LevelCity", 10}));
  EXPECT_TRUE(store->Players("LevelCity", 10).empty());
  EXPECT_EQ(store->SubmissionCount(), 0);
}

TEST_P(StoreTest, ImportAddsNewTeamsAndMovesKnownNamesWithoutRemovingAny) {
  // Zug is new, so one is added. Lions changes its sport, so one is updated. Sion\Valais is the
  // same as before and counts as neither.
  const ImportCounts counts =
      store->ImportTeams({{"Volleyball", "Lions"}, {"Unihockey", "Zug"}, {"Handball", "Sion\\Valais"}});
  EXPECT_EQ(counts.added, 1);
  EXPECT_EQ(counts.updated, 1);
  std::vector<std::string> teams;
  for (const Team& team : store->Teams()) teams.push_back(team.sport + ":" + team.name);
  EXPECT_EQ(teams, (std::vector<std::string>{"Handball:Sion\\Valais", "Unihockey:Zug", "Volleyball:Lions"}));
}

TEST_P(StoreTest, ConcurrentSubmissionsAreNeitherLostNorDoubled) {
  constexpr int kThreads = 8, kEach = 12;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // Everyone races on one shared player too: its best must be the highest of all.
        store->Submit(
            {"Own", "p" + std::to_string(t) + "-" + std::to_string(i) + "@x.ch", "-", "Lions", "LevelCity", i});
        // Scores rise within a thread, but threads interleave, so lower scores can arrive after
        // higher ones. A best score read and written without protection could then be lost.
        store->Submit({"Shared", "shared@x.ch", "-", "Lions", "LevelCity", t * 100 + i});
      }
    });
  for (std::thread& thread : threads) thread.join();
  // The limit of 1000 is well above the 97 players expected: 8 * 12 = 96 with their own address,
  // and the shared one.
  const std::vector<PlayerRow> players = store->Players("LevelCity", 1000);
  EXPECT_EQ(players.size(), static_cast<std::size_t>(kThreads * kEach + 1));
  // Each round submits twice, so 2 * 8 * 12 = 192.
  EXPECT_EQ(store->SubmissionCount(), 2 * kThreads * kEach);
  ASSERT_FALSE(players.empty());
  EXPECT_EQ(players.front().email, "shared@x.ch");
  // The last round of the last thread gives 7 * 100 + 11 = 711, while the players with their own
  // address reach 11 at most.
  EXPECT_EQ(players.front().score, (kThreads - 1) * 100 + kEach - 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& backend) { return std::string(BackendName(backend.param)); });

}  // namespace
}  // namespace leaderboard::test
