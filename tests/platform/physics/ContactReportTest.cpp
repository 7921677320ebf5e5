// Trigger and collision reports: when they come, to whom, and that begins and ends stay paired.
#include "PhysicsTest.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Reports land in journal as "Receiver.Event(Other)", one list shared by the logs of a test's
// objects. Tests clear it between phases so that an expectation sees only what came since.
class ContactReportTest : public PhysicsTest {};

TEST_F(ContactReportTest, TriggerBeginsOnceWhileOverlappingAndEndsWhenTheObjectsPart) {
  GameObject& coin = Box("Coin", {3, 0, 0}, {1, 1}, true);
  GameObject& runner = Mover("Runner", {0, 0, 0}, {10, 0, 0});
  Log(coin);
  ContactLog& runnerLog = Log(runner);

  Steps(20);  // 2 units in: overlapping since the runner's front reached the coin
  EXPECT_THAT(journal, UnorderedElementsAre("Coin.TriggerEnter(Runner)", "Runner.TriggerEnter(Coin)"));
  // Stays are counted in the ContactLog but not written to the journal, which is why the list
  // above holds the two begins alone after 20 steps.
  EXPECT_GT(runnerLog.stays, 0);

  journal.clear();
  Steps(30);  // well past the coin
  EXPECT_THAT(journal, UnorderedElementsAre("Coin.TriggerExit(Runner)", "Runner.TriggerExit(Coin)"));
  journal.clear();
  // More steps apart must add nothing, so an end is reported once and not again for as long as the
  // objects are separate.
  Steps(10);
  EXPECT_THAT(journal, IsEmpty());
}

// The magnet has a collider but no body of its own, so it belongs to the runner's body, and a
// touch is reported to both objects. The coin still hears of it once, under the name of the object
// that holds the collider, not of the one that holds the body.
TEST_F(ContactReportTest, TheBodysObjectHearsWhatItsChildCollidersTouch) {
  GameObject& runner = Make("Runner", {0, 0, 0});
  auto& body = runner.AddComponent<Rigidbody2D>();
  // Without this the runner would fall and take the magnet away from the coin's height.
  body.SetGravityScale(0.0f);
  GameObject& magnet = Make("Magnet", {3, 0, 0}, &runner.transform());
  magnet.AddComponent<CircleCollider2D>().SetIsTrigger(true);
  GameObject& coin = Box("Coin", {3.5f, 0, 0}, {0.5f, 0.5f});
  Log(runner);
  Log(magnet);
  Log(coin);

  Steps(2);
  EXPECT_THAT(journal, UnorderedElementsAre("Coin.TriggerEnter(Magnet)", "Magnet.TriggerEnter(Coin)",
                                            "Runner.TriggerEnter(Coin)"));
  EXPECT_EQ(magnet.GetComponent<CircleCollider2D>()->attachedRigidbody(), &body);
}

enum class Leave { DisableCollider, DeactivateObject, DestroyObject };

// Runs the same overlap once for each way of leaving. The runner has no velocity and stays inside
// the hazard throughout, so an end can only come from the hazard's leaving and not from the two
// moving apart.
class ContactEndTest : public ContactReportTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(ContactEndTest, AColliderLeavingWhileTouchingEndsItsContactsAtOnce) {
  GameObject& hazard = Box("Hazard", {0, 0, 0}, {2, 2}, true);
  GameObject& runner = Mover("Runner", {0.5f, 0, 0}, {0, 0, 0});
  Log(hazard);
  Log(runner);
  Steps(2);
  ASSERT_THAT(journal, UnorderedElementsAre("Hazard.TriggerEnter(Runner)", "Runner.TriggerEnter(Hazard)"));
  journal.clear();

  // No step runs between the change and the expectations, so the ends have to be delivered inside
  // the call itself. Who hears them differs: a disabled collider leaves its object listening,
  // while a deactivated or destroyed object gets nothing and only the runner is told.
  switch (GetParam()) {
    case Leave::DisableCollider:
      hazard.GetComponent<BoxCollider2D>()->SetEnabled(false);
      // The hazard's object is still there and hears its own end too.
      EXPECT_THAT(journal, UnorderedElementsAre("Hazard.TriggerExit(Runner)", "Runner.TriggerExit(Hazard)"));
      break;
    case Leave::DeactivateObject:
      hazard.SetActive(false);
      EXPECT_THAT(journal, ElementsAre("Runner.TriggerExit(Hazard)"));
      break;
    case Leave::DestroyObject:
      Destroy(hazard);
      EXPECT_THAT(journal, IsEmpty());  // not before the end of the frame...
      // Destroy only marks the object, and the end of the frame is run by hand here, because that
      // is where the collider leaves and the runner gets its end.
      world.engine().scene().RunDestruction(world.clock().time);
      EXPECT_THAT(journal, ElementsAre("Runner.TriggerExit(Hazard)"));  // ...and then only to the survivor
      break;
  }
  journal.clear();
  // The steps that follow must not report the same end a second time.
  Steps(5);
  EXPECT_THAT(journal, IsEmpty());
}

// The lambda turns the parameter into the last part of the test's name. GoogleTest wants these
// names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, ContactEndTest,
                         ::testing::Values(Leave::DisableCollider, Leave::DeactivateObject, Leave::DestroyObject),
                         [](const ::testing::TestParamInfo<Leave>& param) {
                           switch (param.param) {
                             case Leave::DisableCollider: return "DisableCollider";
                             case Leave::DeactivateObject: return "DeactivateObject";
                             case Leave::DestroyObject: return "DestroyObject";
                           }
                           return "Unknown";
                         });

TEST_F(ContactReportTest, AnObjectBeingDestroyedGetsNoNewReports) {
  GameObject& coin = Box("Coin", {2, 0, 0}, {1, 1}, true);
  GameObject& runner = Mover("Runner", {0, 0, 0}, {0, 0, 0});
  Log(coin);
  Log(runner);
  Destroy(coin);  // takes effect at the end of the frame; the coin is still in this frame's step
  // Puts the runner at 1.8, inside the coin's span of 1.5 to 2.5, only after Destroy. The overlap
  // is therefore new in this step, and neither side may hear of it.
  runner.transform().SetPosition({1.8f, 0, 0});
  Steps(1);
  EXPECT_THAT(journal, IsEmpty());
}

// The test does not fix which side hears first. If it is the coin, its hook disables the runner's
// collider before the runner got its begin; the coin then gets the end that matches its own begin,
// and the runner gets neither.
TEST_F(ContactReportTest, ASideThatGotNoBeginGetsNoEnd) {
  // Whoever hears the begin first switches the other's collider off, in the middle of the delivery.
  GameObject& coin = Box("Coin", {0, 0, 0}, {1, 1}, true);
  GameObject& runner = Mover("Runner", {0, 0, 0}, {0, 0, 0});
  Log(coin).onTriggerEnter = [](Collider2D& other) { other.SetEnabled(false); };
  Log(runner).onTriggerEnter = [](Collider2D& other) { other.SetEnabled(false); };
  Steps(3);
  ASSERT_EQ(journal.size(), 2u) << ::testing::PrintToString(journal);
  // The part before the dot names the receiver, "Coin" in "Coin.TriggerEnter(Runner)". Both
  // entries must come from that same object.
  const std::string receiver = journal[0].substr(0, journal[0].find('.'));
  EXPECT_EQ(journal[0], receiver + (receiver == "Coin" ? ".TriggerEnter(Runner)" : ".TriggerEnter(Coin)"));
  EXPECT_EQ(journal[1], receiver + (receiver == "Coin" ? ".TriggerExit(Runner)" : ".TriggerExit(Coin)"));
}

TEST_F(ContactReportTest, EnabledAgainTheSameOverlapBeginsAgain) {
  GameObject& door = Box("Door", {0, 0, 0}, {2, 2}, true);
  GameObject& runner = Mover("Runner", {0, 0, 0}, {0, 0, 0});
  Log(runner);
  Steps(1);
  door.GetComponent<BoxCollider2D>()->SetEnabled(false);
  Steps(1);
  door.GetComponent<BoxCollider2D>()->SetEnabled(true);
  Steps(1);
  // Neither object moves, so the second begin comes from enabling the collider alone. Only the
  // runner has a log, and the order of its entries matters.
  EXPECT_THAT(journal,
              ElementsAre("Runner.TriggerEnter(Door)", "Runner.TriggerExit(Door)", "Runner.TriggerEnter(Door)"));
}

TEST_F(ContactReportTest, AStaticColliderMovedByItsTransformTouchesARestingBody) {
  // A level segment scrolls left under a runner that stays in its column.
  GameObject& segment = Make("Segment", {10, 0, 0});
  GameObject& coin = Make("Coin", {0, 1, 0}, &segment.transform());
  coin.AddComponent<CircleCollider2D>().SetIsTrigger(true);
  Box("Floor", {0, 0, 0}, {30, 1}).transform().SetParent(&segment.transform(), true);
  GameObject& runner = Box("Runner", {0, 1.1f, 0}, {1, 1}, false, true);
  Log(runner);
  Steps(60);  // settle on the floor, long enough for a body that could sleep to fall asleep
  journal.clear();

  // At most 50 moves of 0.25 carry the coin 12.5 units left, from x = 10 past the runner at 0. The
  // floor moves along, and its width of 30 keeps it under the runner all that way. The loop stops
  // at the first report, which must be the coin's: sliding the floor may not end or restart the
  // contact with it.
  for (int i = 0; i < 50 && journal.empty(); ++i) {
    segment.transform().Translate({-0.25f, 0, 0});
    Steps(1);
  }
  EXPECT_THAT(journal, ElementsAre("Runner.TriggerEnter(Coin)"));
}

TEST_F(ContactReportTest, CollisionsReportWhereAndHowHardTheyHit) {
  GameObject& ground = Box("Ground", {0, 0, 0}, {10, 1});
  GameObject& crate = Box("Crate", {0, 3, 0}, {1, 1}, false, true);
  ContactLog& groundLog = Log(ground);
  ContactLog& crateLog = Log(crate);

  Steps(60);
  ASSERT_THAT(journal, UnorderedElementsAre("Crate.CollisionEnter(Ground)", "Ground.CollisionEnter(Crate)"));
  // A report is told from its receiver's side: collider, rigidbody and gameObject belong to the
  // other object, and the names with "other" to the receiver. The ground has no body, hence the
  // null rigidbody.
  const CollisionInfo& fromCrate = crateLog.lastEnter;
  EXPECT_EQ(fromCrate.collider, ground.GetComponent<BoxCollider2D>());
  EXPECT_EQ(fromCrate.otherCollider, crate.GetComponent<BoxCollider2D>());
  EXPECT_EQ(fromCrate.rigidbody, nullptr);
  EXPECT_EQ(fromCrate.otherRigidbody, crate.GetComponent<Rigidbody2D>());
  EXPECT_EQ(fromCrate.gameObject, &ground);
  ASSERT_GE(fromCrate.contactCount, 1);
  EXPECT_NEAR(fromCrate.GetContact(0).normal.x, 0.0f, 1e-4f);
  EXPECT_NEAR(fromCrate.GetContact(0).normal.y, 1.0f, 1e-4f);  // from the ground up towards the crate
  EXPECT_NEAR(fromCrate.GetContact(0).point.y, 0.5f, 0.05f);
  // Fallen 2 units under gravity: the ground comes at it at about sqrt(2 g h).
  EXPECT_NEAR(fromCrate.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 2.0f), 0.6f);
  // The ground gets the same hit mirrored, with the normal and the relative velocity reversed. The
  // crate sees about +6.26 upwards, so the ground sees about -6.26.
  EXPECT_NEAR(groundLog.lastEnter.GetContact(0).normal.y, -1.0f, 1e-4f);
  EXPECT_NEAR(groundLog.lastEnter.relativeVelocity.y, -fromCrate.relativeVelocity.y, 1e-4f);

  journal.clear();
  // At 8 units per second upwards the crate is back after 2 * 8 / 9.81, about 1.6 seconds. The
  // steps must end before that, or a second begin would join the journal.
  crate.GetComponent<Rigidbody2D>()->SetVelocity({0, 8, 0});
  Steps(10);
  EXPECT_THAT(journal, UnorderedElementsAre("Crate.CollisionExit(Ground)", "Ground.CollisionExit(Crate)"));
}

TEST_F(ContactReportTest, ResizingWhileTouchingKeepsTheContactAndSwitchingToTriggerChangesItsKind) {
  GameObject& ground = Box("Ground", {0, 0, 0}, {10, 1});
  GameObject& runner = Box("Runner", {0, 1.5f, 0}, {1, 1}, false, true);
  Log(runner);
  Steps(60);
  ASSERT_THAT(journal, ElementsAre("Runner.CollisionEnter(Ground)"));
  journal.clear();

  // The new box spans -0.5 to 0.7 around the runner instead of -0.5 to 0.5, and its bottom edge
  // stays where it was. The contact therefore goes on, and replacing the shape must not show up as
  // an end and a new begin.
  runner.GetComponent<BoxCollider2D>()->SetSize({1.2f, 1.0f});
  runner.GetComponent<BoxCollider2D>()->SetOffset({0.1f, 0.0f});
  Steps(5);
  EXPECT_THAT(journal, IsEmpty());

  ground.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  Steps(1);
  // One step closes the collision and opens the trigger contact, so begins and ends stay paired
  // within each kind. The order of the two is left open.
  EXPECT_THAT(journal, UnorderedElementsAre("Runner.TriggerEnter(Ground)", "Runner.CollisionExit(Ground)"));
}

TEST_F(ContactReportTest, AKinematicTriggerFindsStaticColliders) {
  // A carried prop (kinematic) reaching the ground.
  Box("Ground", {0, 0, 0}, {10, 1});
  GameObject& bubble = Make("Bubble", {0, 3, 0});
  bubble.AddComponent<Rigidbody2D>().SetBodyType(BodyKind::Kinematic);
  bubble.AddComponent<CircleCollider2D>().SetIsTrigger(true);
  Log(bubble);
  Steps(2);
  EXPECT_THAT(journal, IsEmpty());
  // Ten moves of 0.2 bring the centre from y = 3 to y = 1, half a unit above the ground's top.
  // Neither side is dynamic here, and the overlap has to be found all the same.
  for (int i = 0; i < 10; ++i) {
    bubble.transform().Translate({0, -0.2f, 0});
    Steps(1);
  }
  EXPECT_THAT(journal, ElementsAre("Bubble.TriggerEnter(Ground)"));
  journal.clear();
  bubble.transform().SetPosition({0, 5, 0});
  Steps(1);
  EXPECT_THAT(journal, ElementsAre("Bubble.TriggerExit(Ground)"));
}

TEST_F(ContactReportTest, LayersThatDoNotCollideNeitherTouchNorReport) {
  const int thrown = PhysicsLayers::LayerIndex("Thrown");
  const int ground = PhysicsLayers::LayerIndex("Ground");
  // LayerIndex gives -1 for a name it does not know, which would make the cases below meaningless.
  ASSERT_GE(thrown, 0);
  ASSERT_GE(ground, 0);
  struct Case {
    int floorLayer;
    int crateLayer;
    bool lands;
  };
  const Case cases[] = {
      {0, 0, true}, {0, thrown, false}, {ground, thrown, true}, {0, PhysicsLayers::LayerIndex("Debris"), false}};
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "floor " << c.floorLayer << ", crate " << c.crateLayer);
    GameObject& floor = Box("Floor", {x, 0, 0}, {2, 1});
    floor.SetLayer(c.floorLayer);
    GameObject& crate = Box("Crate", {x, 1.5f, 0}, {1, 1}, false, true);
    crate.SetLayer(c.crateLayer);
    // The trigger lies in the same place and on the same layer as the floor, so a filtered pair
    // must stay silent for triggers as well as for collisions.
    Box("Sensor", {x, 0, 0}, {2, 1}, true).SetLayer(c.floorLayer);
    Log(crate);
    journal.clear();
    Steps(40);
    EXPECT_EQ(crate.transform().position().y > 0.9f, c.lands);
    EXPECT_EQ(!journal.empty(), c.lands) << ::testing::PrintToString(journal);
    // Objects of earlier cases stay in the world, so each case gets its own column.
    x += 10.0f;
  }
}

TEST_F(ContactReportTest, ALayerChangedAtRunTimeFiltersFromTheNextStep) {
  Box("Floor", {0, 0, 0}, {4, 1});
  GameObject& crate = Box("Crate", {0, 1.5f, 0}, {1, 1}, false, true);
  Steps(40);
  ASSERT_GT(crate.transform().position().y, 0.9f);
  // The crate is already resting on the floor, so the new layer has to break an existing contact
  // and not just prevent new ones.
  crate.SetLayer(PhysicsLayers::LayerIndex("Thrown"));
  Steps(40);
  EXPECT_LT(crate.transform().position().y, -1.0f);  // fell through the floor
}

TEST_F(ContactReportTest, AHookThatThrowsIsLoggedAndTheOthersStillHear) {
  LogCapture logs;
  GameObject& coin = Box("Coin", {0, 0, 0}, {1, 1}, true);
  GameObject& runner = Mover("Runner", {0, 0, 0}, {0, 0, 0});
  ContactLog& faulty = Log(runner);
  faulty.onTriggerEnter = [](Collider2D&) { throw std::runtime_error("boom"); };
  // A second log on the same object shows that the exception stops only the hook that threw. The
  // faulty log has its entry too, since it writes to the journal before calling its hook.
  Log(runner);
  Log(coin);
  Steps(1);
  EXPECT_THAT(journal, UnorderedElementsAre("Runner.TriggerEnter(Coin)", "Runner.TriggerEnter(Coin)",
                                            "Coin.TriggerEnter(Runner)"));
  EXPECT_TRUE(logs.Contains("OnTriggerBegin: boom"));
}

}  // namespace
}  // namespace dw::test
