/*
 * Checks the conversion between C++ records and JSON that is driven by a record's Fields()
 * function. One test writes a fully changed record, reads it into a fresh one and compares; the
 * other feeds single bad values and checks the logged line, the result and the default left
 * behind. Settings serves both, with a member for each kind of value under test.
 */
#include <gtest/gtest.h>

#include "TestComponents.hpp"
#include "platform/assets/Fields.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

struct Settings {
  bool sound = true;
  // Holds -128 to 127, so 200 and -129 are out of range; the non-zero default shows whether a
  // refused value left the member alone.
  int8_t volume = 5;
  unsigned count = 0;
  double ratio = 0.5;
  std::string title = "none";
  Mood mood = Mood::Calm;
  Vector2 offset;
  Color colour = Color::White();
  std::array<int, 3> slots{};
  std::optional<int> best;
  std::vector<bool> switches;
  std::map<std::string, int> scores;
  Json extra;
  // Not visited by Fields(), so it never reaches the JSON; it only counts the AfterRead() calls.
  int readBack = 0;

  // The same function serves writing and reading. The string is both the JSON key and the name
  // shown in log lines.
  template <class V>
  void Fields(V& v) {
    v("sound", sound);
    v("volume", volume);
    v("count", count);
    v("ratio", ratio);
    v("title", title);
    v("mood", mood);
    v("offset", offset);
    v("colour", colour);
    v("slots", slots);
    v("best", best);
    v("switches", switches);
    v("scores", scores);
    v("extra", extra);
  }
  void AfterRead() { ++readBack; }
};

TEST(Fields, ARecordWrittenAndReadBackIsTheSame) {
  Settings s;
  s.sound = false;
  s.volume = -3;
  // Above 2147483647, the largest 32-bit signed value, so a detour through int would spoil it.
  s.count = 4000000000u;
  s.ratio = 0.1;
  s.title = "Dash \"well\"";
  s.mood = Mood::Angry;
  s.offset = {1.5f, -2.0f};
  s.colour = {0.1f, 0.2f, 0.3f, 0.4f};
  s.slots = {1, 2, 3};
  s.best = 42;
  s.switches = {true, false, true};
  s.scores = {{"LevelCity", 10}, {"LevelLake", 0}};
  s.extra = Json{{"free", "form"}};
  FieldContext context("test");
  const Json json = WriteJson(s, context);
  EXPECT_EQ(json["mood"], "Angry");
  Settings back;
  ASSERT_TRUE(ReadJson(json, back, context));
  EXPECT_EQ(back.readBack, 1);
  // Settings has no equality operator, so the two records are compared in written form. A member
  // left out of Fields() would go unnoticed here.
  EXPECT_EQ(WriteJson(back, context), json);
  EXPECT_EQ(context.errorCount(), 0);
}

struct Case {
  const char* json;
  const char* logged;  // nullptr: reads without complaint
};

TEST(Fields, ValuesThatDoNotFitAreLoggedAndLeaveTheDefault) {
  // Some entries mark the accepted side of a rule: 2.0 counts as a whole number though 2.5 does
  // not, an enumeration takes the number 3 but not 1, a colour may have three parts, and null
  // suits an optional. Enumeration names are case-sensitive.
  const Case cases[] = {
      {R"({"volume": 200})", "test: volume: the number 200 is out of range"},
      {R"({"volume": -129})", "test: volume: the number -129 is out of range"},
      {R"({"count": -1})", "test: count: the number -1 is out of range"},
      {R"({"volume": 2.5})", "test: volume: expected a whole number, got 2.5"},
      {R"({"volume": 2.0})", nullptr},
      {R"({"sound": 1})", "test: sound: expected true or false, got a whole number"},
      {R"({"mood": 3})", nullptr},
      {R"({"mood": 1})", "test: mood: value 1 is not one of this enumeration's"},
      {R"({"mood": "angry"})", "test: mood: 'angry' is not one of the names of this enumeration"},
      {R"({"offset": [1]})", "test: offset: expected 2 numbers, got 1"},
      {R"({"offset": {"x": 1, "z": 2}})", "test: offset: expected only the members xy"},
      {R"({"colour": "#12345"})", "test: colour: '#12345' is not a colour"},
      {R"({"colour": "#GG0000"})", "test: colour: '#GG0000' is not a colour"},
      {R"({"colour": [1, 0, 0]})", nullptr},
      {R"({"slots": [1, 2]})", "test: slots: expected an array of 3, got an array of 2"},
      {R"({"switches": [true, "no"]})", "test: switches[1]: expected true or false, got a string"},
      {R"({"scores": {"LevelCity": "ten"}})", "test: scores.LevelCity: expected a whole number, got a string"},
      {R"({"best": null})", nullptr},
      {R"({"ratio": "1e3"})", "test: ratio: expected a number, got a string"},
      {R"([1])", "test: expected an object, got an array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    Settings s;
    FieldContext context("test");
    const bool ok = ReadJson(Json::parse(c.json), s, context);
    EXPECT_EQ(ok, c.logged == nullptr);
    if (c.logged) {
      // One bad value gives exactly one line, with the path down to the element, such as
      // switches[1] or scores.LevelCity.
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_NE(log.lines()[0].find(c.logged), std::string::npos) << log.lines()[0];
    } else {
      EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
  }
  LogCapture log;
  Settings defaults;
  FieldContext context("test");
  // Several fields in one record: the two refused ones keep 5 and "none", and the good one is
  // still taken.
  ReadJson(Json::parse(R"({"volume": 900, "title": 7, "sound": false})"), defaults, context);
  EXPECT_EQ(defaults.volume, 5);
  EXPECT_EQ(defaults.title, "none");
  EXPECT_FALSE(defaults.sound);
}

}  // namespace
}  // namespace dw::test
