/*
 * Takes a LocalizationTable through loading a CSV, switching languages, telling listeners and
 * being looked up through Find, then pins the names and numbers of the text keys. Several cases
 * share one small CSV and one set of settings, in which English is the default language. Problems
 * in the data surface as log lines, so a LogCapture has to exist before the call whose message is
 * counted.
 */
#include <gtest/gtest.h>

#include "platform/assets/Resources.hpp"
#include "platform/assets/TextAsset.hpp"
#include "platform/services/CsvTable.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

using Key = LocalizedTextKey;
using Lang = AvailableLanguage;

const char* const kTable =
    "Key,French,English,German,Italian\n"
    "_Empty,,,,\n"
    "Commun_Quit,Quitter,Quit,Beenden,Esci\n"
    "Commun_Back,Retour,Back,,\n"
    "Commun_Pause,,,Pause,\n"
    "\"Commun_Win\",\"Gagné, bravo\",\"Won, well done\",,\n"
    "NoSuchKey,a,b,c,d\n"
    "Commun_Quit,again,again,again,again\n";

// Only English and German have a font, which leaves Italian to show the fallback.
LocalizationSettings Settings() {
  LocalizationSettings settings;
  settings.defaultLanguage = Lang::English;
  settings.fonts = {{"English", "DejaVuSans"}, {"German", "DejaVuSerif"}};
  return settings;
}

TEST(LocalizationTable, TextsComeInTheCurrentLanguageAndFallBackToTheDefaultOnce) {
  LocalizationTable table;
  LogCapture log;
  // The unknown key and the repeated one are logged and skipped, and Load still succeeds.
  ASSERT_TRUE(table.Load(Settings(), kTable, "Texts.csv"));
  EXPECT_EQ(log.Count("Texts.csv: line 7: 'NoSuchKey' is not a text key"), 1);
  EXPECT_EQ(log.Count("Texts.csv: line 8: key 'Commun_Quit' appears twice"), 1);
  EXPECT_EQ(table.currentLanguage(), Lang::English);
  // The first Commun_Quit row wins; had the later one replaced it, this would read "again".
  EXPECT_EQ(table.Text(Key::Commun_Quit), "Quit");
  table.ChangeLanguage(Lang::German);
  EXPECT_EQ(table.Text(Key::Commun_Quit), "Beenden");
  // A language passed explicitly is used whatever the current one is, here German. The quoted cell
  // keeps its comma.
  EXPECT_EQ(table.Text(Key::Commun_Win, Lang::French), "Gagné, bravo");

  // German has no "Back": English is shown, and said once.
  EXPECT_EQ(table.Text(Key::Commun_Back), "Back");
  // The second read is the one that shows the message is not repeated.
  EXPECT_EQ(table.Text(Key::Commun_Back), "Back");
  EXPECT_EQ(log.Count("no German text for Commun_Back; the default language's is shown"), 1);
  // Neither German nor English has it: nothing is shown, said once.
  table.ChangeLanguage(Lang::Italian);
  // The row has a German text, but only the current language and the default are tried, and both
  // cells are blank.
  EXPECT_EQ(table.Text(Key::Commun_Pause), "");
  EXPECT_EQ(table.Text(Key::Commun_Pause), "");
  EXPECT_EQ(log.Count("no Italian text for Commun_Pause; nothing is shown"), 1);
  // The empty key is empty on purpose.
  const int lines = static_cast<int>(log.lines().size());
  // Its cells are as blank as Commun_Pause's in Italian, so an unchanged line count shows that
  // this key is exempt from the message.
  EXPECT_EQ(table.Text(Key::Empty), "");
  EXPECT_EQ(static_cast<int>(log.lines().size()), lines);
  // A language without a font of its own uses the default language's.
  EXPECT_EQ(table.FontName(Lang::German), "DejaVuSerif");
  // With no argument the current language counts. That is Italian, which has no font, so English's
  // is returned.
  EXPECT_EQ(table.FontName(), "DejaVuSans");
}

TEST(LocalizationTable, OnlyLanguagesWithAColumnAreAvailable) {
  LocalizationTable table;
  LogCapture log;
  // The Klingon column is logged and ignored, and the other two still load.
  ASSERT_TRUE(table.Load(Settings(), "Key,English,French,Klingon\nCommun_Quit,Quit,Quitter,Qagh\n", "t"));
  EXPECT_EQ(log.Count("column 'Klingon' is not a language of the game"), 1);
  for (const char* name : {"English", "French"}) EXPECT_TRUE(table.IsLanguageAvailable(name)) << name;
  // German is a language of the game but has no column in this CSV, and "english" shows that names
  // are matched by case.
  for (const char* name : {"German", "Italian", "Klingon", "english", ""})
    EXPECT_FALSE(table.IsLanguageAvailable(name)) << name;
  EXPECT_EQ(table.Text(Key::Commun_Quit, Lang::French), "Quitter");
}

TEST(LocalizationTable, EveryListenerHearsEachChangeAndMayComeOrGoWhileBeingTold) {
  LocalizationTable table;
  table.Load(Settings(), kTable, "t");
  std::vector<std::string> heard;
  // Both are declared ahead of the first listener because its lambda captures them by reference.
  // Being declared after the table, the subscriptions are also destroyed before it.
  LocalizationSubscription late;
  LocalizationSubscription second;
  LocalizationSubscription first = table.Listen([&] {
    heard.push_back("first:" + table.Text(Key::Commun_Quit));
    // This runs before the second listener's turn, so that one must be dropped from the round
    // already in progress. In later rounds it disconnects a subscription that is already
    // disconnected.
    second.Disconnect();
    // The check keeps later rounds from registering it again.
    if (!late.connected()) late = table.Listen([&] { heard.push_back("late"); });
  });
  second = table.Listen([&] { heard.push_back("second"); });
  // It throws between its neighbours' turns; the error is logged and the third listener must still
  // be told.
  LocalizationSubscription faulty = table.Listen([] { throw std::runtime_error("broken listener"); });
  LocalizationSubscription third = table.Listen([&] { heard.push_back("third"); });
  LogCapture log;
  table.ChangeLanguage(Lang::French);
  // A listener added during a round waits for the next one, so "late" is absent here.
  EXPECT_EQ(heard, (std::vector<std::string>{"first:Quitter", "third"}));
  EXPECT_EQ(log.Count("broken listener"), 1);
  heard.clear();
  table.ChangeLanguage(Lang::French);
  // Setting the language that is already current still tells the listeners. "late" comes last
  // because they are called in the order they registered.
  EXPECT_EQ(heard, (std::vector<std::string>{"first:Quitter", "third", "late"}));
  { LocalizationSubscription gone = std::move(third); }
  // The third subscription was moved into the block above and ended with it, so destroying a
  // subscription is enough to disconnect it.
  faulty.Disconnect();
  heard.clear();
  table.ChangeLanguage(Lang::English);
  EXPECT_EQ(heard, (std::vector<std::string>{"first:Quit", "late"}));
  // First and late remain.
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
  LocalizationTable one;
  one.Load(Settings(), kTable, "t");
  EXPECT_EQ(LocalizationTable::Find(), &one);
  {
    LocalizationTable two;
    // With two tables alive Find picks neither and returns null.
    EXPECT_EQ(LocalizationTable::Find(), nullptr);
    // The exclamation mark in this message is the full-width character, unlike the one in the null
    // message, and has to match exactly.
    EXPECT_EQ(log.Count("LocalizationTable is duplicate！"), 1);
  }
  // The second table's destruction alone makes the first one findable again.
  EXPECT_EQ(LocalizationTable::Find(), &one);
}

TEST(LocalizationTable, TheShippedTableHasARowForEveryKeyAndAColumnForEveryLanguage) {
  Resources resources(DASHWELL_TEST_DATA_DIR);
  LocalizationTable table;
  LogCapture log;
  // Load is not called in this test: the languages and fonts checked below must be in place once
  // Find has returned, with nothing logged on the way.
  LocalizationTable* found = LocalizationTable::Find();
  ASSERT_EQ(found, &table);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  EXPECT_EQ(table.defaultLanguage(), Lang::English);
  for (Lang language : kAllLanguages) {
    EXPECT_TRUE(table.IsAvailable(language));
    EXPECT_FALSE(table.FontName(language).empty());
  }
  AssetRef<TextAsset> csv = Resources::Load<TextAsset>("localization/Texts");
  ASSERT_TRUE(csv);
  CsvTable rows;
  std::string error;
  ASSERT_TRUE(CsvTable::Parse(csv->text, rows, error)) << error;
  // The extra row is the header.
  ASSERT_EQ(rows.rows.size(), kLocalizedTextKeyCount + 1);
  // Row i + 1 must hold the key with index i, so the shipped CSV follows the order of the
  // enumeration.
  for (std::size_t i = 0; i < kLocalizedTextKeyCount; ++i)
    EXPECT_EQ(rows.rows[i + 1][0], EnumNames(Key{})[i].name) << "row " << i + 1;
}

TEST(LocalizedTextKey, TheKeysKeepTheirNamesAndValues) {
  ASSERT_EQ(EnumNames(Key{}).size(), 244u);
  struct Case {
    Key key;
    int value;
    const char* name;
  };
  // The first key's stored name has a leading underscore that its enumerator lacks.
  const Case cases[] = {{Key::Empty, 0, "_Empty"},
                        {Key::LoadingScreen_Loading, 1, "LoadingScreen_Loading"},
                        {Key::Commun_Quit, 32, "Commun_Quit"},
                        {Key::Admin_admin, 160, "Admin_admin"},
                        {Key::WebglOrvane_Name, 182, "WebglOrvane_Name"},
                        {Key::Credit_title, 186, "Credit_title"},
                        {Key::LeaderBoardSubmit_Sports_Placeholder, 243, "LeaderBoardSubmit_Sports_Placeholder"}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.key), c.value);
    EXPECT_EQ(EnumToName(c.key), c.name);
    EXPECT_EQ(EnumFromName<Key>(c.name), c.key);
  }
  // Index and value agree throughout, so the 244 names run from 0 to 243 without gaps or repeats.
  for (std::size_t i = 0; i < EnumNames(Key{}).size(); ++i)
    EXPECT_EQ(static_cast<std::size_t>(EnumNames(Key{})[i].value), i);
  EXPECT_EQ(static_cast<int>(Lang::French), 1);
  EXPECT_EQ(static_cast<int>(Lang::Italian), 4);
}

}  // namespace
}  // namespace dw::test
