/*
 * Checks the CSV parser on whole texts: the rows it yields, the line each row starts on, and its
 * error messages.
 */
#include <gtest/gtest.h>

#include "platform/services/CsvTable.hpp"

namespace dw::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvTable, CellsQuotesAndLineEnds) {
  struct Case {
    const char* text;
    Rows rows;
  };
  // A quote opens a quoted cell only at the cell's start; inside one, two quotes stand for one. A
  // leading byte order mark and blank lines yield nothing.
  const Case cases[] = {
      {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"\xEF\xBB\xBFKey,French\n", {{"Key", "French"}}},
      {"k,\"x, y\",\"say \"\"hi\"\"\"\n", {{"k", "x, y", "say \"hi\""}}},
      {"k,\"two\nlines\",z\n", {{"k", "two\nlines", "z"}}},
      {"k,,\n", {{"k", "", ""}}},
      {"a\n\n\nb\n", {{"a"}, {"b"}}},
      {"k,it\"s\n", {{"k", "it\"s"}}},
      {"k,\"\"\n", {{"k", ""}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CsvTable table;
    std::string error;
    ASSERT_TRUE(CsvTable::Parse(c.text, table, error)) << error;
    EXPECT_EQ(table.rows, c.rows);
  }
  CsvTable table;
  std::string error;
  ASSERT_TRUE(CsvTable::Parse("h\n\"a\nb\"\nc\n", table, error));
  EXPECT_EQ(table.lines, (std::vector<int>{1, 2, 4}));
}

TEST(CsvTable, UnclosedQuotesAndTextAfterAQuoteAreErrorsWithTheirLine) {
  CsvTable table;
  std::string error;
  EXPECT_FALSE(CsvTable::Parse("a,b\nc,\"open\n", table, error));
  // The error names the line where the quote opened, not the end of the text.
  EXPECT_EQ(error, "line 2: a quote is never closed");
  EXPECT_FALSE(CsvTable::Parse("a\n\"x\"y,z\n", table, error));
  EXPECT_EQ(error, "line 2: text after a closing quote");
}

}  // namespace
}  // namespace dw::test
