// The validator's rule for the sliding character, on the House's own stairs segment: the shipped one passes; a
// floor that lost its "Floor" tag, or a flight steeper than the slide follows, is named.
#include <gtest/gtest.h>

#include <functional>

#include "ComponentTypes.hpp"
#include "generation/SlideGround.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

struct SlideGroundCase {
  const char* name;
  std::function<void(GameObject&)> change;
  const char* problem;  // a part of the one problem expected; nullptr: none
};

GameObject* Child(GameObject& root, const std::string& name) {
  for (Transform* child : root.transform().children())
    if (child->gameObject().name == name) return &child->gameObject();
  return nullptr;
}

TEST(SlideGround, FloorsAndStairsPassAndUntaggedGroundOrASteepFlightIsNamed) {
  TestWorld world;
  RegisterComponentTypes();
  Resources resources(DASHWELL_TEST_DATA_DIR);
  const SlideGroundCase cases[] = {
      {"as shipped", [](GameObject&) {}, nullptr},
      {"a floor without its tag", [](GameObject& s) { Child(s, "Ground_1")->tag = "Untagged"; }, "Ground_1 is tagged"},
      {"a flight of 60 degrees",
       [](GameObject& s) {
         Child(s, "Stair_0")->GetComponent<EdgeCollider2D>()->SetPoints({{0.0f, 0.0f}, {1.0f, -1.7320508f}});
       },
       "falls 60 degrees"},
  };
  for (const SlideGroundCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* segment = Instantiate(Resources::Load<Prefab>("House_Gentle_Stairs"));
    ASSERT_NE(segment, nullptr);
    ASSERT_NE(Child(*segment, "Ground_1"), nullptr);
    ASSERT_NE(Child(*segment, "Stair_0"), nullptr);
    c.change(*segment);
    const std::vector<std::string> problems = SlideGroundProblems(*segment);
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
