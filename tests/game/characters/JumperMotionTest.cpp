// How a jump moves the runner: the stopped fall and the delayed push, the release bleed, the column keeper,
// the ground rays, and the standstill outside a run in progress.
#include "CharacterWorld.hpp"
#include "core/GameEvents.hpp"

namespace dw::test {
namespace {

class JumperMotionTest : public ::testing::Test {
 protected:
  DWJumper& Build(const CharacterSetup& setup = {}) {
    w.BuildLevel(setup);
    DWJumper* c = w.Character();
    EXPECT_NE(c, nullptr);
    w.Settle(*c);
    return *c;
  }
  CharacterWorld w;
};

TEST_F(JumperMotionTest, APressWhileFallingStopsTheFallThenPushesStraightUp) {
  DWJumper& c = Build();
  c.JumpForce = 20.0f;
  c.ShouldResetPosition = false;  // the column keeper would set its own sideways speed after the press
  Rigidbody2D& body = *c.rigidBody();
  body.SetPosition({CharacterWorld::kColumn, 6.0f});
  w.world.StepSeconds(0.3);
  ASSERT_LT(body.velocity().y, -1.0f);
  body.SetVelocity({3.0f, body.velocity().y, 0.0f});
  VelocityProbe& probe = w.Probe(c);

  // The press reaches the character through the input manager in the next frame.
  w.input.PressMainAction();
  w.world.Step();
  ASSERT_EQ(probe.velocities.size(), 1u);
  EXPECT_EQ(probe.velocities[0], Vector3(0.0f, 0.0f, 0.0f)) << "the fall stops dead, sideways speed too";
  // 0.01 s later the push comes at the next physics step, which it leaves the ground in.
  const float y = body.position().y;
  w.world.Step();
  ASSERT_EQ(probe.velocities.size(), 2u);
  const float gravityOverAStep = 9.81f * body.gravityScale() * Time::StepDeltaTime();
  EXPECT_FLOAT_EQ(probe.velocities[1].x, 0.0f) << "no sideways speed";
  EXPECT_NEAR(probe.velocities[1].y, 20.0f - gravityOverAStep, 1e-3f);
  EXPECT_GT(body.position().y, y);
}

TEST_F(JumperMotionTest, AnEarlyReleaseBleedsTheUpwardSpeedAfterItsDelayUntilTheApex) {
  CharacterSetup two;
  two.characters = 2;
  w.BuildLevel(two);
  DWJumper& held = *w.Character(0);
  DWJumper& tapped = *w.Character(1);
  w.Settle(tapped);
  for (DWJumper* c : {&held, &tapped}) {
    c->JumpForce = 20.0f;
    c->rigidBody()->SetGravityScale(1.0f);
  }
  EventLog events;
  held.MainActionStart();
  tapped.MainActionStart();
  w.world.StepSeconds(0.05);
  tapped.MainActionEnd();
  EXPECT_EQ(events.Count("MainActionEnd"), 1);
  const double releasedAt = Time::GameTime();

  float bleedStartedAfter = -1.0f;
  float gapAtStart = 0.0f;
  while (Time::GameTime() - releasedAt < 0.5) {
    w.world.Step();
    const float gap = held.rigidBody()->velocity().y - tapped.rigidBody()->velocity().y;
    if (bleedStartedAfter < 0.0f && gap > 1e-4f) {
      bleedStartedAfter = static_cast<float>(Time::GameTime() - releasedAt);
      gapAtStart = gap;
    }
  }
  EXPECT_NEAR(bleedStartedAfter, 0.1f, 1.5f / 60.0f) << "the bleed starts 0.1 s after the release";
  EXPECT_NEAR(gapAtStart, 50.0f / 60.0f, 0.01f) << "one frame of bleed at 50 per second";
  // After 0.45 s of bleed at 50/s on top of gravity, the tapped jump is long past its apex and the bleed is over:
  // the gap is what the bleed took before the apex, and it stays.
  const float gap = held.rigidBody()->velocity().y - tapped.rigidBody()->velocity().y;
  w.world.StepSeconds(0.2);
  EXPECT_LT(tapped.rigidBody()->velocity().y, 0.0f);
  EXPECT_NEAR(held.rigidBody()->velocity().y - tapped.rigidBody()->velocity().y, gap, 0.05f);
  EXPECT_LT(gap, 20.0f) << "the bleed stops at the apex instead of pushing the character down";
}

TEST_F(JumperMotionTest, PressingAgainStopsTheBleed) {
  DWJumper& c = Build();
  c.JumpForce = 20.0f;
  c.rigidBody()->SetGravityScale(1.0f);
  c.MainActionStart();
  w.world.StepSeconds(0.05);
  c.MainActionEnd();
  w.world.StepSeconds(0.15);
  c.MainActionStart();  // an air jump: the push resets the speed and no bleed follows it
  w.world.Step(2);
  ASSERT_NEAR(c.rigidBody()->velocity().y, 20.0f, 0.5f);
  const double pushedAt = Time::GameTime();
  w.world.StepSeconds(0.3);
  const float gravityOnly = 20.0f - 9.81f * static_cast<float>(Time::GameTime() - pushedAt);
  EXPECT_NEAR(c.rigidBody()->velocity().y, gravityOnly, 0.4f);
}

TEST_F(JumperMotionTest, TheColumnKeeperPullsBackInTheAirAsOnTheGround) {
  DWJumper& c = Build();
  Rigidbody2D& body = *c.rigidBody();
  body.SetPosition({CharacterWorld::kColumn + 2.0f, 0.05f});
  w.world.Step();
  EXPECT_NEAR(body.velocity().x, -2.0f * c.ResetPositionSpeed, 0.05f);
  body.SetPosition({CharacterWorld::kColumn - 3.0f, 8.0f});
  w.world.Step();
  ASSERT_FALSE(c.grounded);
  EXPECT_NEAR(body.velocity().x, 3.0f * c.ResetPositionSpeed, 0.1f);
  w.world.StepSeconds(8.0);
  EXPECT_NEAR(c.transform().position().x, CharacterWorld::kColumn, 0.1f);
}

struct RayCase {
  const char* name;
  float leftTop;   // top of the ground under the left foot, or NAN for none
  float rightTop;  // under the right foot
  float distance;  // expected DistanceToTheGround, the feet being at y = 2
  bool grounded;
  // A rule that took half the character's height off the distance would call this gap grounded: right for rays
  // cast from the middle of the body, wrong for ours, which start at the feet and measure the gap itself.
  bool halfHeightRuleSaysGrounded;
};

// The grounded rule is the gap under the feet below the tolerance. It takes no half height off the distance: the
// rays start at the bottom corners, so the distance already is the gap, and taking half the height off it would
// call a runner half a unit up in the air grounded (and give it its jumps back there).
TEST_F(JumperMotionTest, TheGroundRaysTakeTheNearerHitAndTheGroundedRule) {
  const float none = std::nanf("");
  const RayCase cases[] = {
      {"both feet over one floor", 0.8f, 0.8f, 1.2f, false, false},
      {"the right foot's ground is nearer", 0.5f, 1.5f, 0.5f, false, true},
      {"only the right foot has ground", none, 0.8f, 1.2f, false, false},
      {"only the left foot has ground", 1.97f, none, 0.03f, true, true},
      {"a little above the floor", 1.7f, 1.7f, 0.3f, false, true},
      {"nothing under the feet", none, none, -1.0f, false, false},
  };
  for (const RayCase& ray : cases) {
    SCOPED_TRACE(ray.name);
    CharacterWorld world;
    world.BuildLevel();
    DWJumper& c = *world.Character();
    world.scene().Destroy(*world.scene().Find("Ground"));
    const float x = 20.0f;
    CharacterWorld::Float(c, {x, 2.0f});
    world.world.Step();
    const ColliderBounds bounds = c.GetPlayableCharacterBounds();
    ASSERT_NEAR(bounds.min().y, 2.0f, 1e-3f);
    // Narrow ledges: each lies under one foot only.
    if (!std::isnan(ray.leftTop)) world.AddGround(bounds.min().x - 0.1f, bounds.min().x + 0.1f, ray.leftTop);
    if (!std::isnan(ray.rightTop)) world.AddGround(bounds.max().x - 0.1f, bounds.max().x + 0.1f, ray.rightTop);
    world.world.Step();
    EXPECT_NEAR(c.DistanceToTheGround, ray.distance, 1e-3f);
    EXPECT_EQ(c.grounded, ray.grounded);
    const float halfHeight = bounds.extents.y;
    ASSERT_GT(halfHeight, 0.5f) << "the runner is taller than the gaps this table tries";
    const bool halfHeightRule =
        c.DistanceToTheGround != -1.0f && c.DistanceToTheGround - halfHeight < c.GroundDistanceTolerance;
    EXPECT_EQ(halfHeightRule, ray.halfHeightRuleSaysGrounded);
  }
}

TEST_F(JumperMotionTest, OutsideARunInProgressNothingMovesOrAnimates) {
  const GameStatus statuses[] = {GameStatus::Paused, GameStatus::BeforeGameStart, GameStatus::LifeLost,
                                 GameStatus::GoalReached};
  for (GameStatus status : statuses) {
    SCOPED_TRACE(GameStatusName(status));
    CharacterWorld world;
    world.BuildLevel();
    DWJumper& c = *world.Character();
    world.Settle(c);
    Animator& animator = *c.animator();
    Rigidbody2D& body = *c.rigidBody();
    ASSERT_TRUE(animator.GetBool("Grounded"));
    if (status == GameStatus::Paused)
      world.game->PauseWithOutEvent();
    else
      world.game->SetStatus(status);
    body.SetPosition({CharacterWorld::kColumn + 2.0f, 4.0f});
    body.SetVelocity({0.0f, 3.0f, 0.0f});
    world.world.StepSeconds(0.3);
    EXPECT_TRUE(animator.GetBool("Grounded")) << "the animator keeps the last values it was given";
    EXPECT_NEAR(animator.GetFloat("VerticalSpeed"), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(body.velocity().x, 0.0f) << "no pull back to the column";
    EXPECT_NEAR(c.transform().position().x, CharacterWorld::kColumn + 2.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace dw::test
