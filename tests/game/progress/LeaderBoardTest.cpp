/*
 * Checks score ranking within one board, the key that tells players apart, and the set of boards
 * loaded from and saved to a save file. The first two tests work on plain objects. The rest share
 * a fixture whose folder outlives each store, so that reopening the store acts as a restart on the
 * same data. The boards are reached through static calls and would otherwise carry over from test
 * to test, so the fixture clears them before each load and at the end. A change to a board lasts
 * over a restart only if that board was saved first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/LevelList.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/LeaderBoardData.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// The name is borrowed: in lines taken from a board it points into the board's own strings, so
// such a line must be used before the board changes or goes away.
struct Line {
  const char* name;
  int score;
};

// Flattens a board to name and score in its present order, leaving out e-mail, postal code and
// time, so two players of the same name look alike here.
std::vector<Line> Lines(const LevelLeaderBoardData& board) {
  std::vector<Line> lines;
  for (const LeaderBoardEntry& entry : board.leaderboard) lines.push_back({entry.key.name.c_str(), entry.score});
  return lines;
}

// Compares the text, since a literal and a board's string have different addresses even when they
// read the same.
bool operator==(const Line& a, const Line& b) { return std::string(a.name) == b.name && a.score == b.score; }
void PrintTo(const Line& line, std::ostream* out) { *out << line.name << ":" << line.score; }

// Each step adds a player's score; the board keeps one entry per player with their best score, best first, and
// of equal scores the one that joined first ranks higher. The rank is the player's place after the step, also
// when their score did not improve.
TEST(LevelLeaderBoardData, EntriesKeepEachPlayersBestScoreInRankingOrder) {
  // The steps run on one board and build on each other, so `board` is the whole expected content
  // after the step, and moving or removing a step changes what the later ones must expect.
  struct Step {
    const char* what;
    const char* name;
    const char* email;
    int NPA;
    int score;
    int rank;
    std::vector<Line> board;
  };
  // Among equal scores it counts who reached the score first. Ada is on the board before Dan, but
  // she rises from 120 to 150 only after he has 150, so she comes fourth, behind Bea and Dan.
  const std::vector<Step> steps = {
      {"a first player", "Ada", "ada@example.org", 8000, 120, 1, {{"Ada", 120}}},
      {"a new player below", "Bea", "bea@example.org", 1200, 80, 2, {{"Ada", 120}, {"Bea", 80}}},
      {"a new player on top", "Cem", "cem@example.org", 3000, 200, 1, {{"Cem", 200}, {"Ada", 120}, {"Bea", 80}}},
      {"a better score moves up", "Bea", "bea@example.org", 1200, 150, 2, {{"Cem", 200}, {"Bea", 150}, {"Ada", 120}}},
      {"a worse score changes nothing",
       "Cem",
       "cem@example.org",
       3000,
       10,
       1,
       {{"Cem", 200}, {"Bea", 150}, {"Ada", 120}}},
      {"a tie ranks below who got there first",
       "Dan",
       "dan@example.org",
       6900,
       150,
       3,
       {{"Cem", 200}, {"Bea", 150}, {"Dan", 150}, {"Ada", 120}}},
      {"raising to a tie stays below",
       "Ada",
       "ada@example.org",
       8000,
       150,
       4,
       {{"Cem", 200}, {"Bea", 150}, {"Dan", 150}, {"Ada", 150}}},
      {"another postal code is another player",
       "Ada",
       "ada@example.org",
       8001,
       5,
       5,
       {{"Cem", 200}, {"Bea", 150}, {"Dan", 150}, {"Ada", 150}, {"Ada", 5}}},
  };
  LevelLeaderBoardData board("CityLeaderBoard");
  for (const Step& step : steps) {
    EXPECT_EQ(board.AddNewEntry(step.name, step.email, step.NPA, step.score), step.rank) << step.what;
    EXPECT_EQ(Lines(board), step.board) << step.what;
  }
  // Only the shape of the stamp is checked: ten characters of date, a dash at index 10 and eight
  // characters of time make 19.
  const std::string firstStamp = board.leaderboard[0].key.time;
  EXPECT_EQ(firstStamp.size(), 19u) << firstStamp;
  EXPECT_EQ(firstStamp[10], '-') << firstStamp;

  // The unicity checks return true when the value is still free, so a mail or name already on the
  // board gives false.
  EXPECT_FALSE(board.CheckMailUnicity("ada@example.org"));
  EXPECT_TRUE(board.CheckMailUnicity("ADA@example.org")) << "exact comparison";
  EXPECT_FALSE(board.CheckNameUnicity("Dan"));
  EXPECT_TRUE(board.CheckNameUnicity("dan"));
  // Dan's entry goes, and deleting a player who is not on the board leaves it as it is. Both
  // entries named Ada stay, the 150 and the 5.
  board.DeleteEntry("Dan", "dan@example.org", 6900);
  board.DeleteEntry("Nobody", "no@example.org", 1);
  EXPECT_EQ(Lines(board), (std::vector<Line>{{"Cem", 200}, {"Bea", 150}, {"Ada", 150}, {"Ada", 5}}));
}

// Mail, name and postal code decide equality, with upper and lower case kept apart. The time is
// left out, or a returning player would never match the earlier entry.
TEST(PlayerDataKey, KeysAreThePlayerWhateverTheirTimeAndReadAsTheyAreLogged) {
  PlayerDataKey a("ada@example.org", "Ada", 8000);
  PlayerDataKey b = a;
  b.time = "2019/08/15-14:30:05";
  EXPECT_EQ(a, b);
  EXPECT_EQ(KeyEqual()(a), KeyEqual()(b));
  EXPECT_FALSE(a == PlayerDataKey("ada@example.org", "Ada", 8001));
  EXPECT_FALSE(a == PlayerDataKey("ada@example.org", "ada", 8000));
  EXPECT_EQ(a.ToString(), "Email : ada@example.org| Name : Ada| NPA : 8000");
  // `tm_year` counts from 1900 and `tm_mon` from 0, so 119 and 7 mean August 2019. With `tm_isdst`
  // at -1, `mktime` works out daylight saving itself, and because it reads the fields as local
  // time the expected text holds in any time zone.
  std::tm local{};
  local.tm_year = 2019 - 1900;
  local.tm_mon = 7;
  local.tm_mday = 15;
  local.tm_hour = 14;
  local.tm_min = 30;
  local.tm_sec = 5;
  local.tm_isdst = -1;
  EXPECT_EQ(PlayerDataKey::TimeStamp(std::mktime(&local)), "2019/08/15-14:30:05");
}

// The constructor body runs after all members exist, so `Open` can already use the folder and the
// resources.
class LeaderBoardDataTest : public ::testing::Test {
 protected:
  LeaderBoardDataTest() { Open(); }
  ~LeaderBoardDataTest() override { LeaderBoardData::Clear(); }

  /// Starts the program again on the same save file.
  void Open() {
    LeaderBoardData::Clear();
    // The old store is closed before the new one is made. Assigning alone would build the second
    // store on the file while the first still had it open.
    store.reset();
    store = std::make_unique<SaveStore>(folder / "save.sqlite3");
    LeaderBoardData::LoadLeaderBoard();
  }

  // Members are destroyed in reverse order, so the store closes its file before the folder goes.
  TempFolder folder;
  Resources resources{DASHWELL_TEST_DATA_DIR};
  std::unique_ptr<SaveStore> store;
};

// The load in the fixture's constructor already writes an empty board for each level, without any
// explicit save. A missing key would read as null here and fail the comparison.
TEST_F(LeaderBoardDataTest, EveryLevelHasItsBoardUnderItsOwnKeyFromTheFirstStart) {
  const AssetRef<LevelList> levels = Resources::Load<LevelList>("LevelList");
  ASSERT_TRUE(levels);
  ASSERT_EQ(LeaderBoardData::levelLearderBoards().size(), levels->levelList.size());
  for (const LevelInfo& level : levels->levelList) {
    const std::string key = level.name + "LeaderBoard";
    EXPECT_EQ(store->LoadJson(key).value_or(Json()), (Json{{"name", key}, {"leaderboard", Json::array()}})) << key;
  }
  LevelLeaderBoardData* sports = LeaderBoardData::GetLeaderBoard("LevelIndoorSports");
  ASSERT_NE(sports, nullptr);
  EXPECT_EQ(sports->name, "IndoorSportsLeaderBoard");
  // The level's scene name, its bare name and the board's own key all lead to the same object, not
  // to copies.
  EXPECT_EQ(LeaderBoardData::GetLeaderBoard("IndoorSports"), sports);
  EXPECT_EQ(LeaderBoardData::GetLeaderBoard("IndoorSportsLeaderBoard"), sports);
  EXPECT_EQ(LeaderBoardData::GetLeaderBoard("LevelAtlantis"), nullptr);
  LeaderBoardData::Clear();
  EXPECT_EQ(LeaderBoardData::GetLeaderBoard("LevelCity"), nullptr) << "none before the boards are loaded";
}

TEST_F(LeaderBoardDataTest, ASavedBoardComesBackAfterARestartAndAResetOneStaysEmpty) {
  LevelLeaderBoardData* city = LeaderBoardData::GetLeaderBoard("LevelCity");
  city->AddNewEntry("Ada", "ada@example.org", 8000, 120);
  city->AddNewEntry("Bea", "bea@example.org", 1200, 300);
  ASSERT_TRUE(LeaderBoardData::SaveLevelLeaderBoard(*city));
  LeaderBoardData::GetLeaderBoard("LevelLake")->AddNewEntry("Cem", "cem@example.org", 3000, 10);  // not saved

  Open();
  EXPECT_EQ(Lines(*LeaderBoardData::GetLeaderBoard("LevelCity")), (std::vector<Line>{{"Bea", 300}, {"Ada", 120}}));
  EXPECT_TRUE(LeaderBoardData::GetLeaderBoard("LevelLake")->leaderboard.empty());

  // A second load appends a second copy of every board; lookups keep finding the first, and saving writes both.
  const std::size_t count = LeaderBoardData::levelLearderBoards().size();
  LeaderBoardData::LoadLeaderBoard();
  EXPECT_EQ(LeaderBoardData::levelLearderBoards().size(), 2 * count);
  // The earlier pointer dates from before `Open` cleared the boards, so the board is looked up
  // again.
  city = LeaderBoardData::GetLeaderBoard("LevelCity");
  EXPECT_EQ(city, &LeaderBoardData::levelLearderBoards()[0]);

  city->ResetLeaderBoard();
  ASSERT_TRUE(LeaderBoardData::SaveLevelLeaderBoard(*city));
  // Each load appends the boards in the same order, so the second copy of the first board sits at
  // index `count`. It was loaded with Bea and Ada, and is empty now because saving the reset board
  // reached it too.
  EXPECT_TRUE(LeaderBoardData::levelLearderBoards()[count].leaderboard.empty());
  Open();
  EXPECT_TRUE(LeaderBoardData::GetLeaderBoard("LevelCity")->leaderboard.empty());
}

// A board that cannot be read whole is kept aside entry by entry: the readable entries stay on it, the others go to
// the quarantine under their own names; a value that is no board at all is kept aside whole and the board starts
// empty. The next save loses nothing that could be read.
TEST_F(LeaderBoardDataTest, AnUnreadableBoardIsKeptAsideWithItsReadableEntriesSalvaged) {
  const Json ada = {{"key", {{"email", "ada@example.org"}, {"name", "Ada"}, {"NPA", 8000}, {"time", "t"}}},
                    {"score", 120}};
  const Json bea = {{"key", {{"email", "bea@example.org"}, {"name", "Bea"}, {"NPA", 1200}, {"time", "t"}}},
                    {"score", 300}};
  // An object whose fields have the wrong types, while "junk" below is not an object at all. Both
  // must be set aside without stopping the entry between them from being read.
  const Json broken = {{"key", {{"email", 42}}}, {"score", "lots"}};
  store->SaveJson("CityLeaderBoard", {{"name", "CityLeaderBoard"}, {"leaderboard", {ada, broken, bea, "junk"}}});
  store->SaveJson("LakeLeaderBoard", Json("not a board"));
  // An object without the board's fields counts as no board and is kept aside whole, like the
  // plain string above.
  store->SaveJson("WorkLeaderBoard", Json::object());
  {
    LogCapture log;
    LeaderBoardData::Clear();
    LeaderBoardData::LoadLeaderBoard();
    EXPECT_TRUE(log.Contains("entry 1 of the saved 'CityLeaderBoard.leaderboard' could not be read"));
    EXPECT_TRUE(log.Contains("the saved 'LakeLeaderBoard' could not be read and is kept aside"));
  }
  // Loading keeps the saved order and does not rank: Ada's 120 still stands before Bea's 300.
  EXPECT_EQ(Lines(*LeaderBoardData::GetLeaderBoard("LevelCity")), (std::vector<Line>{{"Ada", 120}, {"Bea", 300}}));
  EXPECT_TRUE(LeaderBoardData::GetLeaderBoard("LevelLake")->leaderboard.empty());
  EXPECT_TRUE(LeaderBoardData::GetLeaderBoard("LevelWork")->leaderboard.empty());
  const std::optional<SaveProblem> problem = store->TakeProblem();
  ASSERT_TRUE(problem);
  // The numbers are zero-based positions in the saved array, not in the shortened board: the
  // broken entry was at 1 and "junk" at 3.
  EXPECT_EQ(problem->unreadableKeys,
            (std::vector<std::string>{"CityLeaderBoard.leaderboard[1]", "CityLeaderBoard.leaderboard[3]",
                                      "LakeLeaderBoard", "WorkLeaderBoard"}));

  LevelLeaderBoardData* city = LeaderBoardData::GetLeaderBoard("LevelCity");
  // Adding an entry ranks the whole board, so Bea's 300 moves ahead of Ada's 120 and Cem's 200
  // lands between them.
  city->AddNewEntry("Cem", "cem@example.org", 3000, 200);
  ASSERT_TRUE(LeaderBoardData::SaveLevelLeaderBoard(*city));
  Open();
  EXPECT_EQ(Lines(*LeaderBoardData::GetLeaderBoard("LevelCity")),
            (std::vector<Line>{{"Bea", 300}, {"Cem", 200}, {"Ada", 120}}));
}

}  // namespace
}  // namespace dw::test
