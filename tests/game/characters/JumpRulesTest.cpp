// The jump rules: how many jumps a press may use, when landing gives them back, the cooldown and the
// grounded-only rule, and the lines the jump counting writes.
#include "CharacterWorld.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

/// A jumper that counts the pushes it gives, the way derived controllers hook every jump's force.
class CountingJumper : public DWJumper {
 public:
  DASHWELL_COMPONENT(CountingJumper)
  void ApplyForce(float force) override {
    // Counted before the base call, so every push that reaches the body is seen, even one of zero
    // force.
    ++pushes;
    DWJumper::ApplyForce(force);
  }
  int pushes = 0;
};

class JumpRulesTest : public ::testing::Test {
 protected:
  // Returns the runner only once it stands still on the ground, so each test begins from a landed
  // jumper with its jumps refilled. The expectation does not stop the test on null, so the level
  // must have spawned a character.
  DWJumper& Build() {
    w.BuildLevel();
    DWJumper* c = w.Character();
    EXPECT_NE(c, nullptr);
    w.Settle(*c);
    return *c;
  }
  CharacterWorld w;
};

TEST_F(JumpRulesTest, TwoPressesWithinTheDelayBothCountAndBothPush) {
  // A character made in code from a counting jumper, on the same body and collider as the runner.
  GameObject& holder = w.scene().CreateDormantObject("Templates");
  // Set inactive before the wake below, so the template serves only as a source for the level's
  // character and does not run as a second one.
  holder.SetActive(false);
  GameObject& runner = w.scene().CreateDormantObject("Counter", &holder.transform());
  runner.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
  auto& capsule = runner.AddComponent<CapsuleCollider2D>();
  capsule.SetSize({0.7f, 1.9f});
  // Half the height of 1.9, which puts the capsule's bottom at the object's own y.
  capsule.SetOffset({0.0f, 0.95f});
  runner.AddComponent<CountingJumper>();
  w.scene().Wake(holder);
  w.BuildLevel({}, &runner);
  auto* c = dynamic_cast<CountingJumper*>(w.Character());
  ASSERT_NE(c, nullptr);
  w.Settle(*c);
  ASSERT_EQ(c->jumpsLeft, 2);

  EventLog events;
  // No frame runs between the presses, so the second one comes while the first push is still
  // pending: 2 jumps left go to 1, then 0.
  c->MainActionStart();
  c->MainActionStart();
  EXPECT_EQ(c->jumpsLeft, 0);
  EXPECT_EQ(events.Count("Jump"), 2);
  EXPECT_EQ(c->pushes, 0) << "the push waits for its delay";
  w.world.Step(2);
  EXPECT_EQ(c->pushes, 2);
  // Two pushes still give about one JumpForce, not two: a push replaces the vertical speed instead
  // of adding to it.
  EXPECT_NEAR(c->rigidBody()->velocity().y, c->JumpForce, 1.0f);
}

TEST_F(JumpRulesTest, AGroundJumpAndOneAirJumpThenLandingRefillsBoth) {
  DWJumper& c = Build();
  Animator& animator = *c.animator();
  EventLog events;

  c.MainActionStart();
  EXPECT_FALSE(animator.GetBool("DoubleJumping")) << "a jump from the ground is no double jump";
  EXPECT_TRUE(animator.GetBool("Jumping"));
  w.world.StepSeconds(0.25);
  ASSERT_FALSE(c.grounded);
  EXPECT_EQ(c.jumpsLeft, 1);

  c.MainActionStart();
  EXPECT_TRUE(animator.GetBool("DoubleJumping"));
  w.world.Step();
  EXPECT_TRUE(animator.GetBool("DoubleJumping")) << "the frame of the air jump shows it";
  w.world.Step();
  EXPECT_FALSE(animator.GetBool("DoubleJumping")) << "double jumping lasts one frame";
  EXPECT_EQ(c.jumpsLeft, 0);

  // Sampled before the refused press: with no new push, the next frame can only lower the vertical
  // speed.
  const float before = c.rigidBody()->velocity().y;
  c.MainActionStart();
  EXPECT_EQ(events.Count("Jump"), 2) << "a third jump is refused";
  w.world.Step();
  EXPECT_LT(c.rigidBody()->velocity().y, before);

  w.Settle(c);
  EXPECT_EQ(c.jumpsLeft, 2);
}

TEST_F(JumpRulesTest, LandingRefillsOnlyAfterTheMinimalDelay) {
  DWJumper& c = Build();
  LogCapture logs;
  // A jump with no force never leaves the ground, so the refill waits on the delay alone.
  c.JumpForce = 0.0f;
  // Falls between two frames at 60 per second: 18 frames are 0.300 s, too early for the refill,
  // and 20 are 0.333 s, past it.
  c.MinimalDelayBetweenJumps = 0.31f;
  c.MainActionStart();
  for (int frame = 1; frame <= 18; ++frame) {
    w.world.Step();
    ASSERT_EQ(c.jumpsLeft, 1) << "refilled " << frame << " frames after the jump";
  }
  w.world.Step(2);
  EXPECT_EQ(c.jumpsLeft, 2);
  // Exactly one line, though the runner stood on the ground all along: a full count is not
  // refilled again.
  EXPECT_EQ(logs.Count("Number of jumps left = NumberOfJumpsAllowed: 2"), 1);
}

struct RuleCase {
  const char* name;
  float cooldown;
  bool groundedOnly;
  bool firstFromGround;  // the first jump is taken on the ground (else the character left the ground without one)
  bool firstAllowed;
  bool secondAllowedAtOnce;
  bool secondAllowedLater;
};

TEST_F(JumpRulesTest, CooldownAndGroundedOnlyRules) {
  const RuleCase cases[] = {
      {"no rules", 0.0f, false, false, true, true, true},
      {"cooldown: the first jump after a refill is free, the next waits", 0.5f, false, true, true, false, true},
      {"grounded only: off an edge without a jump, no air jump", 0.0f, true, false, false, false, false},
      {"grounded only: a jump from the ground keeps its air jump", 0.0f, true, true, true, true, true},
  };
  for (const RuleCase& rule : cases) {
    SCOPED_TRACE(rule.name);
    CharacterWorld world;
    world.BuildLevel();
    DWJumper& c = *world.Character();
    world.Settle(c);
    c.CooldownBetweenJumps = rule.cooldown;
    c.JumpsAllowedWhenGroundedOnly = rule.groundedOnly;
    // With no force and a delay longer than the case lasts, neither a push nor a refill
    // interferes, so jumpsLeft changes only through the presses.
    c.JumpForce = 0.0f;
    c.MinimalDelayBetweenJumps = 10.0f;
    if (!rule.firstFromGround) {
      CharacterWorld::Float(c, {CharacterWorld::kColumn, 20.0f});
      world.world.Step();
      ASSERT_FALSE(c.grounded);
    }
    const int full = c.NumberOfJumpsAllowed;
    c.MainActionStart();
    EXPECT_EQ(c.jumpsLeft, rule.firstAllowed ? full - 1 : full);
    // Lifted off after its ground jump, so that the second press is judged as an air jump.
    if (rule.firstFromGround) CharacterWorld::Float(c, {CharacterWorld::kColumn, 20.0f});
    world.world.Step();
    // The later counts are compared with this one. In the cooldown case 2 goes to 1, the immediate
    // press leaves 1, and the press after 0.6 s, past the 0.5 s cooldown, gives 0.
    const int afterFirst = c.jumpsLeft;
    c.MainActionStart();
    EXPECT_EQ(c.jumpsLeft, rule.secondAllowedAtOnce ? afterFirst - 1 : afterFirst);
    if (!rule.secondAllowedAtOnce) {
      world.world.StepSeconds(0.6);
      c.MainActionStart();
      EXPECT_EQ(c.jumpsLeft, rule.secondAllowedLater ? afterFirst - 1 : afterFirst);
    }
  }
}

TEST_F(JumpRulesTest, JumpCountingWritesItsLines) {
  DWJumper& c = Build();
  LogCapture logs;
  c.MainActionStart();
  EXPECT_TRUE(logs.Contains("Number of jumps left: 2"));
  EXPECT_TRUE(logs.Contains("Number of jumps left --: 1"));
  c.ResetJump();
  EXPECT_EQ(c.jumpsLeft, 2);
  // Spelled with a small "of", unlike the line a landing writes, so this match proves the refill
  // came from ResetJump.
  EXPECT_TRUE(logs.Contains("Number of jumps left = NumberofJumpsAllowed: 2"));
}

TEST_F(JumpRulesTest, AForcedJumpIgnoresTheRulesAndIsAGroundJump) {
  DWJumper& c = Build();
  CharacterWorld::Float(c, {CharacterWorld::kColumn, 20.0f});
  w.world.Step();
  // In the air with nothing left, an ordinary press would be refused. The forced jump first
  // restores the full count and then spends one: 0 becomes 2, then 1.
  c.jumpsLeft = 0;
  EventLog events;
  c.ForceJumpFromGround();
  EXPECT_EQ(c.jumpsLeft, c.NumberOfJumpsAllowed - 1);
  EXPECT_FALSE(c.animator()->GetBool("DoubleJumping"));
  EXPECT_EQ(events.Count("Jump"), 1);
  w.world.Step(2);
  EXPECT_NEAR(c.rigidBody()->velocity().y, c.JumpForce, 1.0f);
}

}  // namespace
}  // namespace dw::test
