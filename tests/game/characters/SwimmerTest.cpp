// The lake's swimmer: the water band that is its ground, strokes and dives, the ascent, the velocity caps,
// its breath with the tint that shows it, the air bubbles that give breath back, and its sinking death.
#include "CharacterWorld.hpp"
#include "characters/AirBubble.hpp"
#include "characters/DWSwimmer.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw::test {
namespace {

constexpr float kWaterLine = 1.3f;

/// A level whose floor lies far below the water line, with a swimmer made in code as its character: a body
/// centred on its position, the Part's default numbers, and a model child with a sprite and an animator.
class SwimmerTest : public ::testing::Test {
 protected:
  SwimmerTest() {
    GameObject& holder = w.scene().CreateDormantObject("Templates");
    holder.SetActive(false);
    GameObject& swimmer = w.scene().CreateDormantObject("Swimmer", &holder.transform());
    swimmer.tag = "Player";
    auto& body = swimmer.AddComponent<Rigidbody2D>();
    body.SetFreezeRotation(true);
    body.SetGravityScale(1.0f);
    swimmer.AddComponent<CapsuleCollider2D>().SetSize({0.6f, 0.6f});
    auto& controller = swimmer.AddComponent<DWSwimmer>();
    controller.JumpForce = 8.0f;
    controller.impulsionCurve.keys = {{0.0f, 40.0f}, {1.0f, 40.0f}};
    GameObject& model = w.scene().CreateDormantObject("Model", &swimmer.transform());
    model.AddComponent<SpriteRenderer>();
    model.AddComponent<Animator>();
    w.scene().Wake(holder);
    CharacterSetup setup;
    setup.groundTop = -10.0f;
    w.BuildLevel(setup, &swimmer);
    s = dynamic_cast<DWSwimmer*>(w.Character());
  }

  /// Takes the rise away: a swimmer held under water stays there.
  void NoAscent() { s->impulsionCurve.keys = {{0.0f, 0.0f}}; }
  /// Holds the swimmer still at height y (no gravity, no drift), then lets one frame see it there.
  void HoldAt(float y) {
    CharacterWorld::Float(*s, {CharacterWorld::kColumn, y});
    w.world.Step();
  }
  void Steady() {
    s->rigidBody()->SetVelocity({});
    w.world.Step();
  }

  CharacterWorld w;
  DWSwimmer* s = nullptr;
};

TEST_F(SwimmerTest, TheWaterBandIsTheGround) {
  ASSERT_NE(s, nullptr);
  struct Case {
    float y;
    bool grounded, aboveWater;
  };
  // With the defaults the band spans 0.3 to 2.3, both edges outside it (give or take the float rounding of 1.3 - 1).
  const Case cases[] = {{3.5f, false, true}, {2.31f, false, true},  {2.29f, true, true},  {kWaterLine, true, true},
                        {0.31f, true, true}, {0.29f, false, false}, {-4.0f, false, false}};
  for (const Case& c : cases) {
    HoldAt(c.y);
    EXPECT_EQ(s->grounded, c.grounded) << "at " << c.y;
    EXPECT_EQ(s->AboveWater, c.aboveWater) << "at " << c.y;
  }
}

TEST_F(SwimmerTest, BreathRunsDownUnderWaterRefillsAtTheSurfaceAndDrownsWhenEmpty) {
  ASSERT_NE(s, nullptr);
  s->breathingMax = 1000.0f;
  s->breathingTick = 100.0f;
  NoAscent();
  SpriteRenderer& sprite = *s->GetComponentInChildren<SpriteRenderer>();
  HoldAt(kWaterLine);
  EXPECT_FLOAT_EQ(s->breathingCurrent, 1000.0f);
  EXPECT_EQ(sprite.color, Color::White()) << "a full breath shows no tint";

  // Seconds under water, breath left after them (within a frame's use), and whether the swimmer drowned.
  struct Case {
    double seconds;
    float breathLeft;
    bool drowned;
  };
  const Case cases[] = {{2.0, 800.0f, false}, {5.0, 500.0f, false}, {9.9, 10.0f, false}};
  for (const Case& c : cases) {
    HoldAt(kWaterLine);  // at the surface the breath is full again
    HoldAt(-2.0f);
    const double from = Time::GameTime();
    while (Time::GameTime() - from < c.seconds - 1e-9) w.world.Step();
    EXPECT_NEAR(s->breathingCurrent, c.breathLeft, 2 * 100.0f / 60.0f) << c.seconds << " s under water";
    EXPECT_EQ(s->IsDead(), c.drowned);
  }
  // The tint deepens as the breath runs out: hue 10 degrees, saturation 1 - breath / 1000.
  EXPECT_NEAR(sprite.color.r, 1.0f, 1e-5f);
  EXPECT_LT(sprite.color.b, 0.1f);
  EXPECT_EQ(sprite.color, DWSwimmer::BreathColor(s->breathingCurrent));

  const int lives = w.game->CurrentLives();
  w.world.StepSeconds(0.2);
  EXPECT_TRUE(s->IsDead()) << "an empty breath drowns the swimmer";
  EXPECT_EQ(w.game->CurrentLives(), lives - 1);
}

TEST_F(SwimmerTest, AnAirBubbleGivesBreathToTheSwimmerThatTouchesIt) {
  ASSERT_NE(s, nullptr);
  s->breathingTick = 100.0f;
  NoAscent();
  HoldAt(-3.0f);
  w.world.StepSeconds(3.0);
  const float before = s->breathingCurrent;
  ASSERT_LT(before, 750.0f);

  GameObject& bubble = w.scene().CreateObject("AirBubble");
  bubble.transform().SetPosition({CharacterWorld::kColumn + 3.0f, -3.0f, 0.0f});
  auto& rb = bubble.AddComponent<Rigidbody2D>();
  rb.SetBodyType(BodyKind::Kinematic);
  auto& trigger = bubble.AddComponent<CircleCollider2D>();
  trigger.SetRadius(0.3f);
  trigger.SetIsTrigger(true);
  auto& air = bubble.AddComponent<AirBubble>();
  air.breathingBonus = 200.0f;
  w.world.Step();
  EXPECT_FALSE(air.asDie) << "deep under water it does not pop by itself";

  bubble.transform().SetPosition({CharacterWorld::kColumn, -3.0f, 0.0f});
  w.world.Step(2);
  EXPECT_NEAR(s->breathingCurrent, before + 200.0f, 4 * 100.0f / 60.0f) << "less what the frames under water used";

  // Risen near the surface, it pops by itself.
  bubble.transform().SetPosition({CharacterWorld::kColumn + 3.0f, -0.5f, 0.0f});
  w.world.Step();
  EXPECT_TRUE(air.asDie);
  air.Hide();
  EXPECT_FALSE(bubble.activeFlag());
  EXPECT_FALSE(air.asDie);
}

TEST_F(SwimmerTest, APressWhileFloatingStrokesDownHoldingDivesReleasingRises) {
  ASSERT_NE(s, nullptr);
  s->maxDelayBeforeAscension = 10.0f;  // entering the water starts no rise within this test
  HoldAt(kWaterLine);
  w.world.StepSeconds(0.1);
  Steady();
  ASSERT_TRUE(s->grounded);
  EXPECT_EQ(s->jumpsLeft, s->NumberOfJumpsAllowed - 1) << "a floating swimmer has one jump fewer";
  EventLog events;

  w.input.PressMainAction();
  w.world.Step(2);
  EXPECT_EQ(events.Count("Jump"), 1);
  EXPECT_NEAR(s->rigidBody()->velocity().y, -8.0f, 1e-3f) << "the stroke: (0, -JumpForce, 0) without depth scaling";
  EXPECT_FLOAT_EQ(s->rigidBody()->velocity().x, 0.0f);

  // Held: nothing but the dive pushes it (no gravity here), from 0.1 s after the press on.
  float v = s->rigidBody()->velocity().y;
  w.world.StepSeconds(0.05);
  EXPECT_NEAR(s->rigidBody()->velocity().y, v, 1e-3f) << "the dive waits its delay";
  w.world.StepSeconds(0.2);
  EXPECT_LT(s->rigidBody()->velocity().y, v - 0.5f) << "the held stroke keeps pushing down";
  ASSERT_FALSE(s->AboveWater);

  v = s->rigidBody()->velocity().y;
  w.input.ReleaseMainAction();
  w.world.Step(2);
  EXPECT_GT(s->rigidBody()->velocity().y, v) << "a release under water starts the ascent at once";
  EXPECT_EQ(events.Count("MainActionEnd"), 0) << "the swimmer raises no release event";
}

TEST_F(SwimmerTest, UnderWaterPressesIgnoreTheJumpCountButKeepTheCooldown) {
  ASSERT_NE(s, nullptr);
  s->CooldownBetweenJumps = 0.3f;
  HoldAt(-3.0f);
  w.world.StepSeconds(0.5);
  EventLog events;
  for (int i = 0; i < 6; ++i) {
    w.input.PressMainAction();
    w.world.Step();
    w.input.ReleaseMainAction();
    w.world.StepSeconds(0.16);
    s->rigidBody()->SetPosition({CharacterWorld::kColumn, -3.0f});
  }
  // Six presses 0.18 s apart over about a second: one every other press passes the 0.3 s cooldown.
  EXPECT_EQ(events.Count("Jump"), 3);
  EXPECT_LT(s->jumpsLeft, 0) << "the count went on down without stopping a stroke";
}

TEST_F(SwimmerTest, ARiseOutOfTheWaterIsCappedAndAnAirJumpAboveItUsesTheAirForce) {
  ASSERT_NE(s, nullptr);
  HoldAt(kWaterLine + 0.5f);
  s->rigidBody()->SetVelocity({0.0f, 35.0f, 0.0f});
  w.world.Step();
  EXPECT_FLOAT_EQ(s->rigidBody()->velocity().y, 20.0f) << "capped above the band's lower edge";

  // High in the air, an air jump uses jumpForceAboveWater (30) then meets the cap.
  HoldAt(5.0f);
  s->maxDolphinJumpVelocity = 100.0f;
  s->jumpsLeft = 1;
  w.input.PressMainAction();
  w.world.Step(2);
  EXPECT_NEAR(s->rigidBody()->velocity().y, 30.0f, 1e-3f);
}

TEST_F(SwimmerTest, ADeadSwimmerSinks) {
  ASSERT_NE(s, nullptr);
  HoldAt(-1.0f);
  s->deathForce = {};
  w.level->KillCharacter(*s);
  ASSERT_TRUE(s->IsDead());
  w.world.StepSeconds(0.4);
  EXPECT_LT(s->rigidBody()->velocity().y, -0.5f) << "the dive impulse pulls the body down";
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

TEST(SwimmerPrefabTest, TheLakesSwimmerFloatsAtItsWaterLineAndShowsWhereItIs) {
  CharacterWorld w;
  CharacterSetup setup;
  setup.prefab = "prefabs/characters/Swimmer";
  setup.groundTop = -6.0f;
  w.BuildLevel(setup);
  auto* s = dynamic_cast<DWSwimmer*>(w.Character());
  ASSERT_NE(s, nullptr);
  w.world.StepSeconds(3.0);
  EXPECT_TRUE(s->grounded) << "left alone it comes to float in its band, at " << s->transform().position().y;
  EXPECT_FLOAT_EQ(s->breathingCurrent, s->breathingMax);
  Animator& animator = *s->animator();
  EXPECT_TRUE(animator.GetBool("AboveWater"));
  GameObject* bubbles = s->bubblesParticles.Get();
  GameObject* drops = s->dropsParticles.Get();
  ASSERT_NE(bubbles, nullptr);
  ASSERT_NE(drops, nullptr);
  EXPECT_FALSE(bubbles->activeFlag());

  // A held press takes it under: the bubbles trail it, the breath runs down.
  w.input.PressMainAction();
  w.world.StepSeconds(0.5);
  EXPECT_FALSE(s->AboveWater);
  EXPECT_FALSE(animator.GetBool("AboveWater"));
  EXPECT_TRUE(bubbles->activeFlag());
  EXPECT_FALSE(drops->activeFlag());
  EXPECT_LT(s->breathingCurrent, s->breathingMax);
  // Let go, it rises back and breaks the surface with its drops.
  w.input.ReleaseMainAction();
  bool splashed = false;
  for (int i = 0; i < 180 && !splashed; ++i) {
    w.world.Step();
    splashed = s->AboveWater && drops->activeFlag();
  }
  EXPECT_TRUE(splashed);
  EXPECT_FALSE(bubbles->activeFlag());
  EXPECT_FLOAT_EQ(s->breathingCurrent, s->breathingMax);
}

}  // namespace
}  // namespace dw::test
