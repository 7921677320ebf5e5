/*
 * Draws segments from a FollowingChunkPooler and compares the names that come out with the course
 * its settings must give. A test makes templates, sets the pooler's fields in the callback passed
 * to MakeChunkPooler, and then draws through the fixture's helpers. The fields belong in that
 * callback because the pool is already filled when MakeChunkPooler returns. Where the choice is
 * random, a test uses one kind per tier, successor lists, or a property that holds for whatever
 * order is drawn. The later tests replace the choice with a list of names from a file, or record
 * such a list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SegmentFactory.hpp"
#include "generation/ChunkListFile.hpp"
#include "generation/FollowingChunkPooler.hpp"
#include "platform/assets/Resources.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

using Names = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so scene objects and log lines do not carry over
// between tests. Within one test they do: a loop that makes several poolers leaves the earlier
// ones in the scene.
class FollowingChunkPoolerTest : public ::testing::Test {
 protected:
  GameObject& Template(const std::string& name) { return MakeSegmentTemplate(world.scene(), name); }

  /// The next segment's name ("none" when the pooler gives nothing); the segment is used and recycled at
  /// once, as a long run would, unless `keep` leaves it in use.
  std::string Next(FollowingChunkPooler& pooler, bool keep = false) {
    // A draw changes the pooler's own state, such as what is left in the tier or the place in a
    // file list, so the number and order of calls matter to later checks.
    GameObject* chunk = pooler.GetPooledObject();
    if (!chunk) return "none";
    // Being active is what marks an instance as in use: in the file-mode test the single A, left
    // active, cannot be given a second time.
    chunk->SetActive(true);
    if (!keep) chunk->SetActive(false);
    return chunk->name;
  }
  // Does not stop at the first "none", so the result has exactly `count` names: 300 draws on a
  // course of 11 give 11 names and then 289 times "none".
  Names Take(FollowingChunkPooler& pooler, int count) {
    Names names;
    for (int i = 0; i < count; ++i) names.push_back(Next(pooler));
    return names;
  }

  TestWorld world;
  LogCapture log;
};

TEST_F(FollowingChunkPoolerTest, FillsItsPoolWithIdleInstancesNamedLikeTheirTemplates) {
  GameObject& a = Template("A");
  GameObject& b = Template("B");
  auto& pooler = MakeChunkPooler(world.scene(), "LevelPooler", [&](FollowingChunkPooler& p) {
    // Kind takes the template, its tier, the number of instances and whether it is a fallback: two
    // A in tier 0 and one fallback B in tier 3.
    p.poolOfChunk = {Kind(a, 0, 2), Kind(b, 3, 1, true)};
  });
  ASSERT_EQ(pooler._pooledObjects.size(), 3u);
  GameObject* waiting = world.scene().Find("[LogicalObjectPooler] LevelPooler");
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(pooler.waitingPool(), waiting);
  Names names;
  for (const auto& instance : pooler._pooledObjects) {
    names.push_back(instance->name);
    EXPECT_FALSE(instance->activeFlag());
    EXPECT_EQ(instance->transform().parent(), &waiting->transform());
  }
  EXPECT_EQ(names, (Names{"A", "A", "B"}));
  // The highest tier is taken from fallback kinds too, and the empty tiers 1 and 2 do not lower
  // it.
  EXPECT_EQ(pooler.maxDifficulty, 3);
  EXPECT_EQ(pooler.FindObject("B", pooler._pooledObjects), pooler._pooledObjects[2].Get());
  EXPECT_EQ(pooler.FindObject("C", pooler._pooledObjects), nullptr);

  auto& flat = MakeChunkPooler(world.scene(), "Flat", [&](FollowingChunkPooler& p) {
    p.nestWaitingPool = false;
    p.poolOfChunk = {Kind(a)};
  });
  ASSERT_EQ(flat._pooledObjects.size(), 1u);
  EXPECT_EQ(flat._pooledObjects[0]->transform().parent(), nullptr);
}

TEST_F(FollowingChunkPoolerTest, ANormalRunGetsTheFirstChunkAndMaxObjectsToSpawnMore) {
  struct Case {
    bool endless;
    int maxObjectsToSpawn;
    int given;  // before the first "none"; -1: never runs out within 300 segments
  };
  // The first chunk comes on top of the bound: 10 gives 1 + 10 = 11 segments, and 1 gives 2. The
  // endless run ignores its 3. No frame is stepped here, so the bound a normal level receives when
  // it starts is not in place, and 0 means no end.
  for (const Case& c : {Case{false, 10, 11}, Case{false, 1, 2}, Case{false, 0, -1}, Case{true, 3, -1}}) {
    GameObject& start = Template("Start");
    GameObject& a = Template("A");
    auto& pooler = MakeChunkPooler(world.scene(), "LevelPooler", [&](FollowingChunkPooler& p) {
      p.firstChunk = Kind(start);
      p.poolOfChunk = {Kind(a, 0, 2)};
      p.maxObjectsToSpawn = c.maxObjectsToSpawn;
      p.endless = c.endless;
    });
    const Names names = Take(pooler, 300);
    EXPECT_EQ(names.front(), "Start");
    const auto none = std::find(names.begin(), names.end(), "none");
    // The index of the first "none" is the number of segments given before it. When there is no
    // "none" the iterator is names.end(), the result is -1, and the all_of below runs over an
    // empty range, which holds.
    const int given = none == names.end() ? -1 : static_cast<int>(none - names.begin());
    EXPECT_EQ(given, c.given) << "endless " << c.endless << ", maxObjectsToSpawn " << c.maxObjectsToSpawn;
    // Once exhausted, it stays exhausted.
    EXPECT_TRUE(std::all_of(none, names.end(), [](const std::string& n) { return n == "none"; }));
  }
}

// What a scene file may ask for but a level cannot do: a pool of 100,000 is cut to the most a level makes, and a
// normal level with no bound above 0 on its segments is given one when it starts, so that it ends.
TEST_F(FollowingChunkPoolerTest, ALevelsPoolAndItsSegmentCountAreBoundedWhateverTheSceneSays) {
  GameObject& start = Template("Start");
  GameObject& a = Template("A");
  auto& pooler = MakeChunkPooler(world.scene(), "LevelPooler", [&](FollowingChunkPooler& p) {
    p.firstChunk = Kind(start);
    p.poolOfChunk = {Kind(a, 0, 100000)};
    p.maxObjectsToSpawn = -1;
  });
  EXPECT_EQ(pooler._pooledObjects.size(), static_cast<std::size_t>(kMaxPoolSize));
  EXPECT_TRUE(log.Contains("asks for a pool of 100000; 50 are made"));
  // The pool is cut while it is being filled, but the bound on segments is set when the pooler
  // starts, which takes a frame. Drawing before this step would use the -1 as it stands.
  world.Step();
  EXPECT_EQ(pooler.maxObjectsToSpawn, FollowingChunkPooler::kSegmentsWhenUnbounded);
  EXPECT_TRUE(log.Contains("a normal level needs maxObjectsToSpawn above 0 to end, not -1"));
  // The start segment, then the bound's worth, then nothing.
  const Names names = Take(pooler, 300);
  EXPECT_EQ(names.front(), "Start");
  EXPECT_EQ(std::find(names.begin(), names.end(), "none") - names.begin(),
            FollowingChunkPooler::kSegmentsWhenUnbounded + 1);
}

TEST_F(FollowingChunkPoolerTest, TiersAreDrawnInOrderAndTheTopTierRepeats) {
  GameObject& a = Template("A");
  GameObject& b = Template("B");
  GameObject& c = Template("C");
  auto& pooler = MakeChunkPooler(world.scene(), "LevelPooler", [&](FollowingChunkPooler& p) {
    p.firstChunk = Kind(a);
    // Listed from the top tier down, so the order expected below can come only from the tier
    // numbers and not from the place in the list.
    p.poolOfChunk = {Kind(c, 2, 1), Kind(b, 1, 2), Kind(a, 0, 2)};
  });
  // The first chunk gives one A, tier 0 gives A, A, tier 1 gives B, B and tier 2 its single C.
  // There is no tier 3, so tier 2 is loaded again for each of the last two C, and its number stays
  // at 2.
  EXPECT_EQ(Take(pooler, 8), (Names{"A", "A", "A", "B", "B", "C", "C", "C"}));
  EXPECT_EQ(pooler.currentDifficulty, 2);
}

TEST_F(FollowingChunkPoolerTest, TheTierIsRefilledAfterTwoFallbackChoicesInARowNotAfterOne) {
  GameObject& start = Template("Start");
  GameObject& a = Template("A");
  GameObject& b = Template("B");
  GameObject& calm = Template("Calm");
  auto setup = [&](FollowingChunkPooler& p) {
    p.firstChunk = Kind(start);
    p.poolOfChunk = {Kind(a, 0), Kind(b, 1), Kind(calm, 0, 1, true)};
  };

  // Tier 0 holds only A, switched off: two choices fall back, the third reloads and finds tier 1.
  auto& twice = MakeChunkPooler(world.scene(), "Twice", setup);
  // Switching a name off leaves its entry in the loaded tier and only makes it ineligible, which
  // is why switching it on again below brings A back without a reload.
  twice.EnableObjects("A", false);
  EXPECT_EQ(Take(twice, 4), (Names{"Start", "Calm", "Calm", "B"}));

  // One fallback, then A is back: the next choice draws A from the tier as it stands, without a reload.
  auto& once = MakeChunkPooler(world.scene(), "Once", setup);
  once.EnableObjects("A", false);
  EXPECT_EQ(Take(once, 2), (Names{"Start", "Calm"}));
  // Counts fallbacks in a row. A draw from the tier sets it back to 0, so fallbacks separated by a
  // normal segment do not add up to a reload.
  EXPECT_EQ(once.currentPoolErrors, 1);
  once.EnableObjects("A", true);
  EXPECT_EQ(Next(once), "A");
  EXPECT_EQ(once.currentPoolErrors, 0);
  EXPECT_TRUE(once.currentPool.empty());
  // Holds the tier that the next load will take: tier 0 is loaded and used up, so it is already 1.
  EXPECT_EQ(once.currentDifficulty, 1);
}

TEST_F(FollowingChunkPoolerTest, WithoutRepeatsTheLastChunkIsSkippedUnlessNothingElseIsLeft) {
  GameObject& start = Template("Start");
  GameObject& a = Template("A");
  GameObject& b = Template("B");

  auto& single = MakeChunkPooler(world.scene(), "Single", [&](FollowingChunkPooler& p) {
    p.CanPoolSameObjectTwice = false;
    p.firstChunk = Kind(start);
    p.poolOfChunk = {Kind(a, 0, 3)};
  });
  // A is the only kind, so the rule gives way instead of ending the course. The tier holds three
  // A, and the fourth comes from loading it again.
  EXPECT_EQ(Take(single, 5), (Names{"Start", "A", "A", "A", "A"}));

  // Counts equal neighbours: A, A, A has two repeats and A, B, A has none.
  auto countRepeats = [](const Names& names) {
    int repeats = 0;
    for (std::size_t i = 1; i < names.size(); ++i) repeats += names[i] == names[i - 1] ? 1 : 0;
    return repeats;
  };
  auto& strict = MakeChunkPooler(world.scene(), "Strict", [&](FollowingChunkPooler& p) {
    p.CanPoolSameObjectTwice = false;
    p.firstChunk = Kind(start);
    p.poolOfChunk = {Kind(a), Kind(b)};
  });
  // 41 names are Start and 40 chunks, which is 20 loads of one A and one B. A repeat is impossible
  // inside a load, so the rule matters where two loads meet: one that ends in A must be followed
  // by B.
  EXPECT_EQ(countRepeats(Take(strict, 41)), 0);

  auto& loose = MakeChunkPooler(world.scene(), "Loose", [&](FollowingChunkPooler& p) {
    p.firstChunk = Kind(start);
    p.poolOfChunk = {Kind(a), Kind(b)};
  });
  // Without the rule a repeat can fall at any of the 19 joins between the 20 loads. If both names
  // are equally likely there, the chance of missing them all is 1 in 2^19, or 524,288.
  EXPECT_GT(countRepeats(Take(loose, 41)), 0);
}

TEST_F(FollowingChunkPoolerTest, SuccessorListsRestrictTheTierButNeverTheFallback) {
  GameObject& start = Template("Start");
  GameObject& a = Template("A");
  GameObject& b = Template("B");
  GameObject& c = Template("C");
  GameObject& calm = Template("Calm");
  auto setup = [&](FollowingChunkPooler& p) {
    p.firstChunk = Kind(start);
    // Successors are given as template addresses, not as names or pooled instances.
    p.firstChunk.followingChunk = {&a};
    // Four of each kind keep tier 0 from running dry within three draws, so A then B results from
    // the successor lists and not from a shortage.
    FollowingChunk kindA = Kind(a, 0, 4);
    kindA.followingChunk = {&b};
    p.poolOfChunk = {kindA, Kind(b, 0, 4), Kind(c, 0, 4), Kind(calm, 0, 1, true)};
  };

  // A single pass could give A and then B by luck, so five new poolers, each with a full tier,
  // repeat the draw.
  for (int run = 0; run < 5; ++run) {
    auto& pooler = MakeChunkPooler(world.scene(), "Pooler", setup);
    const Names names = Take(pooler, 3);
    EXPECT_EQ(names[1], "A");
    EXPECT_EQ(names[2], "B");
    // B lists no successors: any enabled chunk may follow it.
    EXPECT_TRUE(pooler.ObjectCanFollowPreviousOne(&c));
    EXPECT_TRUE(pooler.ObjectCanFollowPreviousOne(&calm));
  }

  // After A only B may come from the tier; with B switched off the calm fallback comes, though A does not
  // list it.
  auto& blocked = MakeChunkPooler(world.scene(), "Blocked", setup);
  blocked.EnableObjects("B", false);
  EXPECT_EQ(Take(blocked, 3), (Names{"Start", "A", "Calm"}));
}

// In file mode a draw takes the next entry of the list and needs an idle instance with exactly
// that name. When it finds none it gives nothing, rather than another segment.
TEST_F(FollowingChunkPoolerTest, FileModeGivesNothingForAnEntryInUseUnknownOrEmpty) {
  GameObject& a = Template("A");
  GameObject& b = Template("B");
  struct Case {
    const char* label;
    std::vector<std::string> entries;
    Names expected;
  };
  const std::vector<Case> cases = {
      {"the course in order", {"B", "A", "B"}, {"B", "A", "B", "none"}},
      {"the only A is still in use", {"A", "A", "B"}, {"A", "none"}},
      {"a name no template has", {"B", "Missing", "A"}, {"B", "none"}},
      {"names are case-sensitive", {"a"}, {"none"}},
      {"an empty line ends the course", {"B", "", "A"}, {"B", "none"}},
      {"an empty list", {}, {"none"}},
  };
  for (const Case& c : cases) {
    auto& pooler = MakeChunkPooler(world.scene(), "FilePooler", [&](FollowingChunkPooler& p) {
      p.readFromFile = true;
      // Plays no part in file mode: the case with "a" expects "none" at once, where a chosen
      // course would open with this B.
      p.firstChunk = Kind(b);
      p.poolOfChunk = {Kind(a), Kind(b, 0, 2)};
      p.chunkFileList = c.entries;
    });
    Names names;
    // Segments stay in use, so B, A, B needs both B instances, while A, A fails on its second
    // entry. The loop draws only as many names as are expected, so the B behind that failure is
    // not asked for.
    for (std::size_t i = 0; i < c.expected.size(); ++i) names.push_back(Next(pooler, true));
    EXPECT_EQ(names, c.expected) << c.label;
  }
}

TEST_F(FollowingChunkPoolerTest, SetLevelFromFileReadsTheLevelsChunkList) {
  Resources resources(DASHWELL_TEST_FIXTURES_DIR "/generation");
  GameObject& a = Template("A");
  GameObject& b = Template("B");
  // The return type is written out because a lambda with a deduced type would return the pooler by
  // value.
  auto make = [&](bool readFromFile, bool randomFromFile) -> FollowingChunkPooler& {
    return MakeChunkPooler(world.scene(), "FilePooler", [&](FollowingChunkPooler& p) {
      p.readFromFile = readFromFile;
      p.randomFromFile = randomFromFile;
      p.poolOfChunk = {Kind(a, 0, 2), Kind(b, 0, 2)};
    });
  };

  // LevelLutte2 mixes CR LF, CR and LF line ends, then an empty line before a last entry.
  auto& byLevel = make(true, true);
  byLevel.SetLevelFromFile(2);
  EXPECT_TRUE(log.Contains("ChunkListMultiplayer/LevelLutte2"));
  // CR LF has to count as one line end; counted as two it would put an empty entry after a name
  // and break the course there. The last "" is what follows the final line end.
  EXPECT_EQ(byLevel.chunkFileList, (Names{"A", "B", "A", "B", "", "A", ""}));
  Names course;
  for (int i = 0; i < 6; ++i) course.push_back(Next(byLevel));
  // The empty fifth entry uses up one draw and the sixth still gives A. The pooler does not stop
  // for good at an empty line, so whoever draws from it has to treat the first "none" as the end.
  EXPECT_EQ(course, (Names{"A", "B", "A", "B", "none", "A"}));

  auto& fixed = make(true, false);
  fixed.SetLevelFromFile(2);
  // The level number is the same but the list differs: randomFromFile decides which list
  // SetLevelFromFile reads.
  EXPECT_EQ(fixed.chunkFileList, (Names{"B", "A", ""}));

  auto& off = make(false, true);
  off.SetLevelFromFile(2);
  EXPECT_TRUE(off.chunkFileList.empty());

  auto& missing = make(true, true);
  missing.SetLevelFromFile(9);
  EXPECT_TRUE(missing.chunkFileList.empty());
  EXPECT_TRUE(log.Contains("LevelLutte9 cannot be read"));
  // An unreadable file leaves an empty list, so a draw gives nothing, just as with a list that has
  // no entries.
  EXPECT_EQ(Next(missing), "none");
}

TEST_F(FollowingChunkPoolerTest, AnEndlessRecordingSavesEachNameOnItsLineAndReplaysTheSameCourse) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("dashwell-recording-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(folder);
  // This is a static setting that outlives the fixture, so it is reset at the end; otherwise later
  // tests would still point at a folder that has been removed.
  ChunkListFile::SetRecordingsFolder(folder);

  // One kind per tier, so the course is known: Rock-01 (its name holds a dash), then B, B...
  GameObject& start = Template("Start");
  GameObject& rock = Template("Rock-01");
  GameObject& b = Template("B");
  auto& recorder = MakeChunkPooler(world.scene(), "Recorder", [&](FollowingChunkPooler& p) {
    p.endless = true;
    p.recordChunkList = true;
    p.fileName = "LevelLutte1";
    p.firstChunk = Kind(start);
    p.poolOfChunk = {Kind(rock, 0), Kind(b, 1)};
  });
  EXPECT_EQ(Take(recorder, 3), (Names{"Start", "Rock-01", "B"}));
  EXPECT_EQ(recorder.chunkList, (Names{"Rock-01", "B"}));  // the first chunk is not recorded

  const std::filesystem::path file = folder / "ChunkListMultiplayer" / "LevelLutte1.txt";
  recorder.SaveChunk();
  auto read = [](const std::filesystem::path& at) {
    // Binary mode keeps the bytes as written; text mode would convert line ends on Windows and
    // hide a difference.
    std::ifstream in(at, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // The extra line end leaves an empty line after the last name, and this is where the replay
  // below stops.
  EXPECT_EQ(read(file), "Rock-01\nB\n\n");

  // A second save, after one more segment, replaces the same file.
  EXPECT_EQ(Next(recorder), "B");
  recorder.SaveChunk();
  EXPECT_EQ(recorder.path, "ChunkListMultiplayer/");
  EXPECT_EQ(read(file), "Rock-01\nB\nB\n\n");
  // Collects the files in the whole tree, so a second save under another name or in another folder
  // would show up.
  std::vector<std::filesystem::path> written;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) written.push_back(entry.path());
  EXPECT_EQ(written, std::vector<std::filesystem::path>{file});

  // Replayed from the recording, the course is the same and ends at the empty line.
  {
    // The inner block ends the life of these resources before their folder is deleted.
    Resources resources(folder);
    auto& replay = MakeChunkPooler(world.scene(), "Replay", [&](FollowingChunkPooler& p) {
      p.readFromFile = true;
      p.poolOfChunk = {Kind(rock, 0), Kind(b, 1)};
    });
    replay.SetLevelFromFile(1);
    // The pool holds one B, which serves both B entries because Take recycles each segment before
    // the next draw.
    EXPECT_EQ(Take(replay, 4), (Names{"Rock-01", "B", "B", "none"}));
  }
  ChunkListFile::SetRecordingsFolder({});
  // A failed EXPECT does not leave the test, so this is reached after a failed comparison too.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dw::test
