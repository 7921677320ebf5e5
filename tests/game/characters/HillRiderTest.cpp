// The hill rider on real slopes: tilt and speed by slope, the climb's push, the ground keeper, a flight off a
// crest, and the one-rider rule.
#include <cmath>

#include "HillWorld.hpp"
#include "characters/slopes/SlopeRules.hpp"
#include "objects/ObjectComponents.hpp"
#include "objects/effects/MagneticEffect.hpp"
#include "platform/framework/CameraBehavior.hpp"
#include "platform/framework/FollowTarget.hpp"
#include "platform/render/Camera.hpp"

namespace dw::test {
namespace {

TEST(SlopeRulesTest, SpeedFactorsAndClimbPushFollowTheSlope) {
  struct Case {
    float angle, hillRider, sliding;
  };
  const Case cases[] = {
      {-60.0f, 2.0f, 1.5f},     {-45.0f, 2.0f, 1.5f}, {-30.0f, 2.0f - 15.0f / 65.0f, 1.5f - 7.5f / 65.0f},
      {0.0f, 1.3077f, 1.1538f}, {20.0f, 1.0f, 1.0f},  {35.0f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_NEAR(slopes::SpeedFactor(c.angle, slopes::kHillRiderDescentFactor), c.hillRider, 1e-3f);
    EXPECT_NEAR(slopes::SpeedFactor(c.angle, slopes::kSlidingDescentFactor), c.sliding, 1e-3f);
  }
  // Ten degrees uphill: a push of 0.75 pointing ten degrees above the horizontal; none on the flat or downhill.
  const Vector2 push = slopes::ClimbImpulse(10.0f);
  EXPECT_NEAR(std::hypot(push.x, push.y), 0.75f, 1e-4f);
  EXPECT_NEAR(std::atan2(push.y, push.x) * math::kRad2Deg, 10.0f, 1e-3f);
  EXPECT_EQ(slopes::ClimbImpulse(0.0f).x, 0.0f);
  EXPECT_EQ(slopes::ClimbImpulse(-15.0f).y, 0.0f);
  // The model's tilt eases toward its target and takes it at once at rate 0.
  EXPECT_NEAR(slopes::TiltToward(0.0f, 30.0f, 0.0f, 0.1f), 30.0f, 1e-4f);
  const float eased = slopes::TiltToward(0.0f, 30.0f, 10.0f, 1.0f / 60.0f);
  EXPECT_GT(eased, 3.0f);
  EXPECT_LT(eased, 6.0f);
  EXPECT_NEAR(std::fabs(slopes::TiltToward(170.0f, -170.0f, 10.0f, 0.05f)), 180.0f, 1.0f);  // the short way round
}

TEST(HillRiderTest, OnARampTheModelTiltsToTheSlopeAndTheRunTakesItsSpeedFactor) {
  struct Case {
    float slope;
    float tilt;
    float speedFactor;
  };
  // The shipped rider tilts between -50 and 35 degrees; the speed follows -45 to 20 degrees.
  const Case cases[] = {
      {-55.0f, -50.0f, 2.0f}, {-30.0f, -30.0f, 1.7692f}, {-12.0f, -12.0f, 1.4923f}, {0.0f, 0.0f, 1.3077f},
      {8.0f, 8.0f, 1.1846f},  {16.0f, 16.0f, 1.0615f},   {25.0f, 25.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slope);
    HillWorld w;
    DWHillRider& rider = w.Build(Ramp(c.slope));
    w.world.Step(90);
    ASSERT_FALSE(rider.IsDead());
    EXPECT_TRUE(rider.grounded);
    EXPECT_NEAR(w.Gap(), 0.0f, rider.GroundDistanceTolerance);
    EXPECT_NEAR(rider.modelTilt(), c.tilt, 0.5f);
    EXPECT_NEAR(w.level->SpeedFactor(), c.speedFactor, 2e-3f);
    EXPECT_NEAR(w.level->Speed, 6.0f * c.speedFactor, 1e-2f);
    // Climbs push the rider ahead of its column; descents and the flat leave it there.
    const float ahead = rider.transform().position().x - LevelTestWorld::kColumn;
    if (c.slope > 5.0f)
      EXPECT_GT(ahead, 0.2f);
    else
      EXPECT_NEAR(ahead, 0.0f, 0.15f);
  }
}

TEST(HillRiderTest, AClimbCarriesTheRiderOffACrestAndAJumpThereFliesFurther) {
  // Flat, a 20-degree climb of 8 units, then a 30-degree descent.
  const float c = LevelTestWorld::kColumn;
  const float rise = 8.0f * std::tan(20.0f * math::kDeg2Rad);
  const HillLine crest = {{c - 20, 0}, {c + 6, 0}, {c + 14, rise}, {c + 214, rise - 200.0f * std::tan(0.5236f)}};
  auto flight = [&](bool jumpAtCrest) {
    HillWorld w;
    DWHillRider& rider = w.Build(crest);
    float highest = 0.0f;
    int airborneFrames = 0;
    bool pressed = false;
    for (int frame = 0; frame < 240; ++frame) {
      const float crestX = w.hill->transform().position().x + c + 14.0f;
      if (jumpAtCrest && !pressed && crestX <= rider.transform().position().x + 0.3f) {
        w.input.PressMainAction();
        pressed = true;
      }
      w.world.Step();
      if (crestX < rider.transform().position().x && !rider.grounded) {
        ++airborneFrames;
        highest = std::max(highest, w.Gap());
      }
    }
    EXPECT_FALSE(rider.IsDead());
    return std::pair<int, float>{airborneFrames, highest};
  };
  const auto [ridden, riddenHeight] = flight(false);
  const auto [jumped, jumpedHeight] = flight(true);
  // Without a press the climb's own upward speed throws the rider clear of the falling slope.
  EXPECT_GT(ridden, 8);
  EXPECT_GT(riddenHeight, 0.3f);
  // A jump off the crest flies longer and higher above the snow.
  EXPECT_GT(jumped, ridden + 20);
  EXPECT_GT(jumpedHeight, riddenHeight + 1.0f);
}

TEST(HillRiderTest, WhereTheTerrainEndsTheRiderStaysAtTheLastGroundHeight) {
  // A short flat line: once it has scrolled past, nothing is below the rider.
  HillWorld w;
  DWHillRider& rider = w.Build({{LevelTestWorld::kColumn - 20, 1.0f}, {LevelTestWorld::kColumn + 3, 1.0f}});
  w.world.Step(120);
  ASSERT_FALSE(rider.IsDead());
  EXPECT_FALSE(rider._groundBelow);
  EXPECT_NEAR(rider.transform().position().y, 1.0f + rider.BodyRadius(), 0.05f);
  EXPECT_NEAR(rider._groundPosition.y, 1.0f, 1e-3f);
}

TEST(HillRiderTest, TheRiderTakesItsModelApartPointsTheCameraAtItselfAndIsTheOnlyPlayer) {
  HillWorld w;
  GameObject& stray = w.scene().CreateObject("OldRunner");
  stray.tag = "Player";
  const Ref<GameObject> strayLeft(stray);
  GameObject& cameraObject = w.scene().CreateObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.AddComponent<Camera>();
  auto& follow = cameraObject.AddComponent<CameraBehavior>();
  DWHillRider& rider = w.Build(Ramp(0.0f));
  w.world.Step(2);
  EXPECT_FALSE(strayLeft.Get());
  EXPECT_EQ(follow.TargetOverride.Get(), &rider.gameObject());
  dw::ModelContainer* model = rider.ModelContainer.Get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform().parent(), nullptr);
  // The model follows the body, sunk by the slope: on the flat 16 of the 20ths of its radius.
  const Vector3 body = rider.transform().position(), drawn = model->transform().position();
  EXPECT_NEAR(drawn.x, body.x, 1e-4f);
  EXPECT_NEAR(drawn.y - body.y, -0.5f * slopes::ModelSink(0.0f), 1e-3f);
  // Dying puts the model back under the body, straight.
  rider.Die();
  EXPECT_EQ(model->transform().parent(), &rider.transform());
  EXPECT_EQ(model->transform().localRotation(), 0.0f);
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

TEST(HillRiderMagnetTest, TheMagnetsCircleRidesOnTheRidersFirstChildNotOnItsFreeModel) {
  HillWorld w;
  DWHillRider& rider = w.Build(Ramp(0.0f));
  auto& magnet = rider.gameObject().AddComponent<MagneticEffect>();
  magnet.spawIndicator = false;
  magnet.ResetBonus();
  magnet.value = 2.0f;
  w.world.Step();
  CircleCollider2D* circle = magnet.circleCollider.Get();
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->gameObject().name, "MagnetAnchor");
  EXPECT_EQ(circle->transform().parent(), &rider.transform());
  EXPECT_EQ(circle->radius(), 2.0f);
  EXPECT_TRUE(circle->isTrigger());
}

}  // namespace
}  // namespace dw::test
