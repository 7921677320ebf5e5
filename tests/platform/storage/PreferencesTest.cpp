/*
 * Checks that preferences survive closing and reopening the save file, and how values of the wrong
 * kind are treated. Each test puts a Preferences on top of a SaveStore over a temporary file;
 * changes can be read back at once and reach the file on Save or when the objects go out of scope.
 * The tests about persistence close the first pair in an inner block and open a new one, so what
 * they read back comes from the file and not from memory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/assets/DataTestSupport.hpp"
#include "platform/storage/Preferences.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

TEST(Preferences, ValuesOfEachKindRoundTripThroughTheSaveFile) {
  TempFolder folder;
  const auto file = folder / "save.sqlite3";
  {
    SaveStore store(file);
    Preferences prefs(store);
    EXPECT_FALSE(prefs.Has("MapIndex"));
    EXPECT_EQ(prefs.GetInt("MapIndex"), 0);
    prefs.SetInt("MapIndex", 4);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // minus sign would be applied too late.
    prefs.SetInt("GameCounter", -2147483647 - 1);
    prefs.SetFloat("Volume", 0.3f);
    prefs.SetString("pseudo", "Zoé \"the fast\"");
    prefs.SetString("email", "");
    // Saved once before it is deleted, so the second Save has a stored row to remove as well as
    // one to overwrite.
    prefs.SetString("Gone", "soon");
    EXPECT_TRUE(prefs.Save());
    prefs.Delete("Gone");
    prefs.SetInt("MapIndex", 5);
    EXPECT_TRUE(prefs.Save());
    // The save store's own keys are apart from the preferences.
    EXPECT_FALSE(store.Has("MapIndex"));
  }
  SaveStore store(file);
  Preferences prefs(store);
  EXPECT_EQ(prefs.GetInt("MapIndex"), 5);
  EXPECT_EQ(prefs.GetInt("GameCounter"), -2147483647 - 1);
  EXPECT_FLOAT_EQ(prefs.GetFloat("Volume"), 0.3f);
  EXPECT_EQ(prefs.GetString("pseudo"), "Zoé \"the fast\"");
  EXPECT_TRUE(prefs.Has("email"));
  // A stored empty string counts as a value, so the fallback is not used.
  EXPECT_EQ(prefs.GetString("email", "fallback"), "");
  EXPECT_FALSE(prefs.Has("Gone"));
}

TEST(Preferences, AValueOfAnotherKindReadsAsTheDefault) {
  TempFolder folder;
  SaveStore store(folder / "save.sqlite3");
  Preferences prefs(store);
  prefs.SetString("sport", "2");
  // The text "2" is not converted to a number: the kind has to match, or the caller's default is
  // returned.
  EXPECT_EQ(prefs.GetInt("sport", 7), 7);
  EXPECT_FLOAT_EQ(prefs.GetFloat("sport", 1.5f), 1.5f);
  // Setting a value of another kind replaces the old one together with its kind, so the string is
  // gone afterwards.
  prefs.SetInt("sport", 2);
  EXPECT_EQ(prefs.GetInt("sport"), 2);
  EXPECT_EQ(prefs.GetString("sport", "none"), "none");
}

TEST(Preferences, DeletingEverythingEmptiesTheStoredTableOnSave) {
  TempFolder folder;
  const auto file = folder / "save.sqlite3";
  {
    SaveStore store(file);
    Preferences prefs(store);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    // Puts both rows in the file first; otherwise DeleteAll would have nothing stored to clear.
    prefs.Save();
    prefs.DeleteAll();
    prefs.SetInt("c", 3);
  }  // destroying the store saves what changed
  SaveStore store(file);
  Preferences prefs(store);
  EXPECT_FALSE(prefs.Has("a"));
  EXPECT_FALSE(prefs.Has("b"));
  EXPECT_EQ(prefs.GetInt("c"), 3);
}

TEST(Preferences, RowsOfUnknownKindAreQuarantinedInOneCommitAndOneLineAndTheRestLoads) {
  // One row and 2000 rows must cost the same single commit and single log line.
  for (const int badRows : {1, 2000}) {
    SCOPED_TRACE(badRows);
    TempFolder folder;
    const auto file = folder / "save.sqlite3";
    {
      SaveStore store(file);
      Preferences prefs(store);
      prefs.SetInt("good", 1);
      prefs.Save();
      // Without an explicit transaction each insert would commit by itself, 2000 times in the
      // larger case.
      store.database().Exec("BEGIN");
      Statement odd = store.database().Prepare("INSERT INTO preferences (key, kind, value) VALUES (?1, 9, 'x')");
      for (int i = 0; i < badRows; ++i) ASSERT_TRUE(odd.Bind(1, "odd" + std::to_string(i)).Run());
      store.database().Exec("COMMIT");
    }
    LogCapture log;
    SaveStore store(file);
    int commits = 0;
    // Installed after the store has opened and before the preferences load, so the count covers
    // the load alone. The hook returns 0 to let the commit go ahead; any other value would turn it
    // into a rollback.
    sqlite3_commit_hook(
        store.database().handle(),
        [](void* count) {
          ++*static_cast<int*>(count);
          return 0;
        },
        &commits);
    Preferences prefs(store);
    EXPECT_EQ(commits, 1) << "every bad row was kept in its own synced commit";
    EXPECT_EQ(prefs.GetInt("good"), 1);
    EXPECT_FALSE(prefs.Has("odd0"));
    EXPECT_EQ(log.Count("preferences: "), 1);
    EXPECT_EQ(log.Count("cannot be read (the first is 'odd0')"), 1);
    std::optional<SaveProblem> problem = store.TakeProblem();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->unreadableKeys.size(), static_cast<std::size_t>(badRows));
    Statement kept = store.database().Prepare("SELECT count(*) FROM quarantine");
    ASSERT_EQ(kept.Next(), Statement::Step::Row);
    EXPECT_EQ(kept.Integer(0), badRows);
    // The hook points at the local counter, which is destroyed before the store is, so it is
    // removed before a closing commit could write through that pointer.
    sqlite3_commit_hook(store.database().handle(), nullptr, nullptr);
  }
}

}  // namespace
}  // namespace dw::test
