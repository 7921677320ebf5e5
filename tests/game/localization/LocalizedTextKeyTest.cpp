/*
 * Holds three things in step: the enum of text keys, the list of key names, and the shipped text
 * table. One rule ties them together: a key's value is its index in the name list, and its row in
 * the table is that index plus one. The first test checks the real data against the name list, and
 * the second pins the values and names of the enum itself.
 */
#include <gtest/gtest.h>

#include "localization/LocalizedTextKey.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/TextAsset.hpp"
#include "platform/services/CsvTable.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

using Key = LocalizedTextKey;
using Lang = AvailableLanguage;

TEST(LocalizedTextKey, TheShippedTableHasARowForEveryKeyAndAColumnForEveryLanguage) {
  Resources resources(DASHWELL_TEST_DATA_DIR);
  LocalizationTable table(LocalizedTextKeyNames());
  LogCapture log;
  LocalizationTable* found = LocalizationTable::Find();
  ASSERT_EQ(found, &table);
  // The capture starts after the table is built, so this covers only what the lookup logs. The
  // message calls front() only when the check fails, so never on an empty list.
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
  const std::span<const std::string_view> names = LocalizedTextKeyNames();
  // The extra row is the header, so Commun_Quit (32) is rows[33]. A mismatch stops the test here,
  // before the loop indexes past the end.
  ASSERT_EQ(rows.rows.size(), names.size() + 1);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(rows.rows[i + 1][0], names[i]) << "row " << i + 1;
}

TEST(LocalizedTextKey, TheKeysKeepTheirNamesAndValues) {
  // Keys are only ever added (values are stored), so the list never shrinks below what it once held.
  ASSERT_GE(EnumNames(Key{}).size(), 254u);
  ASSERT_EQ(LocalizedTextKeyNames().size(), EnumNames(Key{}).size());
  struct Case {
    Key key;
    int value;
    const char* name;
  };
  // These pins catch a key inserted in the middle: one added at 100 would push Admin_admin to 161,
  // while the loop below would still pass if both lists moved together.
  const Case cases[] = {{Key::Empty, 0, "_Empty"},
                        {Key::LoadingScreen_Loading, 1, "LoadingScreen_Loading"},
                        {Key::Commun_Quit, 32, "Commun_Quit"},
                        {Key::Admin_admin, 160, "Admin_admin"},
                        {Key::WebglOrvane_Name, 182, "WebglOrvane_Name"},
                        {Key::Credit_title, 186, "Credit_title"},
                        {Key::LeaderBoardSubmit_Sports_Placeholder, 243, "LeaderBoardSubmit_Sports_Placeholder"},
                        // Keys added later follow at the end without moving the others.
                        {Key::LeaderBoard_Empty, 244, "LeaderBoard_Empty"},
                        {Key::Achivement_Locked, 248, "Achivement_Locked"},
                        {Key::SaveProblem_Unreadable, 253, "SaveProblem_Unreadable"}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.key), c.value);
    EXPECT_EQ(EnumToName(c.key), c.name);
    EXPECT_EQ(EnumFromName<Key>(c.name), c.key);
    EXPECT_EQ(LocalizedTextKeyNames()[static_cast<std::size_t>(c.value)], c.name);
  }
  // Values must run from 0 without gaps or repeats, because a value is used directly as an index.
  for (std::size_t i = 0; i < EnumNames(Key{}).size(); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(EnumNames(Key{})[i].value), i);
    EXPECT_EQ(EnumNames(Key{})[i].name, LocalizedTextKeyNames()[i]);
  }
  EXPECT_EQ(static_cast<int>(Lang::French), 1);
  EXPECT_EQ(static_cast<int>(Lang::Italian), 4);
}

}  // namespace
}  // namespace dw::test
