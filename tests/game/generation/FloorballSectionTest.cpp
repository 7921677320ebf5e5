// The validator's floorball rule, on the sports hall's own floorball segment: the shipped one passes; a player
// that would stop a dash, or a broken court, is named — a floorball runner cannot jump over either.
#include <gtest/gtest.h>

#include <functional>

#include "ComponentTypes.hpp"
#include "generation/FloorballSection.hpp"
#include "objects/sports/Opponent.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

struct FloorballCase {
  const char* name;
  std::function<void(GameObject&)> change;
  const char* problem;  // a part of the one problem expected; nullptr: none
};

TEST(FloorballSection, ACourtToDashAlongPassesAndAPlayerOrAGapInTheWayIsNamed) {
  TestWorld world;
  RegisterComponentTypes();
  Resources resources(DASHWELL_TEST_DATA_DIR);
  const FloorballCase cases[] = {
      {"as shipped", [](GameObject&) {}, nullptr},
      {"a player that stops a dash",
       [](GameObject& s) { s.GetComponentsInChildren<Opponent>(true).front()->skipWithDash = false; }, "stops a dash"},
      {"the court cut in two",
       [](GameObject& s) {
         // The segment's one floor run, shortened to end before its players.
         for (BoxCollider2D* box : s.GetComponentsInChildren<BoxCollider2D>(true))
           if (box->gameObject().name == "Ground_0") {
             box->SetSize({6.0f, box->size().y});
             box->SetOffset({3.0f, box->offset().y});
           }
       },
       "court is broken"},
  };
  for (const FloorballCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* segment = Instantiate(Resources::Load<Prefab>("IndoorSports_Hard_Floorball"));
    ASSERT_NE(segment, nullptr);
    c.change(*segment);
    const std::vector<std::string> problems = FloorballSectionProblems(*segment, SegmentFloor(*segment));
    if (!c.problem) {
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
    Destroy(*segment);
  }
}

}  // namespace
}  // namespace dw::test
