// Finding the data folder: a folder the player names wins and is never passed over; otherwise the installed
// layout beside the executable, then the build tree's link; a search that finds nothing says where it looked.
#include <gtest/gtest.h>

#include "DataFolder.hpp"
#include "platform/assets/DataTestSupport.hpp"

namespace dw::test {
namespace {

// Lays out folders with and without data for the searches; gtest makes a new fixture, and so a new
// tree, for each test.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Holding this one file is enough for a folder to be found in the tests below.
    for (const char* folder : {"prefix/share/dashwell", "build/src/app/data", "chosen", "environment"})
      tree.Write(std::string(folder) + "/physics/Layers.json", "{}");
    tree.Write("not-data/readme.txt", "no layers here");
    std::filesystem::create_directories(tree / "prefix/bin");
    std::filesystem::create_directories(tree / "bare/bin");
  }
  TempFolder tree;
};

TEST_F(DataFolderTest, TakesTheNamedFolderThenTheEnvironmentThenTheOneBesideTheProgram) {
  // The fourth row sets all three sources and the given folder wins; the third drops it and the
  // environment wins over the program's own place.
  const struct {
    std::string given, environment, executable, found;
  } cases[] = {
      {"", "", "prefix/bin", "prefix/share/dashwell"},
      {"", "", "build/src/app", "build/src/app/data"},
      {"", "environment", "prefix/bin", "environment"},
      {"chosen", "environment", "prefix/bin", "chosen"},
      {"chosen", "", "", "chosen"},
  };
  for (const auto& c : cases) {
    // An unset source has to stay empty: joined to the tree it would become a path and count as a
    // named folder.
    auto full = [&](const std::string& relative) { return relative.empty() ? "" : (tree / relative).string(); };
    const DataFolderSearch search = FindDataFolder(full(c.given), full(c.environment), full(c.executable));
    ASSERT_TRUE(search.found()) << c.given << "|" << c.environment << "|" << c.executable;
    EXPECT_EQ(search.folder, tree / c.found) << c.given << "|" << c.environment << "|" << c.executable;
  }
}

TEST_F(DataFolderTest, ANamedFolderWithoutDataIsReportedNotPassedOver) {
  for (const bool fromEnvironment : {false, true}) {
    const std::string bad = (tree / "not-data").string();
    // The program's place, prefix/bin, leads to usable data, so a search that went on past the bad
    // folder would find it and fail the test.
    const DataFolderSearch search =
        FindDataFolder(fromEnvironment ? "" : bad, fromEnvironment ? bad : "", (tree / "prefix/bin").string());
    EXPECT_FALSE(search.found());
    // One place looked at shows that the search stopped at the bad folder; the assert also guards
    // the index below.
    ASSERT_EQ(search.looked.size(), 1u);
    EXPECT_EQ(search.looked[0], tree / "not-data");
  }
}

TEST_F(DataFolderTest, NothingFoundNamesEveryPlaceOnOneLine) {
  // From bare/bin the places are bare/share/dashwell, one level up, and bare/bin/data; the fixture
  // makes neither.
  const DataFolderSearch search = FindDataFolder("", "", (tree / "bare/bin").string());
  EXPECT_FALSE(search.found());
  const std::string message = search.Failure();
  EXPECT_NE(message.find((tree / "bare/share/dashwell").string()), std::string::npos) << message;
  EXPECT_NE(message.find((tree / "bare/bin/data").string()), std::string::npos) << message;
  EXPECT_NE(message.find("--data DIR"), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace dw::test
