// The frame order and lifecycle hooks as game code relies on them.
#include <gtest/gtest.h>

#include "Probe.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

using Journal = std::vector<std::string>;

// Drops the lines that have the hook name right after a dot, so "Update" would leave
// "A.FixedUpdate" in place. The tests use it on FixedUpdate, whose count per frame depends on the
// frame length.
Journal Without(const Journal& all, const std::string& hook) {
  Journal out;
  for (const auto& line : all)
    if (line.find("." + hook) == std::string::npos) out.push_back(line);
  return out;
}

// Keeps the lines that begin with the prefix, as rfind from position 0 can match only there. The
// prefix may stop inside a hook name: "C.OnD" keeps both OnDisable and OnDestroy.
Journal Only(const Journal& all, const std::string& prefix) {
  Journal out;
  for (const auto& line : all)
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

TEST(Lifecycle, FirstFrameRunsStartBeforeFixedUpdateUpdateAndLateUpdate) {
  Journal journal;
  TestWorld world(0.02);  // one physics step per frame
  world.scene().CreateObject("A").AddComponent<Probe>(&journal);
  // On an active object Awake and OnEnable run within AddComponent, while Start waits for the next
  // frame.
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));
  world.Step();
  EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
  Journal journal;
  TestWorld world;
  // The spawner gets no journal, so only B's hooks are noted. Its update looks for B first and
  // therefore makes it just once.
  Probe& spawner = world.scene().CreateObject("Spawner").AddComponent<Probe>();
  spawner.onUpdate = [&](Probe&) {
    if (!world.scene().Find("B")) world.scene().CreateObject("B").AddComponent<Probe>(&journal);
  };
  world.Step();
  EXPECT_EQ(journal, (Journal{"B.Awake", "B.OnEnable"}));  // no Update in the frame it was made
  world.Step();
  const Journal b = Without(Only(journal, "B."), "FixedUpdate");
  // Awake and OnEnable fill the first two places, so Start is at index 2 and the first Update at
  // index 3.
  ASSERT_GE(b.size(), 4u);
  EXPECT_EQ(b[2], "B.Start");
  EXPECT_EQ(b[3], "B.Update");
}

TEST(Lifecycle, DisableEnableAndDestroyRunTheirHooksOnce) {
  Journal journal;
  TestWorld world;
  GameObject& a = world.scene().CreateObject("A");
  Probe& probe = a.AddComponent<Probe>(&journal);
  world.Step();
  journal.clear();

  a.SetActive(false);
  // This frame runs while the object is inactive and must add nothing to the journal.
  world.Step();
  a.SetActive(true);
  world.Step();
  EXPECT_EQ(Without(journal, "FixedUpdate"), (Journal{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}))
      << "Start runs only once";

  journal.clear();
  const Ref<Probe> handle(&probe);
  world.scene().Destroy(a);
  EXPECT_TRUE(handle) << "the object lives until the end of the frame";
  world.Step();
  // The doomed object still gets its whole last frame; OnDisable and OnDestroy follow after
  // LateUpdate.
  EXPECT_EQ(Without(journal, "FixedUpdate"), (Journal{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_EQ(world.scene().Find("A"), nullptr);
}

TEST(Lifecycle, InactiveObjectsSleepUntilActivatedAndDisabledComponentsStillWake) {
  Journal journal;
  TestWorld world;
  GameObject& parent = world.scene().CreateObject("P");
  parent.SetActive(false);
  GameObject& child = world.scene().CreateObject("C", &parent.transform());
  child.AddComponent<Probe>(&journal);
  GameObject& other = world.scene().CreateDormantObject("D");
  // Disabled before it is woken, the component gets Awake but no OnEnable. C stays silent because
  // its parent is inactive, though its own flag was never switched off.
  other.AddComponent<Probe>(&journal).SetEnabled(false);
  world.scene().Wake(other);
  EXPECT_EQ(journal, (Journal{"D.Awake"}));

  world.Step();
  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"D.Awake", "C.Awake", "C.OnEnable"}));
}

TEST(Lifecycle, DestroyingAParentTearsDownItsChildrenAndDelayedDestroyWaitsGameTime) {
  Journal journal;
  TestWorld world;
  GameObject& parent = world.scene().CreateObject("P");
  world.scene().CreateObject("C", &parent.transform()).AddComponent<Probe>(&journal);
  // After 0.45 s the child must still be there; after 0.55 s in all, the 0.5 s delay has passed
  // and parent and child are both gone.
  world.scene().Destroy(parent, 0.5f);
  world.StepSeconds(0.45);
  EXPECT_NE(world.scene().Find("P/C"), nullptr);
  world.StepSeconds(0.1);
  EXPECT_EQ(world.scene().Find("C"), nullptr);
  EXPECT_EQ(world.scene().objectCount(), 0u);
  EXPECT_EQ(Only(journal, "C.OnD"), (Journal{"C.OnDisable", "C.OnDestroy"}));
}

class Thrower final : public Behaviour {
 public:
  DASHWELL_COMPONENT(Thrower)
  void Update() override { throw std::runtime_error("boom"); }
};

TEST(Lifecycle, AnExceptionInOneUpdateIsLoggedAndTheNextBehaviourStillUpdates) {
  Journal journal;
  TestWorld world;
  LogCapture log;
  world.scene().CreateObject("Faulty").AddComponent<Thrower>();
  world.scene().CreateObject("Next").AddComponent<Probe>(&journal);
  world.Step(2);
  EXPECT_EQ(Only(journal, "Next.Update").size(), 2u);
  // Two frames give two log lines: a behaviour that throws is not switched off and is called again
  // in the next frame.
  EXPECT_EQ(log.Count("Faulty.Thrower.Update: boom"), 2);
}

TEST(Lifecycle, PhysicsStepsFollowGameTimeAndStopAtTimeScaleZero) {
  Journal journal;
  TestWorld world(1.0 / 60.0);
  world.scene().CreateObject("A").AddComponent<Probe>(&journal);
  world.Step(60);
  // Sixty frames of 1/60 s make one second, which holds 50 physics steps of 0.02 s. Some frames
  // therefore run no step at all.
  EXPECT_EQ(Only(journal, "A.FixedUpdate").size(), 50u);
  journal.clear();
  world.clock().timeScale = 0.0f;
  world.Step(30);
  EXPECT_TRUE(Only(journal, "A.FixedUpdate").empty());
  EXPECT_EQ(Only(journal, "A.Update").size(), 30u);
}

TEST(Lifecycle, LongFramesAreCappedAsGameTime) {
  TestWorld world(0.5);
  world.Step();
  // Game time is cut to 0.1 s, which makes five steps of 0.02 s; the full 0.5 s would need 25.
  // Real time is reported uncut.
  EXPECT_FLOAT_EQ(world.clock().deltaTime, 0.1f);
  EXPECT_FLOAT_EQ(world.clock().realDeltaTime, 0.5f);
  EXPECT_EQ(world.clock().stepCount, 5);
}

}  // namespace
}  // namespace dw::test
