#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ComponentTypes.hpp"
#include "generation/LevelValidator.hpp"
#include "platform/assets/Resources.hpp"
#include "support/BuiltLevels.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

std::string Lines(const std::vector<LevelProblem>& problems) {
  std::string out;
  for (const LevelProblem& p : problems) out += p.ToString() + "\n";
  return out;
}

// The game's own levels, as `dashwell --validate-levels` checks them: the built levels' segments have no problem,
// and what the validator names is exactly the levels not built yet (kLevelsNotBuiltYet, support/BuiltLevels.hpp):
// their records without scenes and their two scenes in each edition's build list.
TEST(LevelValidator, TheShippedDataMissesExactlyTheLevelsNotBuiltYet) {
  TestWorld world;
  RegisterComponentTypes();
  Resources resources(DASHWELL_TEST_DATA_DIR);
  const LevelValidation result = ValidateLevels(resources);
  std::set<std::string> withoutScenes;
  for (const LevelProblem& p : result.problems) {
    EXPECT_NE(p.problem.find("has no scenes"), std::string::npos) << p.ToString();
    withoutScenes.insert(p.level);
  }
  EXPECT_EQ(withoutScenes, kLevelsNotBuiltYet) << Lines(result.problems);
  EXPECT_EQ(result.problems.size(), kLevelsNotBuiltYet.size()) << Lines(result.problems);
  // The City's normal and endless scenes at least, with its start, end, tier and fallback segments.
  EXPECT_GE(result.scenesChecked, 2);
  EXPECT_GE(result.segmentsChecked, 2 * 16);

  for (const char* edition : {"phone", "web", "kiosk"}) {
    SCOPED_TRACE(edition);
    const LevelValidation listed = ValidateBuildList(resources, BuildList::Load(edition), edition);
    std::set<std::string> missing;
    for (const LevelProblem& p : listed.problems) missing.insert(p.level);
    std::set<std::string> expected;
    for (const std::string& level : kLevelsNotBuiltYet) expected.insert({level, level + "Endless"});
    EXPECT_EQ(missing, expected) << Lines(listed.problems);
    EXPECT_EQ(listed.problems.size(), expected.size());
  }
}

// A small broken level list in which each rule is broken once; every problem names its level and segment.
TEST(LevelValidator, EachBrokenRuleIsReportedOnceWithItsLevelAndSegment) {
  TestWorld world;
  LogCapture log;
  RegisterComponentTypes();
  Resources resources(DASHWELL_TEST_FIXTURES_DIR "/levels");
  const LevelValidation result = ValidateLevels(resources);

  struct Expected {
    const char* level;
    const char* segment;
    const char* problem;
  };
  const std::vector<Expected> expected = {
      {"LevelBroken", "Segments/Ghost", "names a segment template that does not exist"},
      {"LevelBroken", "Flat", "its successor 'Segments/Nowhere' does not exist"},
      {"LevelBroken", "Flat", "its successor 'Orphan' is not in the level pooler's chunk list"},
      {"LevelBroken", "level pooler", "tier 1 has no enabled segment"},
      {"LevelBroken", "level pooler", "the fallback set is empty"},
      {"LevelBroken", "Pointless", "has no entry and exit points"},
      {"LevelBroken", "Backwards", "its exit point does not lie ahead of its entry point"},
      {"LevelBroken", "Cliff", "has no floor at its exit point (10.00, 0.00)"},
      {"LevelBroken", "Flat", "its pool size 100000 is above the most a level makes (50)"},
      {"LevelBroken", "level pooler", "maxObjectsToSpawn is -1: a normal level needs a bound above 0 to end"},
      {"LevelLost", "level pooler",
       "file mode is on but its chunk list ChunkListMultiplayer/LevelLutte1 does not exist"},
      {"LevelBroken", "Raised", "its floor at the entry (0.50 above) does not meet the floor at the exit of"},
      // A ground line meets its neighbours at its ends, but one piece climbs at 63 degrees and one falls at 80.
      {"LevelBroken", "Steep", "its ground climbs 63.43 degrees at x 4.00, steeper than the 35.00 a rider can ride"},
      {"LevelBroken", "Steep", "its ground falls 80.54 degrees at x 9.00, steeper than the 50.00 a rider can ride"},
      // A spill 1.5 behind a pile of boxes: a racer stunned by the boxes (0.5 s at 8) rolls 4 into it. The spill
      // 6 behind them is out of the stun's reach.
      {"LevelBroken", "Bumpy",
       "the hazard at x 4.00 stands 1.50 behind the slowing obstacle at x 2.50, within the 4.00 a bumped racer"},
      {"LevelHalf", "", "has a normal scene but no endless scene"},
      {"LevelUnbuilt", "", "is in the level list but has no scenes (LevelUnbuilt, LevelUnbuiltEndless) in scenes/"},
      {"LevelMangled", "", "the scene file cannot be read"},
      {"LevelMangledEndless", "", "the scene has no LevelSpawner"},
      {"LevelLost", "Segments/BusStop", "the start segment template does not exist"},
      {"LevelLostEndless", "LevelSpawner", "levelPooler names no FollowingChunkPooler"},
  };
  for (const Expected& e : expected) {
    int found = 0;
    for (const LevelProblem& p : result.problems)
      if (p.level == e.level && p.segment == e.segment && p.problem.find(e.problem) != std::string::npos) ++found;
    EXPECT_EQ(found, 1) << e.level << ": " << e.segment << ": " << e.problem << "\nall problems:\n"
                        << Lines(result.problems);
  }
  EXPECT_EQ(result.problems.size(), expected.size()) << Lines(result.problems);
  // The level without scenes is named once and has nothing to check; the clean endless scene beside the broken
  // one adds nothing.
  EXPECT_EQ(result.scenesChecked, 6);

  // Of the scenes the build list names, only the one without a file is a problem.
  const LevelValidation listed = ValidateBuildList(resources, BuildList::Load("phone"), "phone");
  ASSERT_EQ(listed.problems.size(), 1u) << Lines(listed.problems);
  EXPECT_EQ(listed.problems[0].ToString(),
            "LevelGhost: is in the phone build list but has no scene file (scenes/LevelGhost.json)");
}

// A kerb that no exit meets names every segment the spawner may put before it, with the floor heights.
TEST(LevelValidator, AFloorThatDoesNotMeetNamesTheSegmentsBeforeIt) {
  TestWorld world;
  LogCapture log;
  RegisterComponentTypes();
  Resources resources(DASHWELL_TEST_FIXTURES_DIR "/levels");
  const LevelValidation result = ValidateLevelScene(resources, "LevelBroken");
  const LevelProblem* raised = nullptr;
  for (const LevelProblem& p : result.problems)
    if (p.segment == "Raised") raised = &p;
  ASSERT_NE(raised, nullptr) << Lines(result.problems);
  // Flat lists Raised as a successor; Raised and Backwards may be followed by any tier segment. Cliff has no
  // floor at its exit and Pointless no exit at all, so neither is named.
  for (const char* before : {"Flat (level)", "Raised (level)", "Backwards (level)"})
    EXPECT_NE(raised->problem.find(before), std::string::npos) << raised->problem;
  for (const char* never : {"Cliff", "Pointless", "Opening"})
    EXPECT_EQ(raised->problem.find(never), std::string::npos) << raised->problem;
  EXPECT_EQ(raised->ToString().rfind("LevelBroken: Raised: ", 0), 0u);
}

// A cyclist's level: a thrown bike falls into any gap, so a gap wider than the bike's hop carries the rider at
// the level's starting speed (5 x 2 x 9.5 / (9.81 x 3) = 3.23 units) is named; the narrow one beside it is not.
TEST(LevelValidator, AGapWiderThanTheBikesHopIsNamedInACyclistsLevel) {
  TestWorld world;
  LogCapture log;
  RegisterComponentTypes();
  Resources resources(DASHWELL_TEST_FIXTURES_DIR "/levels");
  const LevelValidation result = ValidateLevelScene(resources, "LevelRidden");
  std::vector<const LevelProblem*> gaps;
  for (const LevelProblem& p : result.problems)
    if (p.problem.find("hop") != std::string::npos) gaps.push_back(&p);
  ASSERT_EQ(gaps.size(), 1u) << Lines(result.problems);
  EXPECT_EQ(gaps[0]->segment, "Ditch");
  EXPECT_NE(gaps[0]->problem.find("its gap at x 6.0"), std::string::npos) << gaps[0]->problem;
  EXPECT_NE(gaps[0]->problem.find("(3.23)"), std::string::npos) << gaps[0]->problem;
}

// A shopper's level: what the caddy holds when the run ends is never paid, so its end segment needs a check-out
// before the goal line and no purchase between that check-out and the line. The purchases before the check-out
// and past the goal line are not named.
TEST(LevelValidator, AShoppersEndSegmentPaysTheCaddyBeforeTheGoalLine) {
  struct Case {
    const char* scene;
    const char* segment;
    const char* problem;
  };
  const Case cases[] = {
      {"LevelShoppedUnpaid", "Closing", "has no check-out before its goal line"},
      {"LevelShopped", "Tills",
       "the purchase at x 5.00 lies past the last check-out (x 3.00) before the goal line: it is never paid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    TestWorld world;
    LogCapture log;
    RegisterComponentTypes();
    Resources resources(DASHWELL_TEST_FIXTURES_DIR "/levels");
    const LevelValidation result = ValidateLevelScene(resources, c.scene);
    std::vector<const LevelProblem*> unpaid;
    for (const LevelProblem& p : result.problems)
      if (p.problem.find("check-out") != std::string::npos) unpaid.push_back(&p);
    ASSERT_EQ(unpaid.size(), 1u) << Lines(result.problems);
    EXPECT_EQ(unpaid[0]->segment, c.segment);
    EXPECT_NE(unpaid[0]->problem.find(c.problem), std::string::npos) << unpaid[0]->problem;
  }
}

}  // namespace
}  // namespace dw::test
