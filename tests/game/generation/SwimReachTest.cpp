// What the level validator finds a swimmer cannot get through: a dive longer than its breath (unless air
// bubbles on the way give some back), and water closed from the bed to above its leap.
#include <gtest/gtest.h>

#include "characters/AirBubble.hpp"
#include "generation/SwimReach.hpp"
#include "objects/DWKillsPlayerOnTouch.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/LayerTable.hpp"
#include "support/LevelTestWorld.hpp"

namespace dw::test {
namespace {

class SwimReachTest : public ::testing::Test {
 protected:
  /// A stretch of lake 40 long: its bed's top at -5.
  GameObject& Segment() {
    GameObject& segment = w.scene().CreateObject("Segment");
    GameObject& bed = w.scene().CreateObject("Bed", &segment.transform());
    bed.SetLayer(PhysicsLayers::LayerIndex("Ground"));
    bed.transform().SetLocalPosition({20.0f, -5.75f, 0.0f});
    bed.AddComponent<BoxCollider2D>().SetSize({40.0f, 1.5f});
    return segment;
  }
  /// A hazard whose touch box spans x0..x1 and y0..y1.
  void Hazard(GameObject& segment, float x0, float x1, float y0, float y1) {
    GameObject& hazard = w.scene().CreateObject("Hazard", &segment.transform());
    hazard.transform().SetLocalPosition({(x0 + x1) / 2, (y0 + y1) / 2, 0.0f});
    GameObject& touch = w.scene().CreateObject("Touch", &hazard.transform());
    auto& box = touch.AddComponent<BoxCollider2D>();
    box.SetSize({x1 - x0, y1 - y0});
    box.SetIsTrigger(true);
    hazard.AddComponent<DWKillsPlayerOnTouch>().triggerCollider = Ref<BoxCollider2D>(box);
  }
  /// Boats 3.3 long whose hulls reach 0.7 under the water line, from x on, back to back.
  void Boats(GameObject& segment, float x, int count) {
    for (int i = 0; i < count; ++i) Hazard(segment, x + 3.3f * i, x + 3.3f * (i + 1), -0.7f, 1.2f);
  }
  void AirBubbleAt(GameObject& segment, float x) {
    GameObject& bubble = w.scene().CreateObject("Air", &segment.transform());
    bubble.transform().SetLocalPosition({x, -3.0f, 0.0f});
    bubble.AddComponent<AirBubble>().breathingBonus = 500.0f;
  }

  LevelTestWorld w;
  SwimReach swimmer;  // 4 s of breath, 250 a second; floating at 0 in a band of 0.5
};

TEST_F(SwimReachTest, ADiveLongerThanTheBreathIsNamedUnlessAirBubblesHelp) {
  struct Case {
    const char* name;
    int boats;
    int airBubbles;
    bool problem;
  };
  // At speed 6: 2 boats are 6.6 units under water (1.7 s with the way down and up), 6 boats 19.8 (4.1 s).
  const Case cases[] = {{"two boats", 2, 0, false}, {"six boats", 6, 0, true}, {"six boats, one bubble", 6, 1, false}};
  for (const Case& c : cases) {
    GameObject& segment = Segment();
    Boats(segment, 5.0f, c.boats);
    for (int i = 0; i < c.airBubbles; ++i) AirBubbleAt(segment, 15.0f);
    const std::vector<std::string> problems = SwimProblems(segment, swimmer, 6.0f);
    EXPECT_EQ(!problems.empty(), c.problem) << c.name;
    if (c.problem && !problems.empty()) {
      EXPECT_NE(problems[0].find("longer than the swimmer's breath"), std::string::npos) << problems[0];
    }
    // At a higher speed the same boats are passed in time.
    EXPECT_TRUE(SwimProblems(segment, swimmer, 12.0f).empty()) << c.name;
    w.scene().Destroy(segment);
    w.world.Step();
  }
}

TEST_F(SwimReachTest, WaterClosedFromTheBedToAboveTheLeapCannotBePassed) {
  GameObject& segment = Segment();
  // A rock whose top leaves the swimmer room above it, then a boat over a rock that leaves none.
  Hazard(segment, 5.0f, 6.5f, -5.0f, -3.2f);
  Hazard(segment, 20.0f, 21.5f, -5.0f, -1.0f);
  Hazard(segment, 19.0f, 23.0f, -1.2f, 5.0f);
  const std::vector<std::string> problems = SwimProblems(segment, swimmer, 6.0f);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("closed from the bed"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("from x 20"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace dw::test
