/*
 * Loads small CSV tables and checks which text, font and languages come back, what is logged, and
 * who is told of a language change. A table is built from its list of keys and then filled by
 * Load. Text takes a key by its place in that list and answers in the current language unless
 * another is named. Tables can also be found globally, which works only while exactly one exists.
 */
#include <gtest/gtest.h>

#include "platform/services/LocalizationTable.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

using Lang = AvailableLanguage;

// The table is given its keys; these few stand for a game's.
enum class Key { Empty, Commun_Quit, Commun_Back, Commun_Pause, Commun_Win };
// Must keep the order of Key, because an enumerator's value is used as the place in this list:
// Commun_Back is 2 and stands at kKeys[2].
constexpr std::string_view kKeys[] = {"_Empty", "Commun_Quit", "Commun_Back", "Commun_Pause", "Commun_Win"};

const char* const kTable =
    "Key,French,English,German,Italian\n"
    "_Empty,,,,\n"
    "Commun_Quit,Quitter,Quit,Beenden,Esci\n"
    "Commun_Back,Retour,Back,,\n"
    "Commun_Pause,,,Pause,\n"
    "\"Commun_Win\",\"Gagné, bravo\",\"Won, well done\",,\n"
    "NoSuchKey,a,b,c,d\n"
    "Commun_Quit,again,again,again,again\n";

LocalizationSettings Settings() {
  LocalizationSettings settings;
  settings.defaultLanguage = Lang::English;
  settings.fonts = {{"English", "DejaVuSans"}, {"German", "DejaVuSerif"}};
  return settings;
}

TEST(LocalizationTable, TextsComeInTheCurrentLanguageAndFallBackToTheDefaultOnce) {
  LocalizationTable table(kKeys);
  LogCapture log;
  ASSERT_TRUE(table.Load(Settings(), kTable, "Texts.csv"));
  EXPECT_EQ(log.Count("Texts.csv: line 7: 'NoSuchKey' is not a text key"), 1);
  EXPECT_EQ(log.Count("Texts.csv: line 8: key 'Commun_Quit' appears twice"), 1);
  EXPECT_EQ(table.currentLanguage(), Lang::English);
  // The first row for a key wins, so the repeated one with "again" changes nothing.
  EXPECT_EQ(table.Text(Key::Commun_Quit), "Quit");
  table.ChangeLanguage(Lang::German);
  EXPECT_EQ(table.Text(Key::Commun_Quit), "Beenden");
  // Naming a language applies to this call alone. The current one is still German below.
  EXPECT_EQ(table.Text(Key::Commun_Win, Lang::French), "Gagné, bravo");

  // German has no "Back": English is shown, and said once.
  EXPECT_EQ(table.Text(Key::Commun_Back), "Back");
  EXPECT_EQ(table.Text(Key::Commun_Back), "Back");
  EXPECT_EQ(log.Count("no German text for Commun_Back; the default language's is shown"), 1);
  // Neither German nor English has it: nothing is shown, said once.
  table.ChangeLanguage(Lang::Italian);
  EXPECT_EQ(table.Text(Key::Commun_Pause), "");
  EXPECT_EQ(table.Text(Key::Commun_Pause), "");
  EXPECT_EQ(log.Count("no Italian text for Commun_Pause; nothing is shown"), 1);
  // The empty key is empty on purpose.
  const int lines = static_cast<int>(log.lines().size());
  EXPECT_EQ(table.Text(Key::Empty), "");
  EXPECT_EQ(static_cast<int>(log.lines().size()), lines);
  // A language without a font of its own uses the default language's.
  EXPECT_EQ(table.FontName(Lang::German), "DejaVuSerif");
  EXPECT_EQ(table.FontName(), "DejaVuSans");
}

TEST(LocalizationTable, OnlyLanguagesWithAColumnAreAvailable) {
  LocalizationTable table(kKeys);
  LogCapture log;
  ASSERT_TRUE(table.Load(Settings(), "Key,English,French,Klingon\nCommun_Quit,Quit,Quitter,Qagh\n", "t"));
  EXPECT_EQ(log.Count("column 'Klingon' is not a language of the game"), 1);
  for (const char* name : {"English", "French"}) EXPECT_TRUE(table.IsLanguageAvailable(name)) << name;
  // German has a font in Settings() but no column here, so it is not available. Names are matched
  // with their case, which rules out "english".
  for (const char* name : {"German", "Italian", "Klingon", "english", ""})
    EXPECT_FALSE(table.IsLanguageAvailable(name)) << name;
  EXPECT_EQ(table.Text(Key::Commun_Quit, Lang::French), "Quitter");
}

TEST(LocalizationTable, EveryListenerHearsEachChangeAndMayComeOrGoWhileBeingTold) {
  LocalizationTable table(kKeys);
  table.Load(Settings(), kTable, "t");
  std::vector<std::string> heard;
  // Declared before the listener that captures them by reference, and after the table, so they are
  // destroyed before it.
  LocalizationSubscription late;
  LocalizationSubscription second;
  LocalizationSubscription first = table.Listen([&] {
    heard.push_back("first:" + table.Text(Key::Commun_Quit));
    // Drops the listener that is next in line while the round is still running, and then adds a
    // new one to the same round.
    second.Disconnect();
    if (!late.connected()) late = table.Listen([&] { heard.push_back("late"); });
  });
  second = table.Listen([&] { heard.push_back("second"); });
  LocalizationSubscription faulty = table.Listen([] { throw std::runtime_error("broken listener"); });
  LocalizationSubscription third = table.Listen([&] { heard.push_back("third"); });
  LogCapture log;
  table.ChangeLanguage(Lang::French);
  // "second" was disconnected before its turn and is skipped, and "late" waits for the next
  // change. The exception is caught and logged, so "third" is still told.
  EXPECT_EQ(heard, (std::vector<std::string>{"first:Quitter", "third"}));
  EXPECT_EQ(log.Count("broken listener"), 1);
  heard.clear();
  // French is already current, but listeners are told again all the same.
  table.ChangeLanguage(Lang::French);
  EXPECT_EQ(heard, (std::vector<std::string>{"first:Quitter", "third", "late"}));
  { LocalizationSubscription gone = std::move(third); }
  faulty.Disconnect();
  heard.clear();
  table.ChangeLanguage(Lang::English);
  EXPECT_EQ(heard, (std::vector<std::string>{"first:Quit", "late"}));
  // "first" and "late" are left. "third" was moved into a local that ended with its block, and the
  // other two were disconnected.
  EXPECT_EQ(table.listenerCount(), 2u);
  // A copied subscription is empty, so a copied component registers again on its own.
  LocalizationSubscription copy = first;
  EXPECT_FALSE(copy.connected());
  EXPECT_TRUE(first.connected());
}

TEST(LocalizationTable, TheGameFindsExactlyOneTable) {
  LogCapture log;
  EXPECT_EQ(LocalizationTable::Find(), nullptr);
  EXPECT_EQ(log.Count("LocalizationTable is null!"), 1);
  LocalizationTable one(kKeys);
  one.Load(Settings(), kTable, "t");
  EXPECT_EQ(LocalizationTable::Find(), &one);
  {
    LocalizationTable two(kKeys);
    // With two tables alive, Find does not choose between them and gives null until one is gone.
    EXPECT_EQ(LocalizationTable::Find(), nullptr);
    // The message ends in a full-width exclamation mark, so the text here has to keep that
    // character to match.
    EXPECT_EQ(log.Count("LocalizationTable is duplicate！"), 1);
  }
  EXPECT_EQ(LocalizationTable::Find(), &one);
}

TEST(LocalizationTable, AKeyIsItsPlaceInTheListTheTableIsGiven) {
  constexpr std::string_view kOwnKeys[] = {"_Empty", "Second", "First", "Second"};
  // The doubled key is reported by the constructor, so the capture has to come before the table.
  LogCapture log;
  LocalizationTable table(kOwnKeys);
  EXPECT_EQ(log.Count("the key 'Second' is given twice"), 1);
  ASSERT_TRUE(table.Load(Settings(), "Key,English\nFirst,one\nSecond,two\nCommun_Quit,Quit\n", "t"));
  EXPECT_EQ(log.Count("'Commun_Quit' is not a text key"), 1);
  // The CSV lists First before Second, but the order of the key list decides: Second is 1 and
  // First is 2.
  EXPECT_EQ(table.Text(std::size_t{1}), "two");
  EXPECT_EQ(table.Text(std::size_t{2}), "one");
  EXPECT_EQ(table.Text(std::size_t{9}), "") << "a key the table was not given";
}

}  // namespace
}  // namespace dw::test
