// The autopilot on the wrestling fair's bull: mounted, it knows the ride protects the rider from everything it
// meets before the ring's gate, so it runs the bull straight through the ring's hazards; what stands beyond the
// gate (where the rider is on foot again) and what kills even a protected rider are still in its way.
#include <algorithm>

#include "AutopilotWorld.hpp"
#include "characters/wrestling/LutteController.hpp"
#include "objects/DWKillsPlayerOnTouch.hpp"

namespace dw::test {
namespace {

class AutopilotRideTest : public ::testing::Test, protected AutopilotWorld {
 protected:
  LutteController& Wrestler() { return *dynamic_cast<LutteController*>(Character()); }
  /// Whether the autopilot's last look holds an obstacle over course x `x` (world x now).
  bool Sees(float x) const {
    const float at = course->transform().position().x + x + pilot->view().scrolled();
    return std::any_of(pilot->view().obstacles().begin(), pilot->view().obstacles().end(),
                       [&](const autopilot::Obstacle& o) { return o.left <= at && at <= o.right; });
  }
};

TEST_F(AutopilotRideTest, OnTheBullItRunsThroughTheRingAndStillMindsWhatIsBeyondItsGate) {
  Ground(-20.0f, 140.0f);
  Place("Lutte/TaurusStart", 4.0f, 0.0f);
  Place("Hazard", 10.0f, 0.0f);
  Place("Hazard", 13.0f, 0.0f);
  Place("Hazard", 17.0f, 0.0f).GetComponent<DWKillsPlayerOnTouch>()->killEvenIfInvulnerable = true;
  Place("Lutte/TaurusEnd", 24.0f, 0.0f);
  Place("Hazard", 29.0f, 0.0f);
  Place("Hazard", 52.0f, 0.0f);
  Start(8.0f, true, "prefabs/characters/Wrestler");
  ASSERT_NE(pilot, nullptr);

  RunFor(7.0f);
  ASSERT_TRUE(Wrestler().isOnTaurus);
  ASSERT_TRUE(Wrestler().ProtectedByTheRide());
  EXPECT_FALSE(Sees(10.0f)) << "the bull throws the ring's hazards off";
  EXPECT_FALSE(Sees(13.0f));
  EXPECT_TRUE(Sees(17.0f)) << "a hazard that kills through any protection";
  const int jumpsInTheRing = pilot->jumpsStarted();
  RunFor(6.0f);
  ASSERT_TRUE(Wrestler().isOnTaurus);
  EXPECT_TRUE(Sees(29.0f)) << "beyond the gate the ride's protection is not counted on";
  EXPECT_EQ(jumpsInTheRing, 0) << "no jump for what the bull throws off";

  RunFor(60.0f);
  EXPECT_TRUE(Alive());
  EXPECT_FALSE(Wrestler().isOnTaurus);
  EXPECT_GE(pilot->jumpsStarted(), 2) << "a jump over the forced hazard and one over the last, on foot";
}

}  // namespace
}  // namespace dw::test
