/*
 * Checks how a list of scene names is read from JSON, with one list per edition, places in the
 * list as build indices, and files swapped for a single edition. The first three tests parse
 * inline JSON and question the list that comes back, and the last one loads the shipped data.
 * Entries that cannot be used are dropped with a log line, so a LogCapture has to exist before the
 * parsing it watches.
 */
#include <gtest/gtest.h>

#include "platform/assets/Resources.hpp"
#include "platform/scene/BuildList.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

TEST(BuildList, EachEditionHasItsOwnListAndIndices) {
  const Json json = Json::parse(R"({"sceneFolder": "levels/scenes",
    "editions": {"phone": ["Startup", "Menu"], "kiosk": ["Startup", "Menu", "Lobby"]}})");
  const BuildList kiosk = BuildList::FromJson(json, "kiosk", "test");
  EXPECT_EQ(kiosk.count(), 3);
  EXPECT_EQ(kiosk.IndexOf("Lobby"), 2);
  EXPECT_EQ(kiosk.IndexOf("Nothing"), -1);
  ASSERT_NE(kiosk.NameAt(1), nullptr);
  EXPECT_EQ(*kiosk.NameAt(1), "Menu");
  // One past the end of three scenes. Together with -1, which IndexOf gives for an unknown name,
  // this lets a failed lookup be passed on to NameAt and come out as null.
  EXPECT_EQ(kiosk.NameAt(3), nullptr);
  EXPECT_EQ(kiosk.NameAt(-1), nullptr);
  EXPECT_EQ(kiosk.FileOf("Menu"), "levels/scenes/Menu");
  EXPECT_EQ(BuildList::FromJson(json, "phone", "test").IndexOf("Lobby"), -1);
}

TEST(BuildList, AnEditionNamesTheFilesItReadsInPlaceOfTheSharedOnes) {
  const Json json = Json::parse(R"({"editions": {"phone": ["Menu"], "web": ["Menu"]},
    "replacements": {"web": {"prefabs/ui/LevelGUI": "prefabs/ui/web/LevelGUIWebgl", "scenes/Menu": "/etc/passwd"}}})");
  LogCapture log;
  const BuildList web = BuildList::FromJson(json, "web", "test");
  // The entry for scenes/Menu leads to an absolute path, so it alone is dropped. The good one
  // beside it stays.
  const std::map<std::string, std::string, std::less<>> expected{
      {"prefabs/ui/LevelGUI", "prefabs/ui/web/LevelGUIWebgl"}};
  EXPECT_EQ(web.replacements(), expected);
  EXPECT_EQ(log.Count("'scenes/Menu' -> '/etc/passwd' names a file outside the data root"), 1);
  EXPECT_TRUE(BuildList::FromJson(json, "phone", "test").replacements().empty());
}

TEST(BuildList, BadEntriesAreLoggedAndLeftOut) {
  struct Case {
    const char* json;
    std::vector<std::string> scenes;
    const char* logged;
  };
  // In the first case the second "Menu", "../Out" and 5 fall out, and "Level" closes up to index
  // 1. A bad scene folder costs only the folder, so its scenes are kept.
  const Case cases[] = {
      {R"({"editions": {"web": ["Menu", "Menu", "../Out", 5, "Level"]}})", {"Menu", "Level"}, "'Menu' is listed twice"},
      {R"({"editions": {"web": ["../Out"]}})", {}, "test: editions.web[0]: '../Out' is not a scene name"},
      {R"({"editions": {"phone": ["Menu"]}})", {}, "test: editions.web: no scene list for this edition"},
      {R"({"sceneFolder": "/etc", "editions": {"web": ["Menu"]}})",
       {"Menu"},
       "'/etc' is not a folder inside the data root"},
      {R"([])", {}, "test: expected an object, got an array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A new capture for each case, so a message from an earlier one cannot make up the count of 1.
    LogCapture log;
    const BuildList list = BuildList::FromJson(Json::parse(c.json), "web", "test");
    EXPECT_EQ(list.scenes(), c.scenes);
    EXPECT_EQ(log.Count(c.logged), 1) << (log.lines().empty() ? "nothing logged" : log.lines().front());
  }
}

TEST(BuildList, TheShippedListsHoldTheScenesTheGameOpensByName) {
  Resources resources(DASHWELL_TEST_DATA_DIR);
  for (const char* edition : {"phone", "web", "kiosk"}) {
    SCOPED_TRACE(edition);
    LogCapture log;
    const BuildList list = BuildList::Load(edition);
    // The message after << is built only when the check fails, and then there is a line for
    // front() to return.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    for (const char* scene : {"Menu", "LoadingScreen", "LevelCity", "LevelCityEndless", "LevelIndoorSports"})
      EXPECT_GE(list.IndexOf(scene), 0) << scene;
  }
  EXPECT_GE(BuildList::Load("kiosk").IndexOf("Lobby"), 0);
}

}  // namespace
}  // namespace dw::test
