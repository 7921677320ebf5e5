/*
 * Runs one table of malformed JSON texts through the bare parser, the save store, the deployment
 * settings and the resource loader, and checks what each leaves behind: the caller's record
 * unchanged, the rejected text still on disk, a log line that names the source. HostileTexts holds
 * the table and the tests loop over it, so a text added there reaches all four readers. One
 * further test stores well-formed JSON with huge strings where enumeration names belong, which
 * fails at the field rather than in the parser. Each test that captures a log also hands it to
 * ExpectShortLines.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "platform/assets/DataTestSupport.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/storage/DeploymentSettings.hpp"
#include "platform/storage/SaveStore.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

// Every reader of JSON the player or a broken install can hand the game, fed the same table of hostile texts:
// each must refuse the text with a clear line naming what it read, keep the player's own file aside, and go on.

namespace dw::test {
namespace {

struct Hostile {
  const char* name;
  std::string text;
};

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string out;
  // Reserving the whole size up front lets the loop append without regrowing: 40000 copies of a
  // 6-byte piece take 240000 bytes in one allocation.
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

const std::vector<Hostile>& HostileTexts() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid and
  // the 2,000,000-character text is made once. The two texts with a NUL byte pass their length
  // explicitly, since a string built from a plain literal stops at the first NUL: the first of
  // them would end after 12 of its 17 bytes.
  static const std::vector<Hostile> texts = {
      {"empty", ""},
      {"truncated", R"({"levelName": "LevelCity", "maxScoreNormal": 12)"},
      {"truncated inside a string", R"({"levelName": "Level)"},
      {"a number too large to hold", R"({"levelName": "LevelCity", "maxScoreNormal": 1e999})"},
      {"a negative number too large to hold", R"({"maxScoreNormal": -1e999})"},
      {"deep arrays", Repeat("[", 100000) + Repeat("]", 100000)},
      {"deep objects", Repeat(R"({"a":)", 50000) + "1" + Repeat("}", 50000)},
      {"deep and truncated", Repeat("[{\"a\":", 40000)},
      {"a huge unterminated string", "{\"levelName\": \"" + std::string(2'000'000, 'x')},
      {"a NUL byte", std::string("{\"levelName\"\0: 1}", 17)},
      {"not text at all", std::string("\xff\xfe\x00\x01\x80", 5)},
  };
  return texts;
}

// No line the game logs about a bad file quotes more than a short piece of it.
void ExpectShortLines(const LogCapture& log) {
  // A failing line is itself cut to 200 characters in the message, so a log that did quote
  // megabytes does not flood the test output.
  for (const std::string& line : log.lines()) EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
}

TEST(HostileInput, TheSharedReaderRefusesEveryVariantWithAReason) {
  for (const Hostile& hostile : HostileTexts()) {
    SCOPED_TRACE(hostile.name);
    std::string error;
    EXPECT_FALSE(ParseJson(hostile.text, error));
    EXPECT_FALSE(error.empty());
    // The bound holds for the 2,000,000-character text too, so the reason cannot contain the
    // input.
    EXPECT_LT(error.size(), 300u);
  }
  // Nesting up to the bound is an ordinary file; one level more is refused, at its line.
  std::string error;
  const std::string deepest = Repeat("[", kMaxJsonDepth) + Repeat("]", kMaxJsonDepth);
  EXPECT_TRUE(ParseJson(deepest, error)) << error;
  EXPECT_FALSE(ParseJson("[\n\n" + Repeat("[", kMaxJsonDepth) + Repeat("]", kMaxJsonDepth + 1), error));
  EXPECT_EQ(error, "line 3: arrays and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(ParseJson("[\"" + Repeat("[{", 1000) + "\\\"\"]", error)) << error;
}

// Its field names are those used in the hostile texts, so a reader that took values from a
// half-parsed text would have somewhere to put them.
struct LevelRecord {
  std::string levelName;
  int maxScoreNormal = 0;
  template <class V>
  void Fields(V& v) {
    v("levelName", levelName);
    v("maxScoreNormal", maxScoreNormal);
  }
};

// Opens a second connection to the file, which sees committed rows only, so a value found here has
// left the store's own transaction.
std::vector<std::string> QuarantinedValues(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM quarantine WHERE key = ?1", -1, &statement, nullptr);
  sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::vector<std::string> values;
  // The pointer is paired with the byte count because some quarantined texts contain NUL bytes and
  // would otherwise come back cut short.
  while (sqlite3_step(statement) == SQLITE_ROW)
    values.emplace_back(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
  // The statement has to be finalized first: sqlite3_close refuses to close a connection that
  // still has one open.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return values;
}

TEST(HostileInput, ASaveValueThatCannotBeReadIsKeptAsideAndItsDefaultUsed) {
  TempFolder folder;
  const auto file = folder / "save.sqlite3";
  SaveStore store(file);
  LogCapture log;
  for (const Hostile& hostile : HostileTexts()) {
    SCOPED_TRACE(hostile.name);
    // One key per text keeps the rows apart, so each lookup in the quarantine concerns the current
    // text alone.
    const std::string key = std::string("record ") + hostile.name;
    // Written as the text it is, as a damaged or hand-edited save would hold it.
    Statement write = store.database().Prepare("INSERT OR REPLACE INTO save (key, value) VALUES (?1, ?2)");
    ASSERT_TRUE(write.Bind(1, key).Bind(2, hostile.text).Run());
    // Neither "kept" nor 7 occurs in the table, so a field filled in before the error was noticed
    // would show up below.
    LevelRecord record{"kept", 7};
    EXPECT_EQ(store.Load(key, record), SaveStore::LoadResult::Unreadable);
    EXPECT_EQ(record.levelName, "kept");
    EXPECT_EQ(record.maxScoreNormal, 7);
    EXPECT_FALSE(store.LoadJson(key));
    // The log gathers lines across the whole loop, so the match includes the key with its closing
    // quote: 'record truncated' is then not satisfied by the line for 'record truncated inside a
    // string'.
    EXPECT_TRUE(log.Contains("the value of '" + key + "' cannot be read (malformed JSON: "));
    const std::vector<std::string> kept = QuarantinedValues(file, key);
    // Any matching row will do, as both Load and LoadJson have read this key by now and the number
    // of kept copies is not what is tested.
    EXPECT_TRUE(std::find(kept.begin(), kept.end(), hostile.text) != kept.end());
  }
  ExpectShortLines(log);
}

enum class Mood { Calm, Angry };
DASHWELL_ENUM_NAMES(Mood, {Mood::Calm, "Calm"}, {Mood::Angry, "Angry"})

struct MoodRecord {
  // The enumeration appears both as a plain field and as array elements, so both ways of reading a
  // name are covered.
  Mood mood = Mood::Calm;
  std::vector<Mood> moods;
  template <class V>
  void Fields(V& v) {
    v("mood", mood);
    v("moods", moods);
  }
};

TEST(HostileInput, AHugeValueInTheWrongPlaceIsNeverQuotedWhole) {
  const std::string huge(5'000'000, 'z');
  SaveStore store{""};
  LogCapture log;
  // The JSON is valid, so parsing succeeds and the refusal has to come from matching the string
  // against the names of Mood.
  ASSERT_TRUE(store.SaveJson("mood", Json{{"mood", huge}}));
  ASSERT_TRUE(store.SaveJson("moods", Json{{"moods", Json::array({huge, huge, huge})}}));
  MoodRecord record;
  EXPECT_EQ(store.Load("mood", record), SaveStore::LoadResult::Unreadable);
  EXPECT_EQ(store.Load("moods", record), SaveStore::LoadResult::Unreadable);
  EXPECT_TRUE(log.Contains("is not one of the names"))
      << log.lines().size() << (log.lines().empty() ? "" : log.lines().front().substr(0, 300));
  ExpectShortLines(log);
}

TEST(HostileInput, AUserSettingsFileThatCannotBeReadIsIgnoredAndLeftAsItIs) {
  TempFolder folder;
  const auto defaults = folder.Write("settings.json", R"({"online": {"serverAddress": "https://scores.example/"}})");
  for (const Hostile& hostile : HostileTexts()) {
    SCOPED_TRACE(hostile.name);
    const auto user = folder.Write("user/settings.json", hostile.text);
    LogCapture log;
    DeploymentSettings settings(defaults, user);
    // The default address must still come through, which shows that a bad user file costs its own
    // overrides and nothing else.
    EXPECT_EQ(settings.Section("online").value("serverAddress", ""), "https://scores.example/");
    EXPECT_TRUE(log.Contains(user.string())) << (log.lines().empty() ? "" : log.lines().front().substr(0, 200));
    EXPECT_EQ(TempFolder::Read(user), hostile.text);
    ExpectShortLines(log);
  }
}

TEST(HostileInput, APrefabOrRecordThatCannotBeReadIsRefusedNamingItsFile) {
  TestWorld world;
  RegisterPrefabLoader();
  TempFolder data;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < HostileTexts().size(); ++i) {
    // The number is the index in the table: Hostile3 holds the fourth text, the number too large
    // to hold.
    const std::string name = "Hostile" + std::to_string(i);
    data.Write("prefabs/" + name + ".json", HostileTexts()[i].text);
    data.Write("records/" + name + ".json", HostileTexts()[i].text);
    names.push_back(name);
  }
  // Deep nesting behind a record's type tag, which is copied before it is read.
  data.Write("records/Tagged.json", R"({"$type": "Mystery", "x": )" + Repeat("[", 100000) + Repeat("]", 100000) + "}");
  Resources resources(data.path());
  LogCapture log;
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(HostileTexts()[i].name);
    EXPECT_FALSE(Resources::Load<Prefab>("prefabs/" + names[i]));
    // The extension is part of the match because the log is shared by all rounds: "Hostile1" alone
    // would also be found in the line for Hostile10.
    EXPECT_TRUE(log.Contains("prefabs/" + names[i] + ".json"));
    EXPECT_FALSE(Resources::Load<LevelRecord>("records/" + names[i]));
    EXPECT_TRUE(log.Contains("records/" + names[i] + ".json"));
  }
  EXPECT_FALSE(Resources::Load<LevelRecord>("records/Tagged"));
  EXPECT_TRUE(log.Contains("records/Tagged.json:1: malformed JSON: arrays and objects nest deeper than"));
  ExpectShortLines(log);
}

}  // namespace
}  // namespace dw::test
