/*
 * Checks how JSON text and files are read, and what the log says when that fails. The first test
 * feeds broken text straight to the parser and looks for file name, line and reason in one log
 * line. The second works on a real temporary folder, first reading raw bytes, then a missing file,
 * then a valid one.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/DataFile.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

TEST(DataFile, AFileThatCannotBeReadOrParsedIsToldByFileLineAndWhatWasExpected) {
  struct Case {
    const char* what;
    const char* text;
    const char* where;
    const char* explanation;
  };
  const Case cases[] = {
      {"a value missing at the end", "{\n  \"a\": 1,\n\n",
       "Case.json:2: malformed JSON: ", "unexpected end of input; expected string literal"},
      {"a stray word on the second line", "[1,\n oops]", "Case.json:2: malformed JSON: ", "invalid literal"},
      {"an unclosed string", "{\"a\": \"b}", "Case.json:1: malformed JSON: ", "missing closing quote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    EXPECT_FALSE(ParseJsonText(c.text, "Case.json", "the defaults are used"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(c.where)) << log.lines()[0];
    EXPECT_TRUE(log.Contains(c.explanation)) << log.lines()[0];
    // The JSON library's own exception tag must not reach the reader of the log.
    EXPECT_FALSE(log.Contains("json.exception")) << log.lines()[0];
    EXPECT_TRUE(log.Contains("; the defaults are used")) << log.lines()[0];
  }
  const std::optional<Json> good = ParseJsonText("{\"a\": [1, 2]}", "Good.json");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->at("a").size(), 2u);
}

TEST(DataFile, AWholeFileIsReadAsItIsAndAMissingOneSaysSo) {
  std::string folder = (std::filesystem::temp_directory_path() / "dashwell-datafile-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the path has to be a writable string.
  ASSERT_TRUE(mkdtemp(folder.data()));
  const std::filesystem::path file = std::filesystem::path(folder) / "Record.json";
  constexpr char kBytes[] = "{\"name\": \"caf\xc3\xa9\"}\r\n\0tail";
  // The length is passed because the text holds a zero byte, where a plain C string would end; the
  // minus one drops only the closing terminator.
  const std::string bytes(kBytes, sizeof(kBytes) - 1);
  std::ofstream(file, std::ios::binary) << bytes;

  std::string text, error;
  EXPECT_TRUE(ReadFileText(file, text, error));
  EXPECT_EQ(text, bytes) << "read byte for byte, line ends and all";
  LogCapture log;
  const std::filesystem::path missing = std::filesystem::path(folder) / "Missing.json";
  EXPECT_FALSE(ReadJsonFile(missing, missing.string(), "nothing is shown"));
  EXPECT_TRUE(log.Contains(missing.string() + ": cannot be opened; nothing is shown"));
  // Opening the file again truncates it, so the bytes after the JSON are gone and the text can be
  // parsed.
  std::ofstream(file, std::ios::binary) << "{\"name\": \"caf\xc3\xa9\"}";
  const std::optional<Json> record = ReadJsonFile(file, "Record.json");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->at("name"), "caf\xc3\xa9");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dw::test
