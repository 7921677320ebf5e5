/*
 * Checks the leaderboard export by reading its text back into rows, and the written file by its
 * name, contents and permissions. Collect pairs boards with level names by position, Text turns
 * the result into CSV, and Write puts a text on disk. ReadCsv is a parser of its own, so a quoting
 * mistake in the export shows up as a shifted or altered field. Key fixes the time stamp, which
 * lets the expected rows be written out literally.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "admin/LeaderboardCsv.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "progress/LevelLeaderBoardData.hpp"

namespace dw::test {
namespace {

/// Reads CSV as RFC 4180 says, with ";" between fields: quoted fields may hold ";", CR, LF and doubled quotes.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  // A row is stored only when its CR LF is met, so text after the last one is dropped. An empty
  // line gives a row with one empty field, and a lone CR or LF outside quotes is kept as text.
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // This look-ahead must come before the closing-quote branch, or the first of two quotes
      // would end the field. For example, "a;b""c" in quotes reads as a;b"c.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ';') {
      row.push_back(field);
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      row.push_back(field);
      field.clear();
      rows.push_back(row);
      row.clear();
      ++i;
    } else {
      field += c;
    }
  }
  return rows;
}

PlayerDataKey Key(const std::string& email, const std::string& name, int NPA) {
  PlayerDataKey key(email, name, NPA);
  // Set after construction, so it replaces whatever time the key got there.
  key.time = "2019/08/15-14:30:05";
  return key;
}

using Row = std::vector<std::string>;

TEST(LeaderboardCsv, APlayerOnThreeLevelsHasOneFullRowThenRowsWithoutTheirDetails) {
  LevelLeaderBoardData city("CityLeaderBoard"), lake("LakeLeaderBoard"), lutte("LutteLeaderBoard");
  city.leaderboard = {{Key("ada@example.org", "Ada", 8000), 300}, {Key("bea@example.org", "Bea", 1200), 200}};
  lake.leaderboard = {{Key("ada@example.org", "Ada", 8000), 120}};
  lutte.leaderboard = {{Key("bea@example.org", "Bea", 1200), 50}, {Key("ada@example.org", "Ada", 8000), 40}};
  // The null board still takes a place in the list: it gives no rows, but without it Lake's scores
  // would be labelled "Mountain".
  const std::string text = LeaderboardCsv::Text(
      LeaderboardCsv::Collect({&city, nullptr, &lake, &lutte}, {"City", "Mountain", "Lake", "Lutte"}));
  const std::string stamp = "2019/08/15-14:30:05";
  // Players come in the order they are first met across the boards, and each one's rows follow the
  // level order: Bea leads Lutte, yet her City row comes first. The last row, {""}, is the closing
  // empty line.
  EXPECT_EQ(ReadCsv(text), (std::vector<Row>{{"Pseudo", "Email", "NPA", "LevelName", "Score", "Time"},
                                             {"Ada", "ada@example.org", "8000", "City", "300", stamp},
                                             {"", "", "", "Lake", "120", stamp},
                                             {"", "", "", "Lutte", "40", stamp},
                                             {"Bea", "bea@example.org", "1200", "City", "200", stamp},
                                             {"", "", "", "Lutte", "50", stamp},
                                             {""}}));
  // 37 characters of header and CR LF make 39, so nothing may stand before the header.
  EXPECT_EQ(text.substr(0, 39), "Pseudo;Email;NPA;LevelName;Score;Time\r\n");
  EXPECT_TRUE(text.ends_with("\r\n\r\n")) << "the file ends with an empty line";
}

// A pseudonym with ";", a quote or a line break stays one field, and one that looks like a formula is not one.
TEST(LeaderboardCsv, FieldsThatWouldShiftColumnsOrRunAsFormulasAreQuotedAndDefused) {
  LevelLeaderBoardData city("CityLeaderBoard");
  city.leaderboard = {{Key("a@example.org", "a;b\"c", 1000), 30},
                      {Key("b@example.org", "=1+1", 2000), 20},
                      {Key("c@example.org", "two\r\nlines", 3000), 10},
                      {Key("-d@example.org", "@home", 4000), 5}};
  const std::vector<Row> rows = ReadCsv(LeaderboardCsv::Text(LeaderboardCsv::Collect({&city}, {"City"})));
  // The header, four players and the closing empty line. That last row has one field, so the loops
  // below stop before it.
  ASSERT_EQ(rows.size(), 6u);
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) EXPECT_EQ(rows[i].size(), 6u) << "row " << i;
  EXPECT_EQ(rows[1][0], "a;b\"c");
  // Spreadsheets take a leading apostrophe as a mark for plain text, so the cell shows =1+1
  // instead of computing it.
  EXPECT_EQ(rows[2][0], "'=1+1");
  EXPECT_EQ(rows[3][0], "two\r\nlines");
  EXPECT_EQ(rows[4][0], "'@home");
  EXPECT_EQ(rows[4][1], "'-d@example.org");
  for (std::size_t i = 1; i + 1 < rows.size(); ++i)
    for (const std::string& field : rows[i])
      EXPECT_TRUE(field.empty() || std::string_view("=+-@").find(field.front()) == std::string_view::npos)
          << "a live formula in row " << i << ": " << field;
}

TEST(LeaderboardCsv, AnExportOfEmptyBoardsIsTheHeaderAlone) {
  // A board without entries and a missing board must both add no rows.
  LevelLeaderBoardData city("CityLeaderBoard");
  EXPECT_EQ(LeaderboardCsv::Text(LeaderboardCsv::Collect({&city, nullptr}, {"City", "Lake"})),
            "Pseudo;Email;NPA;LevelName;Score;Time\r\n\r\n");
}

TEST(LeaderboardCsv, TheFileIsNamedByItsTimeAndReadableByItsOwnerOnly) {
  // tm_mon counts from 0, so 6 is July and appears as "07". With tm_isdst at -1, mktime works out
  // daylight saving itself, and the name must show the same local time again.
  std::tm local{};
  local.tm_year = 2019 - 1900;
  local.tm_mon = 6;
  local.tm_mday = 23;
  local.tm_hour = 14;
  local.tm_min = 5;
  local.tm_sec = 9;
  local.tm_isdst = -1;
  const std::string name = LeaderboardCsv::FileName(std::mktime(&local));
  EXPECT_EQ(name, "InkBolt_Leaderboard_Stand-alone_23-07-2019-14-05-09.csv");

  TempFolder folder;
  const std::filesystem::path file = folder.path() / name;
  std::string error;
  ASSERT_TRUE(LeaderboardCsv::Write(file, "first\r\n", error)) << error;
  ASSERT_TRUE(LeaderboardCsv::Write(file, "second\r\n", error)) << error;
  std::ifstream in(file, std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  EXPECT_EQ(read.str(), "second\r\n") << "a second export of the same second replaces the first";
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  // The mask drops the file type bits. The check comes after the second write, so a replaced file
  // must be private too.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Write does not create missing folders; it returns false and gives the reason in error.
  EXPECT_FALSE(LeaderboardCsv::Write(folder.path() / "no/such/folder/x.csv", "x", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace dw::test
