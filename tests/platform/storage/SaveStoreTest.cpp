/*
 * Exercises SaveStore on real SQLite files: round trips, hostile-looking keys, damaged databases,
 * unreadable values and a folder that cannot be created. A value goes in as JSON under a key and
 * comes back through Load, which answers Loaded, Missing or Unreadable and leaves the caller's
 * variable alone in the last two cases. Trouble is logged and also held for TakeProblem, which
 * hands it over once. Query looks at the same file from outside the store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/assets/DataTestSupport.hpp"
#include "platform/storage/SaveStore.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

enum class Gender { Men = 0, Women = 1 };
// These names are what gets stored: Women is saved as the text "Women", not as 1.
DASHWELL_ENUM_NAMES(Gender, {Gender::Men, "Men"}, {Gender::Women, "Women"})

struct LevelProgress {
  std::string levelName;
  int maxScoreNormal = 0;
  bool hasPassedFinishLine = false;
  std::vector<std::string> collectableObjects;
  // Each member is passed by reference together with its JSON name, so one list serves both saving
  // and loading. Changing a name here changes the stored format.
  template <class V>
  void Fields(V& v) {
    v("levelName", levelName);
    v("maxScoreNormal", maxScoreNormal);
    v("hasPassedFinishLine", hasPassedFinishLine);
    v("collectableObjects", collectableObjects);
  }
  // Lets the tests compare whole vectors of levels with EXPECT_EQ.
  bool operator==(const LevelProgress&) const = default;
};

// Runs a statement on the file with a separate connection, as another program would.
std::vector<std::string> Query(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  std::vector<std::string> rows;
  sqlite3_exec(
      db, sql,
      [](void* out, int n, char** values, char**) {
        std::string row;
        // Columns are joined with a bar and a null becomes NULL, so a key and its value come back
        // as one string such as Gender|"Robot".
        for (int i = 0; i < n; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        static_cast<std::vector<std::string>*>(out)->push_back(row);
        // Any other result would make sqlite3_exec stop after this row.
        return 0;
      },
      &rows, nullptr);
  sqlite3_close(db);
  return rows;
}

TEST(SaveStore, ValuesRoundTripAndSurviveReopening) {
  TempFolder folder;
  // The "phone" folder does not exist yet, so opening the store has to create it.
  const auto file = folder / "phone/save.sqlite3";
  // The second level holds default values and an empty list, which must survive as well as filled
  // ones.
  const std::vector<LevelProgress> levels = {{"LevelCity", 120, true, {"Hat", "Bell"}}, {"LevelLake", 0, false, {}}};
  {
    SaveStore store(file);
    EXPECT_FALSE(store.Has("playerLevelDataList"));
    EXPECT_TRUE(store.Save("playerLevelDataList", levels));
    EXPECT_TRUE(store.Save("Gender", Gender::Women));
    EXPECT_TRUE(store.Save("CurrentLanguage", 3));
    EXPECT_TRUE(store.SaveJson("popUpOccur", Json{{"TutoCoins", true}}));
    EXPECT_TRUE(store.Save("Doomed", std::string("x")));
    EXPECT_TRUE(store.Delete("Doomed"));
    EXPECT_FALSE(store.Has("Doomed"));
    EXPECT_FALSE(store.TakeProblem());
  }
  SaveStore store(file);
  std::vector<LevelProgress> read;
  EXPECT_EQ(store.Load("playerLevelDataList", read), SaveStore::LoadResult::Loaded);
  EXPECT_EQ(read, levels);
  Gender gender = Gender::Men;
  EXPECT_EQ(store.Load("Gender", gender), SaveStore::LoadResult::Loaded);
  EXPECT_EQ(gender, Gender::Women);
  // LoadText returns the stored JSON as it is, quotes included.
  EXPECT_EQ(store.LoadText("Gender"), "\"Women\"");
  int language = 0;
  store.Load("CurrentLanguage", language);
  EXPECT_EQ(language, 3);
  EXPECT_EQ(store.LoadJson("popUpOccur"), (Json{{"TutoCoins", true}}));
  std::string doomed = "default";
  // The key was saved and then deleted before closing, so it must still be gone after reopening,
  // and the variable keeps its value.
  EXPECT_EQ(store.Load("Doomed", doomed), SaveStore::LoadResult::Missing);
  EXPECT_EQ(doomed, "default");
  // SQLite records WAL mode in the database file, which is why a separate connection can see it.
  EXPECT_EQ(Query(file, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST(SaveStore, KeysAndValuesAreDataNeverSql) {
  TempFolder folder;
  SaveStore store(folder / "save.sqlite3");
  // Pasted into a statement, the quote would end the literal and the rest would run as SQL.
  // Finding "other" at the end shows that the table and its rows are still there.
  const std::string key = "x'); DROP TABLE save; --";
  EXPECT_TRUE(store.Save(key, std::string("'); DELETE FROM save; --")));
  EXPECT_TRUE(store.Save("other", 1));
  EXPECT_EQ(store.LoadJson(key), Json("'); DELETE FROM save; --"));
  EXPECT_TRUE(store.Has("other"));
}

TEST(SaveStore, AGarbageFileIsKeptBesideAFreshStoreAndReportedOnce) {
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path& file);
  };
  // The files are bad in different ways: no database at all, a database with one spoilt page, and
  // an intact database whose save table has other columns.
  const Case cases[] = {
      {"random bytes",
       [](const std::filesystem::path& f) {
         std::string junk(8192, '\0');
         // A formula gives the same bytes on every run. They start with 13 and 151, so the file
         // lacks SQLite's opening text.
         for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919 + 13) % 251);
         std::ofstream(f, std::ios::binary) << junk;
       }},
      {"a damaged page",
       [](const std::filesystem::path& f) {
         {
           SaveStore store(f);
           // About 60,000 bytes of values make the table span many pages, so the file reaches well
           // past the spot overwritten below.
           for (int i = 0; i < 200; ++i) store.Save("key" + std::to_string(i), std::string(300, 'v'));
           // Moves everything from the write-ahead log into the main file and empties the log;
           // otherwise the log could still supply a good copy of the page.
           store.database().Exec("PRAGMA wal_checkpoint(TRUNCATE)");
         }
         // Opening for both input and output keeps the content; output alone would truncate the
         // file.
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         // The header of a table page: its kind and cell count become nonsense.
         io.seekp(4096 * 3);
         // With 4096-byte pages, offset 12288 is the start of the fourth page.
         io << std::string(64, '\xff');
       }},
      {"another program's database",
       [](const std::filesystem::path& f) { Query(f, "CREATE TABLE save (id INTEGER, blob BLOB)"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder / "save.sqlite3";
    c.make(file);
    // Read before the store opens, because the store then puts a new database at this path.
    const std::string before = TempFolder::Read(file);
    LogCapture log;
    SaveStore store(file);
    EXPECT_EQ(log.Count("could not be read"), 1) << (log.lines().empty() ? "nothing logged" : log.lines().front());
    std::optional<SaveProblem> problem = store.TakeProblem();
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->databaseReplaced);
    // Comparing inside EXPECT_TRUE keeps the binary content out of a failure message.
    EXPECT_TRUE(TempFolder::Read(problem->keptFile) == before) << "the kept file differs from the unreadable one";
    EXPECT_NE(problem->keptFile.filename().string().find("save.sqlite3.unreadable-"), std::string::npos);
    EXPECT_FALSE(store.TakeProblem());
    // The damaged database did hold key1; the replacement starts empty and nothing is carried
    // over.
    EXPECT_FALSE(store.Has("key1"));
    EXPECT_TRUE(store.Save("fresh", 1));
    EXPECT_EQ(Query(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  }
}

TEST(SaveStore, AnUnreadableValueGivesTheDefaultIsQuarantinedAndReportedOnce) {
  TempFolder folder;
  const auto file = folder / "save.sqlite3";
  { SaveStore(file).Save("ok", 1); }
  // This value is JSON cut off in the middle. The next one is well-formed JSON, but its name is
  // not one of Gender's.
  Query(file, "INSERT INTO save (key, value) VALUES ('playerLevelDataList', '[{\"levelName\": \"LevelCity\",')");
  Query(file, "INSERT INTO save (key, value) VALUES ('Gender', '\"Robot\"')");
  SaveStore store(file);
  LogCapture log;
  std::vector<LevelProgress> levels = {{"Default", 0, false, {}}};
  EXPECT_EQ(store.Load("playerLevelDataList", levels), SaveStore::LoadResult::Unreadable);
  // Loading the same bad value again must not add a second log line, reported key or quarantine
  // row.
  EXPECT_EQ(store.Load("playerLevelDataList", levels), SaveStore::LoadResult::Unreadable);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].levelName, "Default");
  Gender gender = Gender::Men;
  EXPECT_EQ(store.Load("Gender", gender), SaveStore::LoadResult::Unreadable);
  EXPECT_EQ(gender, Gender::Men);
  EXPECT_EQ(log.Count("save store: the value of 'playerLevelDataList' cannot be read"), 1);
  EXPECT_EQ(log.Count("save store: the value of 'Gender' cannot be read"), 1);

  std::optional<SaveProblem> problem = store.TakeProblem();
  ASSERT_TRUE(problem);
  EXPECT_FALSE(problem->databaseReplaced);
  // Keys are listed once each, in the order they were found.
  EXPECT_EQ(problem->unreadableKeys, (std::vector<std::string>{"playerLevelDataList", "Gender"}));
  EXPECT_FALSE(store.TakeProblem());
  // The bad values are kept, once each, until the game writes good ones over them.
  EXPECT_EQ(Query(file, "SELECT key, value FROM quarantine ORDER BY id"),
            (std::vector<std::string>{"playerLevelDataList|[{\"levelName\": \"LevelCity\",", "Gender|\"Robot\""}));
  // Saving over a bad value makes the key loadable again.
  EXPECT_TRUE(store.Save("Gender", Gender::Women));
  EXPECT_EQ(store.Load("Gender", gender), SaveStore::LoadResult::Loaded);
  // Members written by another version of the game are not errors.
  store.SaveJson("level", Json{{"levelName", "LevelLake"}, {"futureField", 1}});
  // futureField is ignored, and the members absent from the JSON cause no error either.
  LevelProgress level;
  EXPECT_EQ(store.Load("level", level), SaveStore::LoadResult::Loaded);
  EXPECT_EQ(level.levelName, "LevelLake");
}

TEST(SaveStore, AFolderThatCannotBeMadeLeavesTheGameOnAStoreInMemory) {
  TempFolder folder;
  // A plain file stands where a folder is needed, so "blocker/phone" cannot be created.
  folder.Write("blocker", "a file where the save folder should be");
  LogCapture log;
  SaveStore store(folder / "blocker/phone/save.sqlite3");
  EXPECT_TRUE(store.database().report().inMemory);
  // Saving and loading go on working in memory, so callers need no special path for this state.
  EXPECT_TRUE(store.Save("k", 1));
  EXPECT_TRUE(store.Has("k"));
  EXPECT_EQ(log.Count("progress made in this session will not be kept"), 1);
  EXPECT_TRUE(store.TakeProblem());
  EXPECT_EQ(TempFolder::Read(folder / "blocker"), "a file where the save folder should be");
}

}  // namespace
}  // namespace dw::test
