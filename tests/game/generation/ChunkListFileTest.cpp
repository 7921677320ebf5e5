/*
 * Checks both directions of the chunk list format: splitting a text into one name per line, and
 * writing a recording that splits back into the same names. Splitting is pinned by a table of
 * exact cases and then by random bytes compared with a separate count of the breaks. The recording
 * tests each work in a temporary folder; the recordings folder is a static setting of
 * ChunkListFile, so the fixture clears it again after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "generation/ChunkListFile.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

using Entries = std::vector<std::string>;

struct SplitCase {
  const char* label;
  std::string text;
  Entries entries;
};

TEST(ChunkListFile, SplitsAtEveryKindOfLineBreakAndKeepsEmptyLines) {
  // CR LF counts as one break, and any other CR or LF as one of its own. A text with n breaks
  // gives n + 1 entries, except that empty text gives none. In "A\r\r\nB" the first CR stands
  // alone and the second pairs with the LF: two breaks, three entries.
  const std::vector<SplitCase> cases = {
      {"CR LF, LF and CR mixed", "A\r\nB\nC\rD", {"A", "B", "C", "D"}},
      {"two LF make an empty entry", "A\n\nB", {"A", "", "B"}},
      {"LF CR is two breaks", "A\n\rB", {"A", "", "B"}},
      {"CR CR LF is two breaks", "A\r\r\nB", {"A", "", "B"}},
      {"a trailing break leaves an empty last entry", "A\nB\n", {"A", "B", ""}},
      {"a recording ends with an empty line", "X\nY\n\n", {"X", "Y", "", ""}},
      {"a lone CR at the end", "A\r", {"A", ""}},
      {"only a break", "\r\n", {"", ""}},
      {"spaces and dashes belong to the name", " Rock-01 \n", {" Rock-01 ", ""}},
      {"no break at all", "Segment", {"Segment"}},
      {"empty text", "", {}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(ChunkListFile::Split(c.text), c.entries) << c.label;
}

TEST(ChunkListFile, AnyBytesGiveEntriesThatHoldEveryOtherByte) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255), length(0, 300);
  // Bytes that are mostly line breaks, NULs and high bytes, where a careless split would slip.
  const std::string tricky = std::string("\r\n\0\xff\xfe-", 6);
  // Odd rounds draw from all 256 byte values, even rounds from the six tricky ones. The length may
  // be 0, which brings in the empty text.
  for (int round = 0; round < 500; ++round) {
    std::string text;
    const int n = length(random);
    for (int i = 0; i < n; ++i)
      text +=
          round % 2 ? static_cast<char>(byte(random)) : tricky[static_cast<std::size_t>(byte(random)) % tricky.size()];
    const Entries entries = ChunkListFile::Split(text);
    std::string withoutBreaks, joined;
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' || text[i] == '\n') {
        ++breaks;
        // Skips the LF of a CR LF pair so that it is counted once; the bound check covers a CR as
        // the last byte.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      } else {
        withoutBreaks += text[i];
      }
    }
    for (const std::string& e : entries) {
      EXPECT_EQ(e.find_first_of("\r\n"), std::string::npos);
      joined += e;
    }
    // Equal joined text shows that no byte was lost, added or moved; the entry count below shows
    // that the cuts are as many as the breaks.
    EXPECT_EQ(joined, withoutBreaks) << "round " << round;
    EXPECT_EQ(entries.size(), text.empty() ? 0 : breaks + 1) << "round " << round;
  }
}

class ChunkRecording : public ::testing::Test {
 protected:
  // The clock value and the test's name keep folders of different tests apart, and the folder
  // starts out empty.
  ChunkRecording() {
    folder = std::filesystem::temp_directory_path() /
             ("dashwell-recordings-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~ChunkRecording() override {
    ChunkListFile::SetRecordingsFolder({});
    std::filesystem::remove_all(folder);
  }
  // Binary mode returns the bytes as written, so a platform that translates line ends cannot hide
  // a stray CR.
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path folder;
};

TEST_F(ChunkRecording, IsOffUntilADevelopmentSetUpNamesAFolder) {
  LogCapture log;
  EXPECT_FALSE(ChunkListFile::WriteRecording("ChunkListMultiplayer/", "Run", {"A"}));
  EXPECT_TRUE(log.Contains("no recordings folder"));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(ChunkRecording, RefusesNamesThatWouldLeaveTheRecordingsFolder) {
  // The folder named here does not exist yet. A name that climbed out by one level would land in
  // `folder`, which is searched below, and a refused name must not even create "inside".
  ChunkListFile::SetRecordingsFolder(folder / "inside");
  LogCapture log;
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"ChunkListMultiplayer/", "../Run"},
      {"ChunkListMultiplayer/", "a/b"},
      {"ChunkListMultiplayer/", ".."},
      {"ChunkListMultiplayer/", ""},
      {"../", "Run"},
      {"/tmp/", "Run"},
      {"a/../../", "Run"},
      {"ChunkListMultiplayer\\..\\", "Run"},
      {"", "C:Run"},
  };
  for (const auto& [subfolder, name] : refused)
    EXPECT_FALSE(ChunkListFile::WriteRecording(subfolder, name, {"A"})) << subfolder << " + " << name;
  // One message per refusal, so none of the names is turned down silently or for another reason.
  EXPECT_EQ(log.Count("must be a relative folder and a plain file name"), static_cast<int>(refused.size()));
  EXPECT_FALSE(std::filesystem::exists(folder / "inside"));
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder),
                          std::filesystem::recursive_directory_iterator()),
            0);
}

TEST_F(ChunkRecording, WritesOneNamePerLineAndAnEmptyLastLineThatReadsBack) {
  ChunkListFile::SetRecordingsFolder(folder);
  LogCapture log;
  ASSERT_TRUE(ChunkListFile::WriteRecording("ChunkListMultiplayer/", "LevelLutte7", {"Rock-01", "B"}));
  const std::string text = Read(folder / "ChunkListMultiplayer" / "LevelLutte7.txt");
  // Each name ends with a break and one more break follows, giving the empty line that ends a
  // course when it is read back.
  EXPECT_EQ(text, "Rock-01\nB\n\n");
  const Entries back = ChunkListFile::Split(text);
  ASSERT_GE(back.size(), 3u);
  EXPECT_EQ(back[0], "Rock-01");
  EXPECT_EQ(back[1], "B");
  EXPECT_EQ(back[2], "");
}

}  // namespace
}  // namespace dw::test
