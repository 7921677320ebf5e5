// Delayed calls by name.
#include <gtest/gtest.h>

#include "platform/engine/Behaviour.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

// Makes "Ring" callable by name and records the game time of each call, so tests can check when it
// came as well as how often.
class Bell final : public Behaviour {
 public:
  DASHWELL_COMPONENT(Bell)
  std::vector<double> rings;

 protected:
  void DeclareMessages() override {
    DefineMessage("Ring", [this] { rings.push_back(Time::GameTime()); });
  }
};

struct InvokeFixture : ::testing::Test {
  // Frames of 0.1 s keep the expected call times easy to count.
  TestWorld world{0.1};
  GameObject& object = world.scene().CreateObject("Bell");
  Bell& bell = object.AddComponent<Bell>();
};

TEST_F(InvokeFixture, CallsOnTheFirstFrameAtOrPastTheDelay) {
  bell.Invoke("Ring", 0.25f);
  EXPECT_TRUE(bell.IsInvoking("Ring"));
  // Two frames reach 0.2 s, short of the 0.25 s delay. The third reaches 0.3 s, and that frame
  // time is what gets recorded.
  world.Step(2);
  EXPECT_TRUE(bell.rings.empty());
  world.Step(1);
  ASSERT_EQ(bell.rings.size(), 1u);
  EXPECT_NEAR(bell.rings[0], 0.3, 1e-6);
  EXPECT_FALSE(bell.IsInvoking("Ring"));
}

TEST_F(InvokeFixture, CancelStopsAPendingCallAndRepeatKeepsCalling) {
  bell.Invoke("Ring", 0.1f);
  bell.CancelInvoke("Ring");
  world.Step(3);
  EXPECT_TRUE(bell.rings.empty());

  bell.Invoke("Ring", 0.1f, 0.2f);
  // Calls fall 0.1, 0.3 and 0.5 s after the Invoke, so three fit into these 0.6 s.
  world.Step(6);
  EXPECT_EQ(bell.rings.size(), 3u);
  bell.CancelInvoke();
  world.Step(6);
  EXPECT_EQ(bell.rings.size(), 3u);
}

TEST_F(InvokeFixture, StandsStillWhileTimeIsStoppedAndDiesWithItsObject) {
  world.clock().timeScale = 0.0f;
  bell.Invoke("Ring", 0.1f);
  world.Step(5);
  EXPECT_TRUE(bell.rings.empty());
  world.clock().timeScale = 1.0f;
  // The call is still pending when its object is destroyed; the steps that follow run past its
  // delay with the bell gone.
  world.scene().Destroy(object);
  world.Step(3);
  EXPECT_EQ(world.scene().objectCount(), 0u);
}

TEST_F(InvokeFixture, AnUnknownNameIsLogged) {
  LogCapture log;
  bell.Invoke("Knock", 0.0f);
  world.Step(2);
  EXPECT_EQ(log.Count("no method named Knock"), 1);
}

}  // namespace
}  // namespace dw::test
