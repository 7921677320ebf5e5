/*
 * Checks the player's saved progress: gender, one record per level and the pop-ups already seen.
 * Each test works through the static `PlayerData` calls and compares what is in memory with what
 * the store holds, because the two may differ until a record is set. The fixture loads from a
 * fresh folder before each test, and reopening on the same folder acts as a restart. The later
 * tests load shorter or damaged data to show that old state is dropped and readable records
 * survive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/LevelList.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/PlayerData.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// No separate clearing step is needed between tests, since `LoadSaveData` replaces what an earlier
// load left in memory.
class PlayerDataTest : public ::testing::Test {
 protected:
  PlayerDataTest() { Open(); }

  /// Starts the program again on the same save file.
  void Open() {
    // Closes the old store first, so that two stores never have the same file open at once.
    store.reset();
    store = std::make_unique<SaveStore>(folder / "save.sqlite3");
    PlayerData::LoadSaveData();
  }
  // Reads the store directly, past the state `PlayerData` holds in memory. An absent key gives the
  // string "missing", which differs from every value the tests expect.
  Json Stored(const char* key) { return store->LoadJson(key).value_or(Json("missing")); }

  // The folder is declared before the store and so destroyed after it, when the file is already
  // closed.
  TempFolder folder;
  Resources resources{DASHWELL_TEST_DATA_DIR};
  std::unique_ptr<SaveStore> store;
};

// Loading itself writes the defaults for absent keys, as no setter has been called at this point.
TEST_F(PlayerDataTest, AFirstLaunchWritesTheThreeKeysWithTheirDefaults) {
  EXPECT_EQ(Stored("Gender"), Json("Men"));
  EXPECT_EQ(Stored("playerLevelDataList"), Json::array());
  EXPECT_EQ(Stored("popUpOccur"), Json::object());
  EXPECT_EQ(PlayerData::GetGender(), Gender::Men);
  EXPECT_TRUE(PlayerData::playerLevelDataList().empty());
}

// There is no general save before the restart: setting the gender, setting a record and marking a
// pop-up each reach the store by themselves.
TEST_F(PlayerDataTest, ProgressComesBackAfterARestart) {
  PlayerData::SetGender(Gender::Women);
  PlayerLevelData* lake = PlayerData::GetPlayerLevelData("LevelLake");
  ASSERT_NE(lake, nullptr);
  lake->maxScoreEndless = 310;
  lake->collectableObjects = {"Lake_Duck"};
  PlayerData::SetPlayerLevelData(*lake);
  EXPECT_TRUE(PlayerData::PopUpHasOccur("TutoCollectibles"));

  Open();
  EXPECT_EQ(PlayerData::GetGender(), Gender::Women);
  ASSERT_EQ(PlayerData::playerLevelDataList().size(), 1u);
  const PlayerLevelData* back = PlayerData::GetPlayerLevelData("LevelLake");
  EXPECT_EQ(back->maxScoreEndless, 310);
  EXPECT_EQ(back->collectableObjects, std::vector<std::string>{"Lake_Duck"});
  EXPECT_TRUE(PlayerData::CheckIfPopUpHasOccur("TutoCollectibles"));
}

TEST_F(PlayerDataTest, ANameNoLevelHasIsRejectedAndNothingIsAdded) {
  // A valid name is "Level" plus a level's exact name. These differ by an unknown level, letter
  // case, a missing prefix, a trailing space, being empty, or holding only the start of
  // "LevelIndoorSports".
  for (const char* name : {"LevelAtlantis", "levelCity", "City", "LevelCity ", "", "LevelIndoor"}) {
    LogCapture log;
    EXPECT_EQ(PlayerData::GetPlayerLevelData(name), nullptr) << name;
    EXPECT_TRUE(log.Contains("this levelName can't exist")) << name;
    EXPECT_FALSE(PlayerData::SetPlayerLevelData(PlayerLevelData(name))) << name;
  }
  EXPECT_TRUE(PlayerData::playerLevelDataList().empty());
  EXPECT_EQ(Stored("playerLevelDataList"), Json::array());
  for (const LevelInfo& level : PlayerData::levelList()->levelList)
    EXPECT_TRUE(PlayerData::CheckNameValidity("Level" + level.name)) << level.name;
}

// Asking for a level's record creates it in memory if it is absent and returns a pointer to the
// shared record. Changes through that pointer stay out of the store until a record is set.
TEST_F(PlayerDataTest, RecordsAreSharedAndReachTheStoreOnlyWhenSet) {
  PlayerLevelData* first = PlayerData::GetPlayerLevelData("LevelCity");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Stored("playerLevelDataList"), Json::array());
  first->maxScoreNormal = 42;
  // Five more records make the list grow. The pointer taken first must still lead to the city
  // record afterwards, as callers hold on to such pointers.
  for (const char* other : {"LevelMountain", "LevelCountry", "LevelLake", "LevelWork", "LevelHouse"})
    PlayerData::GetPlayerLevelData(other);
  PlayerLevelData* again = PlayerData::GetPlayerLevelData("LevelCity");
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->maxScoreNormal, 42);

  PlayerData::SetPlayerLevelData(*again);
  const Json saved = Stored("playerLevelDataList");
  // Setting one record writes the whole list, so the five that were only asked for are stored with
  // it: 1 + 5 = 6.
  ASSERT_EQ(saved.size(), 6u);
  EXPECT_EQ(saved[0]["levelName"], "LevelCity");
  EXPECT_EQ(saved[0]["maxScoreNormal"], 42);

  // Setting a separate object under a known name overwrites the existing record's content instead
  // of adding a second one.
  PlayerLevelData replacement("LevelCity");
  replacement.maxScoreNormal = 7;
  PlayerData::SetPlayerLevelData(replacement);
  EXPECT_EQ(first->maxScoreNormal, 7);  // holders of the record see the stored one
}

// `PopUpHasOccur` marks the pop-up and returns true only if it was not marked before, while
// `CheckIfPopUpHasOccur` only asks and changes nothing.
TEST_F(PlayerDataTest, APopUpIsNewOnlyOnce) {
  EXPECT_FALSE(PlayerData::CheckIfPopUpHasOccur("A"));
  EXPECT_TRUE(PlayerData::PopUpHasOccur("A"));
  EXPECT_FALSE(PlayerData::PopUpHasOccur("A"));
  EXPECT_TRUE(PlayerData::CheckIfPopUpHasOccur("A"));
  EXPECT_EQ(Stored("popUpOccur"), (Json{{"A", true}}));
}

TEST_F(PlayerDataTest, OnlyPassedFinishLinesCountAsCompletedLevels) {
  PlayerData::GetPlayerLevelData("LevelCity")->hasPassedFinishLine = true;
  // A high score alone does not complete a level, so the lake and work records add nothing and the
  // count is 2.
  PlayerData::GetPlayerLevelData("LevelLake")->maxScoreNormal = 900;
  PlayerData::GetPlayerLevelData("LevelWork")->maxScoreEndless = 900;
  PlayerData::GetPlayerLevelData("LevelStore")->hasPassedFinishLine = true;
  EXPECT_EQ(PlayerData::GetLevelCompleteCount(), 2);
}

TEST_F(PlayerDataTest, TheDumpsReadExactly) {
  PlayerLevelData fresh("LevelCity");
  EXPECT_EQ(fresh.ToString(), "LevelCity\n0\n0\nFalse\nFalse\nFalse\nFalse\n");

  PlayerData::SetGender(Gender::Women);
  PlayerLevelData* lutte = PlayerData::GetPlayerLevelData("LevelLutte");
  lutte->maxScoreNormal = 1234567;
  lutte->maxScoreEndless = -3;
  lutte->hasPassedFinishLine = true;
  lutte->hasUnlockAchivement = true;
  lutte->collectableObjects = {"Lutte_Horn", "Lutte_Bell"};
  PlayerData::GetPlayerLevelData("LevelCity");
  // Records are printed in the order they were created, but pop-ups in order of name: "Endless"
  // comes out first although it was marked second. Nothing separates one pop-up from the next,
  // hence "TrueTuto".
  PlayerData::PopUpHasOccur("Tuto");
  PlayerData::PopUpHasOccur("Endless");
  EXPECT_EQ(PlayerData::Display(),
            "Women\n"
            "LevelLutte\n1234567\n-3\nTrue\nFalse\nFalse\nTrue\nLutte_Horn\nLutte_Bell\n"
            "LevelCity\n0\n0\nFalse\nFalse\nFalse\nFalse\n"
            "\n"
            "Endless -> TrueTuto -> True");
}

TEST_F(PlayerDataTest, LoadingAShorterSaveForgetsTheOldIndex) {
  // Puts "LevelWork" in third place. If its old position were remembered after the empty save is
  // loaded, the lookup below would reach past the end of the list.
  for (const char* name : {"LevelCity", "LevelLake", "LevelWork"}) PlayerData::GetPlayerLevelData(name);
  PlayerData::SaveData();
  TempFolder otherFolder;
  store = std::make_unique<SaveStore>(otherFolder / "save.sqlite3");
  PlayerData::LoadSaveData();
  ASSERT_TRUE(PlayerData::playerLevelDataList().empty());
  PlayerLevelData* work = PlayerData::GetPlayerLevelData("LevelWork");
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(work->levelName, "LevelWork");
  EXPECT_EQ(PlayerData::playerLevelDataList().size(), 1u);
}

TEST_F(PlayerDataTest, AnUnreadableSavedListIsReportedKeptAsideAndNotOverwrittenAtLoad) {
  // An object where a list is expected. Unlike an absent key, it must not be replaced by the
  // default at load, so the stored value is still there to compare below.
  store->SaveJson("playerLevelDataList", Json{{"levelName", 42}});
  LogCapture log;
  PlayerData::LoadSaveData();
  EXPECT_TRUE(PlayerData::playerLevelDataList().empty());
  EXPECT_TRUE(log.Contains("'playerLevelDataList' could not be read"));
  EXPECT_EQ(Stored("playerLevelDataList"), (Json{{"levelName", 42}}));
  const std::optional<SaveProblem> problem = store->TakeProblem();
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->unreadableKeys, std::vector<std::string>{"playerLevelDataList"});
}

// One unreadable record costs only itself: the others are read, it is kept aside under its own name and logged,
// and the next save writes back every record that could be read.
TEST_F(PlayerDataTest, AStoredListIsReadRecordByRecordAndOnlyTheUnreadableOneIsKeptAside) {
  // The readable records leave out several fields, which does not make them unreadable. A
  // `levelName` of the wrong type does.
  const Json city = {{"levelName", "LevelCity"}, {"maxScoreNormal", 604}, {"hasPassedFinishLine", true}};
  const Json broken = {{"levelName", 42}};
  const Json lake = {{"levelName", "LevelLake"}, {"maxScoreEndless", 310}};
  store->SaveJson("playerLevelDataList", Json::array({city, broken, lake, "not a record"}));
  LogCapture log;
  PlayerData::LoadSaveData();
  ASSERT_EQ(PlayerData::playerLevelDataList().size(), 2u);
  EXPECT_EQ(PlayerData::GetPlayerLevelData("LevelCity")->maxScoreNormal, 604);
  EXPECT_EQ(PlayerData::GetPlayerLevelData("LevelLake")->maxScoreEndless, 310);
  EXPECT_TRUE(log.Contains("record 1 of the saved 'playerLevelDataList' could not be read"));
  EXPECT_TRUE(log.Contains("record 3 of the saved 'playerLevelDataList' could not be read"));
  const std::optional<SaveProblem> problem = store->TakeProblem();
  ASSERT_TRUE(problem);
  // Positions are those in the stored array, counted from zero, though the list in memory has
  // closed up to two records.
  EXPECT_EQ(problem->unreadableKeys, (std::vector<std::string>{"playerLevelDataList[1]", "playerLevelDataList[3]"}));

  // The new record goes behind the two that were read, and setting it writes all three. The
  // unreadable ones are no longer in the stored list by then, only under their own names aside.
  PlayerLevelData* work = PlayerData::GetPlayerLevelData("LevelWork");
  ASSERT_NE(work, nullptr);
  PlayerData::SetPlayerLevelData(*work);
  const Json saved = Stored("playerLevelDataList");
  ASSERT_TRUE(saved.is_array());
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0]["levelName"], "LevelCity");
  EXPECT_EQ(saved[0]["maxScoreNormal"], 604);
  EXPECT_EQ(saved[1]["levelName"], "LevelLake");
  EXPECT_EQ(saved[2]["levelName"], "LevelWork");
}

}  // namespace
}  // namespace dw::test
