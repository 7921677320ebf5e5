/*
 * Checks that ToUpperText and ToLowerText handle accented UTF-8 letters in both directions and
 * leave signs without a case alone.
 */
#include <gtest/gtest.h>

#include "localization/TextCase.hpp"

namespace dw::test {
namespace {

TEST(TextCaseTest, TheFourLanguagesLettersChangeCaseBothWays) {
  struct Case {
    const char* lower;
    const char* upper;
  };
  const Case cases[] = {
      {"quitter", "QUITTER"},
      {"été à noël, ça ira", "ÉTÉ À NOËL, ÇA IRA"},
      {"cœur, ÿ", "CŒUR, Ÿ"},
      {"zurück über öl", "ZURÜCK ÜBER ÖL"},
      {"città perché", "CITTÀ PERCHÉ"},
      {"łódź", "ŁÓDŹ"},
      {"10 + 20 = 30 !", "10 + 20 = 30 !"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUpperText(c.lower), c.upper);
    EXPECT_EQ(ToLowerText(c.upper), c.lower);
  }
}

TEST(TextCaseTest, SignsWithoutACaseStayAndBrokenBytesBecomeTheReplacementSign) {
  EXPECT_EQ(ToUpperText("× ÷ ß"), "× ÷ ß");
  EXPECT_EQ(ToLowerText("× ÷ ß"), "× ÷ ß");
  // C3 opens a two-byte sequence, but 28, the "(", cannot continue it: C3 becomes EF BF BD and the
  // bracket stays.
  EXPECT_EQ(ToLowerText("\xC3\x28"), "\xEF\xBF\xBD(");
}

}  // namespace
}  // namespace dw::test
