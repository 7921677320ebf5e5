// What the client reads from the service's replies: the CSRF cookie, the list member, team names.
#include <gtest/gtest.h>

#include "online/TeamNameText.hpp"
#include "online/WebGlLeaderboard.hpp"

namespace dw::test {
namespace {

// The header is cut at ";" and the text before a piece's first "=" must equal the name byte for
// byte. In "a=1;csrftoken=first;csrftoken=second" the second piece is the first to match, so its
// value wins over the later one.
TEST(ReplyReadingTest, GetCookieTakesOnlyAnExactFirstPartOfAPiece) {
  struct Case {
    const char* header;
    const char* name;
    const char* value;
  };
  const Case cases[] = {
      {"csrftoken=abc123; Path=/; SameSite=Lax", "csrftoken", "abc123"},
      {"sessionid=9; csrftoken=abc123", "csrftoken", ""},  // the piece begins with a space: no match
      {"sessionid=9;csrftoken=abc123", "csrftoken", "abc123"},
      {"", "csrftoken", ""},
      {"csrftoken", "csrftoken", ""},       // a matching piece without "=" yields nothing
      {"CSRFtoken=abc", "csrftoken", ""},   // case-sensitive
      {"csrftoken =abc", "csrftoken", ""},  // no trimming
      {"csrftoken=", "csrftoken", ""},
      {"csrftoken=a=b; x=1", "csrftoken", "a"},  // the second part of a split at "="
      {"csrftokens=x; csrftoken=y", "csrftoken", ""},
      {"a=1;csrftoken=first;csrftoken=second", "csrftoken", "first"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WebGlLeaderboard::GetCookie(c.header, c.name), c.value) << "'" << c.header << "'";
}

// An empty optional stands for a body that cannot be parsed or has no such member at the top
// level. A member that is present but null is still a result, holding JSON null, which is why both
// sides are optionals of Json.
TEST(ReplyReadingTest, AListIsTheLeaderboardMemberOfTheTopObjectOrNothing) {
  struct Case {
    std::string body;
    std::optional<Json> list;
  };
  const Case cases[] = {
      {R"({"leaderboard": [{"pseudo": "Ann", "score": 12.5}]})", Json::parse(R"([{"pseudo": "Ann", "score": 12.5}])")},
      {R"({"leaderboard": []})", Json::array()},
      {"{}", std::nullopt},
      {"", std::nullopt},
      {"<html>502 Bad Gateway</html>", std::nullopt},
      {R"([{"leaderboard": []}])", std::nullopt},
      {R"({"leaderboard": [1, 2)", std::nullopt},
      {"\xEF\xBB\xBF{\"leaderboard\": [\"B\"]}", Json::parse(R"(["B"])")},     // a byte-order mark
      {"{\"leaderboard\": [\"Z\xFF\"]}", Json::parse("[\"Z\xEF\xBF\xBD\"]")},  // a stray byte
      {"{/* service 2 */ \"leaderboard\": null}", Json(nullptr)},
      {R"({"a": {"b": {"c": [[[[[[[[[[1]]]]]]]]]]}}, "leaderboard": [{"name": "\u00c9cole"}]})",
       Json::parse(R"([{"name": "École"}])")},
  };
  for (const Case& c : cases) {
    const std::optional<Json> list = WebGlLeaderboard::ReadList(c.body);
    EXPECT_EQ(list.has_value(), c.list.has_value()) << c.body;
    // Dereferencing an empty optional is undefined, so the contents are compared only if both
    // sides have one; a mismatch in presence has already been reported.
    if (list && c.list) {
      EXPECT_EQ(*list, *c.list) << c.body;
    }
  }
}

TEST(ReplyReadingTest, TeamNamesResolveWellFormedEscapesAndKeepTheRestAsReceived) {
  struct Case {
    const char* received;
    const char* shown;
  };
  // The surrogates d83c and dfc0 combine to U+1F3C0, which is F0 9F 8F 80 in UTF-8, and octal 041
  // is 33, the "!". The expected text for "Écureuils" is two literals because a hex escape
  // swallows all hex digits after it, and the "c" is one.
  const Case cases[] = {
      {"A\\qB", "A\\qB"},
      {"Sion\\Valais", "Sion\\Valais"},
      {"HC \\u00c9cureuils",
       "HC \xC3\x89"
       "cureuils"},
      {"\\x41rosa", "Arosa"},
      {"Tab\\tStop", "Tab\tStop"},
      {"Back\\\\slash", "Back\\slash"},
      {"Dot\\.com", "Dot.com"},
      {"Oct\\041", "Oct!"},
      {"Emoji \\ud83c\\udfc0", "Emoji \xF0\x9F\x8F\x80"},
      {"Half \\ud83c pair", "Half \\ud83c pair"},
      {"Short \\u12", "Short \\u12"},
      {"Bad \\xZZ", "Bad \\xZZ"},
      {"Trailing\\", "Trailing\\"},
      {"Z\xC3\xBCrich", "Z\xC3\xBCrich"},
  };
  for (const Case& c : cases) EXPECT_EQ(UnescapeTeamName(c.received), c.shown) << c.received;
}

// Encoding works on bytes, so the two UTF-8 bytes of "é" give two escapes. A "/" must be encoded
// too, or one value would become two path segments.
TEST(ReplyReadingTest, PathSegmentsArePercentEncoded) {
  EXPECT_EQ(WebGlLeaderboard::PathSegment("LevelIndoorSports"), "LevelIndoorSports");
  EXPECT_EQ(WebGlLeaderboard::PathSegment("12"), "12");
  EXPECT_EQ(WebGlLeaderboard::PathSegment("a/b c?\xC3\xA9"), "a%2Fb%20c%3F%C3%A9");
}

}  // namespace
}  // namespace dw::test
