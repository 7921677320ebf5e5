// Bodies: forces and impulses, velocity with its depth, simulation on and off, gravity, poses kept for drawing.
#include "PhysicsTest.hpp"

namespace dw::test {
namespace {

using ::testing::IsEmpty;

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, ForceActsOverTheStepAndImpulseAtOnce) {
  struct Case {
    ForceKind mode;
    Vector2 push;
    // A force is spread over the step, so 100 * 0.02 / 2 = 1, while an impulse is divided by the
    // mass alone, so 4 / 2 = 2.
    Vector2 expected;  // velocity change, mass 2, step 0.02 s
  };
  const Case cases[] = {{ForceKind::Force, {100, 50}, {1.0f, 0.5f}}, {ForceKind::Impulse, {4, -2}, {2.0f, -1.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode == ForceKind::Force ? "force" : "impulse");
    // A large collider: the mass stays the one set, whatever the area.
    GameObject& crate = Box("Crate", {0, 0, 0}, {3, 3}, false, true);
    auto& body = *crate.GetComponent<Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetMass(2.0f);
    // The simulated body comes into being during a step, so one runs before the push. Without
    // gravity the crate is still at rest afterwards.
    Steps(1);
    body.AddForce(c.push, c.mode);
    if (c.mode == ForceKind::Impulse) {
      EXPECT_NEAR(body.velocity().x, c.expected.x, 1e-4f);  // before any step
    }
    Steps(1);
    EXPECT_NEAR(body.velocity().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(body.velocity().y, c.expected.y, 1e-4f);
    // The next case puts its crate in the same place, and two overlapping solid boxes would push
    // each other and spoil the measured velocity.
    crate.SetActive(false);
  }
}

TEST_F(RigidbodyTest, VelocityKeepsItsDepthComponent) {
  GameObject& runner = Mover("Runner", {0, 0, 5}, {3, 0, -2});
  auto& body = *runner.GetComponent<Rigidbody2D>();
  EXPECT_EQ(body.velocity(), Vector3(3, 0, -2));  // before the body exists
  // Fifty steps of 0.02 s make one second, so a speed of 3 covers 3 units in x. The z speed is
  // stored and read back, but moves nothing.
  Steps(50);
  EXPECT_NEAR(body.velocity().x, 3.0f, 1e-5f);
  EXPECT_EQ(body.velocity().z, -2.0f);
  EXPECT_NEAR(runner.transform().position().x, 3.0f, 1e-3f);
  EXPECT_EQ(runner.transform().position().z, 5.0f);  // depth is not simulated
  body.SetVelocity({0, 1, 7});
  EXPECT_EQ(body.velocity(), Vector3(0, 1, 7));
}

TEST_F(RigidbodyTest, ABodyOutOfTheSimulationNeitherMovesNorTouches) {
  GameObject& hazard = Box("Hazard", {0, 0, 0}, {2, 2}, true);
  GameObject& runner = Box("Runner", {0, 3, 0}, {1, 1}, false, true);
  auto& body = *runner.GetComponent<Rigidbody2D>();
  // Set before the first step, so the runner is out of the simulation from the start and gravity
  // has no chance to move it in the 60 steps.
  body.SetSimulated(false);
  Log(runner);
  Log(hazard);
  Steps(60);
  EXPECT_EQ(runner.transform().position(), Vector3(0, 3, 0));
  // Leaving the simulation takes the body's collider out of queries as well.
  EXPECT_FALSE(Physics2D::Raycast({-5, 3}, {1, 0}, 10.0f));
  runner.transform().SetPosition({0, 0, 0});  // right inside the hazard
  Steps(5);
  EXPECT_THAT(journal, IsEmpty());

  body.SetSimulated(true);
  Steps(1);
  // One begin from each side, since both objects carry a log. Ongoing contacts raise a counter in
  // ContactLog and add nothing to the journal.
  EXPECT_EQ(journal.size(), 2u);
  journal.clear();
  body.SetSimulated(false);  // back out while touching: the end follows after the next step
  Steps(1);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(RigidbodyTest, GravityIsTheWorldsAndScalesPerBody) {
  Physics2D::SetGravity({0, -20});
  EXPECT_EQ(Physics2D::gravity(), Vector2(0, -20));
  GameObject& heavy = Box("Heavy", {0, 0, 0}, {1, 1}, false, true);
  GameObject& light = Box("Light", {5, 0, 0}, {1, 1}, false, true);
  light.GetComponent<Rigidbody2D>()->SetGravityScale(0.5f);
  // With nothing below them to land on, speed is gravity times scale times time: -20 * 0.5 * 1 =
  // -10 for the light one.
  Steps(50);  // one second
  EXPECT_NEAR(heavy.GetComponent<Rigidbody2D>()->velocity().y, -20.0f, 1e-3f);
  EXPECT_NEAR(light.GetComponent<Rigidbody2D>()->velocity().y, -10.0f, 1e-3f);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformAndMovePositionSweeps) {
  GameObject& carrier = Make("Carrier", {0, 0, 0});
  GameObject& bike = Make("Bike", {1, 0, 0}, &carrier.transform());
  auto& body = bike.AddComponent<Rigidbody2D>();
  body.SetBodyType(BodyKind::Kinematic);
  bike.AddComponent<BoxCollider2D>();
  Steps(1);
  // Moves the parent, not the bike: the bike's local (1, 0) under a carrier at (4, 2) comes out at
  // (5, 2), and the body has to follow that world position.
  carrier.transform().SetPosition({4, 2, 0});
  Steps(1);
  EXPECT_EQ(body.position(), Vector2(5, 2));

  bike.transform().SetParent(nullptr, true);
  body.MovePosition({6, 2});
  Steps(1);
  EXPECT_NEAR(body.position().x, 6.0f, 1e-4f);
  EXPECT_NEAR(bike.transform().position().x, 6.0f, 1e-4f);
  // Covering one unit in a 0.02 s step means 50 units a second, which must not remain as the
  // body's velocity.
  EXPECT_EQ(body.velocity().x, 0.0f);  // the sweep's speed was for that one step
}

TEST_F(RigidbodyTest, DynamicBodiesKeepThePreviousPoseForDrawing) {
  GameObject& runner = Mover("Runner", {0, 0, 1}, {5, 0, 0});
  auto& body = *runner.GetComponent<Rigidbody2D>();
  Steps(2);
  // Each step covers 5 * 0.02 = 0.1, so the two poses kept are 0.1 and 0.2.
  EXPECT_NEAR(body.previousPosition().x, 0.1f, 1e-5f);
  EXPECT_NEAR(body.position().x, 0.2f, 1e-5f);
  // Half a step of game time later the drawn pose is halfway between the last two steps.
  world.engine().RunFrame(0.01);
  // The short frame runs no step. It blends the kept poses instead: 0.1 + 0.5 * (0.2 - 0.1) =
  // 0.15.
  EXPECT_NEAR(body.interpolatedPosition().x, 0.15f, 1e-4f);
  EXPECT_EQ(body.interpolatedPosition().z, 1.0f);
  EXPECT_NEAR(runner.transform().position().x, 0.2f, 1e-5f);  // game logic sees the simulated pose
}

TEST_F(RigidbodyTest, AnInstantiatedCopyHasABodyOfItsOwn) {
  GameObject& original = Box("Ball", {0, 0, 0}, {1, 1}, false, true);
  original.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  Steps(1);
  GameObject& copy = Instantiate(original);
  auto& copyBody = *copy.GetComponent<Rigidbody2D>();
  // A copy has no simulated body until the next step. The velocity and position set below must be
  // kept until then and applied to it.
  EXPECT_EQ(copyBody.body(), nullptr);  // nothing shared with the original
  copyBody.SetVelocity({0, 4, 0});
  copy.transform().SetPosition({10, 0, 0});
  Steps(1);
  ASSERT_NE(copyBody.body(), nullptr);
  EXPECT_NE(copyBody.body(), original.GetComponent<Rigidbody2D>()->body());
  EXPECT_EQ(original.transform().position(), Vector3(0, 0, 0));
  // The copy has to go on moving and being found by rays once the original is gone.
  Destroy(original);
  Steps(10);
  // The one step before the original was destroyed counts too: 11 * 0.02 * 4 = 0.88. That holds
  // only if the copy took over the gravity scale of 0.
  EXPECT_NEAR(copy.transform().position().y, 0.88f, 1e-3f);  // 11 steps at 4 units a second
  EXPECT_EQ(Physics2D::Raycast({10, -5}, {0, 1}, 20.0f).collider, copy.GetComponent<BoxCollider2D>());
}

TEST_F(RigidbodyTest, ABodyAddedLaterTakesOverTheCollidersBelowIt) {
  GameObject& crate = Make("Crate", {0, 0, 0});
  GameObject& lid = Make("Lid", {0, 1, 0}, &crate.transform());
  auto& box = crate.AddComponent<BoxCollider2D>();
  auto& lidBox = lid.AddComponent<BoxCollider2D>();
  Steps(5);
  EXPECT_EQ(crate.transform().position().y, 0.0f);  // static
  auto& body = crate.AddComponent<Rigidbody2D>();
  // Neither collider is touched after the body is added, yet both must join it. The lid has no
  // body of its own, so it finds the one on its parent and falls with it.
  Steps(25);
  EXPECT_EQ(box.attachedRigidbody(), &body);
  EXPECT_EQ(lidBox.attachedRigidbody(), &body);
  EXPECT_LT(crate.transform().position().y, -0.5f);
  EXPECT_NEAR(lid.transform().position().y - crate.transform().position().y, 1.0f, 1e-4f);

  body.SetEnabled(false);  // the colliders go back to static bodies where they are
  const float y = crate.transform().position().y;
  Steps(5);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  EXPECT_EQ(crate.transform().position().y, y);
  // Coming from below, the ray meets the crate before the lid, at the place where the fall
  // stopped.
  EXPECT_EQ(Physics2D::Raycast({0, y - 5}, {0, 1}, 20.0f).collider, &box);
}

// Runs the same pile twice, each time in a world and physics module of its own, so nothing carries
// over from the first run except what leaks through shared state.
TEST(RigidbodyDeterminismTest, TheSameSceneStepsTheSameWay) {
  auto run = [] {
    TestWorld w;
    PhysicsWorld physics;
    w.engine().AddModule(physics);
    Scene& s = w.scene();
    s.CreateObject("Ground").AddComponent<BoxCollider2D>().SetSize({20, 1});
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 12; ++i) {
      GameObject& o = s.CreateObject("Crate");
      // A leaning, twisted pile gives many contacts to solve: the last crate, i = 11, starts at x
      // = 0.6, y = 13.1, turned by 77 degrees.
      o.transform().SetPosition({0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0});
      o.transform().SetRotation(7.0f * static_cast<float>(i));
      bodies.push_back(&o.AddComponent<Rigidbody2D>());
      o.AddComponent<BoxCollider2D>();
    }
    for (int i = 0; i < 150; ++i) w.engine().RunFrame(0.02);
    std::vector<float> poses;
    for (Rigidbody2D* b : bodies) {
      poses.push_back(b->position().x);
      poses.push_back(b->position().y);
      poses.push_back(b->rotation());
    }
    // The physics module is declared after the world and so is destroyed first. The engine has to
    // let go of it before that.
    w.engine().RemoveModule(physics);
    return poses;
  };
  // Compares 36 floats exactly, without a tolerance, so the slightest difference in the order of
  // the work shows.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace dw::test
