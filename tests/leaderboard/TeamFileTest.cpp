// The admin's team files: CSV and JSON, and every row checked before anything is loaded.
#include <gtest/gtest.h>

#include "TeamFile.hpp"
#include "support/ServiceFixtures.hpp"

namespace leaderboard::test {
namespace {

std::vector<std::string> Names(const std::vector<TeamEntry>& teams) {
  std::vector<std::string> names;
  for (const TeamEntry& team : teams) names.push_back(team.sport + ":" + team.name);
  return names;
}

TEST(TeamFileTest, CsvAndJsonFilesGiveTheSameTeams) {
  TempDir folder;
  // One file with a header row, both kinds of line ending, a blank line, a space after a comma,
  // and a quoted name with a comma and doubled quotes in it. None of these may show in the teams
  // read.
  const auto csv =
      folder.Write("teams.csv", "sport,name\r\nHandball, Sion\\Valais\r\n\nBasketball,\"Lions, \"\"Geneva\"\"\"\n");
  // In a raw string the two backslashes reach the file, where JSON reads them as one, so the name
  // equals the CSV's.
  const auto json = folder.Write("teams.json", R"({"teams": [{"sport": "Handball", "name": "Sion\\Valais"},
                                                   {"sport": "Basketball", "name": "Lions, \"Geneva\""}]})");
  // A bare array in a .txt file: neither the "teams" member nor the .json ending is needed for
  // JSON to be recognised.
  const auto bare = folder.Write("list.txt", R"([{"sport": "Unihockey", "name": "Zug"}])");
  const std::vector<std::string> expected{"Handball:Sion\\Valais", "Basketball:Lions, \"Geneva\""};
  for (const auto& file : {csv, json}) {
    std::vector<TeamEntry> teams;
    std::vector<std::string> problems;
    EXPECT_TRUE(ReadTeamFile(file, 100, teams, problems)) << file << ": " << (problems.empty() ? "" : problems[0]);
    EXPECT_EQ(Names(teams), expected) << file;
  }
  std::vector<TeamEntry> teams;
  std::vector<std::string> problems;
  EXPECT_TRUE(ReadTeamFile(bare, 100, teams, problems));
  EXPECT_EQ(Names(teams), std::vector<std::string>{"Unihockey:Zug"});
}

TEST(TeamFileTest, AFileWithAnyBadRowLoadsNothingAndNamesEachProblem) {
  TempDir folder;
  const auto file = folder.Write(
      "teams.csv", "Handball,Sion\nFootball,Servette\nHandball,Sion\nVolleyball,\nBasketball\n\"open,quote\n");
  std::vector<TeamEntry> teams;
  std::vector<std::string> problems;
  EXPECT_FALSE(ReadTeamFile(file, 100, teams, problems));
  EXPECT_TRUE(teams.empty());
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_NE(problems[0].find("line 5"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("line 6"), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("unknown sport 'Football'"), std::string::npos) << problems[2];
  EXPECT_NE(problems[3].find("listed twice"), std::string::npos) << problems[3];
  EXPECT_NE(problems[4].find("line 4"), std::string::npos) << problems[4];

  // Valid JSON of the wrong shape: "teams" is a number and not a list.
  const auto notJson = folder.Write("teams.json", "{\"teams\": 3}");
  problems.clear();
  EXPECT_FALSE(ReadTeamFile(notJson, 100, teams, problems));
  EXPECT_FALSE(ReadTeamFile(folder.path() / "missing.csv", 100, teams, problems));
}

}  // namespace
}  // namespace leaderboard::test
