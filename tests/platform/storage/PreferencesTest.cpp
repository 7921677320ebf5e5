/*
 * Checks typed preferences kept in a SaveStore whose file lies in a temporary folder. Preferences
 * works on a store it is given, so the store is declared first and outlives it. Where persistence
 * matters, an inner block closes the first pair of objects and a second pair reads the same file,
 * so the values must have come from disk.
 */
#include <gtest/gtest.h>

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
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int.
    prefs.SetInt("GameCounter", -2147483647 - 1);
    prefs.SetFloat("Volume", 0.3f);
    prefs.SetString("pseudo", "Zoé \"the fast\"");
    // An empty string is a stored value: after reopening, Has is true and the fallback is not
    // used.
    prefs.SetString("email", "");
    prefs.SetString("Gone", "soon");
    EXPECT_TRUE(prefs.Save());
    // "Gone" has already been saved, so the next Save has to remove its row as well as change
    // MapIndex from 4 to 5.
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
  EXPECT_EQ(prefs.GetString("email", "fallback"), "");
  EXPECT_FALSE(prefs.Has("Gone"));
}

TEST(Preferences, AValueOfAnotherKindReadsAsTheDefault) {
  TempFolder folder;
  SaveStore store(folder / "save.sqlite3");
  Preferences prefs(store);
  prefs.SetString("sport", "2");
  // The text "2" is not converted to a number; the caller's default comes back.
  EXPECT_EQ(prefs.GetInt("sport", 7), 7);
  EXPECT_FLOAT_EQ(prefs.GetFloat("sport", 1.5f), 1.5f);
  // Setting a key again replaces its kind too, so the string read below gives the default.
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
    prefs.Save();
    // The keys a and b are already in the file and must go, while c, set afterwards, must stay.
    prefs.DeleteAll();
    prefs.SetInt("c", 3);
  }  // destroying the store saves what changed
  SaveStore store(file);
  Preferences prefs(store);
  EXPECT_FALSE(prefs.Has("a"));
  EXPECT_FALSE(prefs.Has("b"));
  EXPECT_EQ(prefs.GetInt("c"), 3);
}

TEST(Preferences, ARowOfUnknownKindIsQuarantinedAndTheRestLoads) {
  TempFolder folder;
  const auto file = folder / "save.sqlite3";
  {
    SaveStore store(file);
    Preferences prefs(store);
    prefs.SetInt("good", 1);
    prefs.Save();
    // Raw SQL gets a row past the typed setters with a kind that Preferences does not recognise.
    store.database().Exec("INSERT INTO preferences (key, kind, value) VALUES ('odd', 9, 'x')");
  }
  LogCapture log;
  SaveStore store(file);
  Preferences prefs(store);
  EXPECT_EQ(prefs.GetInt("good"), 1);
  EXPECT_FALSE(prefs.Has("odd"));
  EXPECT_EQ(log.Count("'preference odd' cannot be read"), 1);
  std::optional<SaveProblem> problem = store.TakeProblem();
  ASSERT_TRUE(problem);
  // The store reports the bad row, with "preference " put before its key.
  EXPECT_EQ(problem->unreadableKeys, std::vector<std::string>{"preference odd"});
}

}  // namespace
}  // namespace dw::test
