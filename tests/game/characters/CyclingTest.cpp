// The cyclist and its bike: hops on the bike, the throw in the air, running on foot, the catch, the bike's
// creep back to the rider, and a thrown bike that falls out of the level.
#include "CharacterWorld.hpp"
#include "characters/BikeCollideWithPlayer.hpp"
#include "characters/BikeController.hpp"
#include "characters/DWCycling.hpp"
#include "presentation/PresentationComponents.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

class CyclingWorld : public CharacterWorld {
 public:
  // The rider's dust is a presentation piece.
  CyclingWorld() { RegisterPresentationComponents(); }
  DWCycling& Build() {
    BuildLevel({.prefab = "prefabs/characters/Cyclist"});
    auto* rider = dynamic_cast<DWCycling*>(Character());
    EXPECT_NE(rider, nullptr);
    Settle(*rider);
    return *rider;
  }
  /// A press and its release `held` frames later, through the input layer, as a player gives them.
  void Tap(int held = 2) {
    input.TapMainAction(held);
    world.Step(held + 1);
  }
  /// A held hop on the bike, let go at its apex.
  void HopToApex(DWCycling& rider) {
    input.PressMainAction();
    world.Step(3);
    for (int i = 0; i < 120 && rider.rigidBody()->velocity().y > 0.5f; ++i) world.Step();
    input.ReleaseMainAction();
    world.Step();
  }
  /// Runs frames until the push of the jump just pressed is in the body (a frame may hold no physics step).
  void AwaitPush(DWCycling& rider) {
    for (int i = 0; i < 4 && rider.rigidBody()->velocity().y <= 0.0f; ++i) world.Step();
  }
  float SpeedFactor() const { return level->SpeedFactor(); }
};

enum class Start { RidingOnTheGround, RidingInTheAir, OnFootOnTheGround };

struct PressCase {
  const char* name;
  Start start;
  // After the press:
  bool onBike;
  float speedFactor;
  bool fullJump;  // the push is the rider's JumpForce (else the bike's hop)
  int jumpsLeft;
};

class CyclingPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(CyclingPressTest, APressDoesWhatTheRidersStateSays) {
  const PressCase& c = GetParam();
  CyclingWorld w;
  DWCycling& rider = w.Build();
  BikeController& bike = *rider.bike;
  ASSERT_TRUE(rider.OnBike());
  ASSERT_EQ(w.SpeedFactor(), 1.0f);

  if (c.start == Start::RidingInTheAir) {
    w.HopToApex(rider);
    ASSERT_FALSE(rider.grounded);
    ASSERT_TRUE(rider.OnBike());
    ASSERT_EQ(rider.jumpsLeft, 1);
  } else if (c.start == Start::OnFootOnTheGround) {
    w.HopToApex(rider);
    w.Tap(30);  // the throw
    ASSERT_FALSE(rider.OnBike());
    // The bike is set down well away from where the rider lands, so the rider comes down on foot.
    bike.rigidBody()->SetPosition({CharacterWorld::kColumn + 8.0f, 0.2f});
    bike.ResetPositionSpeed = 0.0f;
    bike.adjustmentSpeed = 0.0f;
    w.Settle(rider);
    ASSERT_FALSE(rider.OnBike());
    ASSERT_TRUE(rider.grounded);
  }

  EventLog events;
  const float vyBefore = rider.rigidBody()->velocity().y;
  w.input.PressMainAction();
  w.world.Step();
  EXPECT_EQ(events.Count("Jump"), 1);
  EXPECT_EQ(rider.jumpsLeft, c.jumpsLeft);
  EXPECT_EQ(rider.OnBike(), c.onBike);
  EXPECT_FLOAT_EQ(w.SpeedFactor(), c.speedFactor);
  w.AwaitPush(rider);
  const float expected = c.fullJump ? rider.JumpForce : rider.bikeJumpForce;
  EXPECT_NEAR(rider.rigidBody()->velocity().y, expected, 1.0f) << "from " << vyBefore;
  EXPECT_EQ(bike.detached, !c.onBike);
  w.input.ReleaseMainAction();
  w.world.Step();
}

INSTANTIATE_TEST_SUITE_P(
    States, CyclingPressTest,
    ::testing::Values(PressCase{"GroundPressOnTheBikeHops", Start::RidingOnTheGround, true, 1.0f, false, 1},
                      PressCase{"AirPressOnTheBikeThrowsItAndJumpsOff", Start::RidingInTheAir, false, 0.8f, true, 0},
                      PressCase{"PressOnFootIsAnOrdinaryJump", Start::OnFootOnTheGround, false, 0.8f, true, 1}),
    [](const ::testing::TestParamInfo<PressCase>& param) { return std::string(param.param.name); });

TEST(CyclingTest, TheCyclistLoadsWholeAndRidesWithItsBike) {
  LogCapture logs;
  CyclingWorld w;
  DWCycling& rider = w.Build();
  ASSERT_TRUE(rider.bike);
  BikeController& bike = *rider.bike;
  EXPECT_EQ(bike.player.Get(), &rider);
  EXPECT_EQ(bike.transform().parent(), &rider.ModelContainer->transform()) << "the bike rides in the model";
  EXPECT_EQ(bike.rigidBody()->bodyType(), BodyKind::Kinematic);
  EXPECT_NE(bike.gameObject().tag, "Player") << "hazards and pickups leave the bike alone";
  for (Collider2D* collider : bike.gameObject().GetComponentsInChildren<Collider2D>(true))
    EXPECT_FALSE(collider->enabled()) << "a ridden bike has no colliders of its own";
  EXPECT_EQ(rider.animator()->currentStateName(), "Ride");
  EXPECT_NEAR(rider.transform().position().x, CharacterWorld::kColumn, 0.01f);
  EXPECT_FALSE(logs.Contains("prefabs/characters/Cyclist"));
  EXPECT_FALSE(logs.Contains("animators/characters/"));
  EXPECT_FALSE(logs.Contains("sprites/Country/"));
}

TEST(CyclingTest, TheThrownBikeFallsFreeAndTheRidersLandingOnItCatchesIt) {
  CyclingWorld w;
  DWCycling& rider = w.Build();
  BikeController& bike = *rider.bike;
  w.HopToApex(rider);
  const float throwHeight = rider.transform().position().y;
  ASSERT_TRUE(rider.dustParticles);
  PuffEmitter& dust = *rider.dustParticles;
  EXPECT_EQ(dust.liveCount(), 0);

  w.input.PressMainAction();
  w.world.Step();
  EXPECT_TRUE(bike.detached);
  EXPECT_EQ(dust.liveCount(), rider.dustPuffs) << "the throw throws up the road's dust";
  EXPECT_EQ(bike.transform().parent(), nullptr) << "let loose at the scene's root";
  EXPECT_EQ(bike.rigidBody()->bodyType(), BodyKind::Dynamic);
  w.world.Step();
  EXPECT_EQ(rider.animator()->currentStateName(), "Jump") << "one frame later the rider runs on foot, in the air";
  w.input.ReleaseMainAction();

  // The touch of the throw itself, while the bike still overlaps the rider, is let pass.
  w.world.Step(3);
  EXPECT_TRUE(bike.detached);
  EXPECT_FALSE(bike.GetComponent<BikeCollideWithPlayer>()->firstTime);

  // The bike tumbles as it falls under the rider; the rider comes down on it and is back on the bike.
  bool bikeLanded = false, dustSettled = false;
  float tumble = 0.0f;
  for (int i = 0; i < 240 && bike.detached; ++i) {
    w.world.Step();
    dustSettled = dustSettled || (bike.detached && dust.liveCount() == 0);
    bikeLanded = bikeLanded || (bike.detached && bike.grounded);
    if (bike.detached) tumble = std::max(tumble, std::fabs(bike.transform().GetChild(0)->localRotation()));
  }
  EXPECT_GT(tumble, 10.0f) << "the thrown bike's model tumbles";
  EXPECT_TRUE(bikeLanded) << "the thrown bike lands before its rider, who was higher";
  ASSERT_FALSE(bike.detached) << "the landing caught the bike";
  EXPECT_TRUE(dustSettled) << "the throw's dust settles while the rider falls";
  EXPECT_EQ(dust.liveCount(), rider.dustPuffs) << "and the catch throws up its own";
  EXPECT_GT(throwHeight, 1.0f);
  EXPECT_FLOAT_EQ(w.SpeedFactor(), 1.0f);
  EXPECT_EQ(bike.transform().parent(), &rider.ModelContainer->transform());
  EXPECT_EQ(bike.rigidBody()->bodyType(), BodyKind::Kinematic);
  EXPECT_TRUE(bike.GetComponent<BikeCollideWithPlayer>()->firstTime) << "ready for the next throw";
  EXPECT_EQ(bike.transform().GetChild(0)->localRotation(), 0.0f) << "caught upright";
  const Vector3 seat = bike.transform().position() + Vector3(rider.bikeOffset.x, rider.bikeOffset.y, 0.0f);
  EXPECT_NEAR(rider.transform().position().x, seat.x, 0.05f);
  w.world.Step(2);
  EXPECT_EQ(rider.animator()->currentStateName(), "Ride");

  // And it goes again: hop, throw, catch.
  w.Settle(rider);
  w.HopToApex(rider);
  w.Tap(4);
  EXPECT_TRUE(bike.detached);
  for (int i = 0; i < 240 && bike.detached; ++i) w.world.Step();
  EXPECT_FALSE(bike.detached);
}

TEST(CyclingTest, AThrownBikeCreepsTowardTheRiderWithoutPassingIt) {
  CyclingWorld w;
  DWCycling& rider = w.Build();
  BikeController& bike = *rider.bike;
  bike.DissociateFromPlayer();
  bike.ResetPositionSpeed = 0.0f;  // the creep alone, without the column keeper
  bike.rigidBody()->SetPosition({CharacterWorld::kColumn + 1.0f, 0.0f});
  w.world.Step();
  const float before = bike.transform().position().x - rider.transform().position().x;
  const int64_t steps = w.world.clock().stepCount;
  w.world.StepSeconds(0.2);
  const int64_t taken = w.world.clock().stepCount - steps;
  const float after = bike.transform().position().x - rider.transform().position().x;
  EXPECT_NEAR(before - after, 0.01f * static_cast<float>(taken), 0.011f);

  bike.rigidBody()->SetPosition({rider.transform().position().x - 0.004f, 0.0f});
  w.world.Step();
  w.world.StepSeconds(0.2);
  EXPECT_NEAR(bike.transform().position().x, rider.transform().position().x, 1e-3f) << "it stops at the rider";
}

TEST(CyclingTest, AThrownBikeBelowTheLevelIsPutBackWithoutAKillOrALifeSpent) {
  CyclingWorld w;
  DWCycling& rider = w.Build();
  BikeController& bike = *rider.bike;
  const int lives = w.game->CurrentLives();
  w.HopToApex(rider);
  w.Tap(4);
  ASSERT_TRUE(bike.detached);

  EventLog events;
  bike.rigidBody()->SetPosition({CharacterWorld::kColumn, -40.0f});
  w.world.Step(3);
  EXPECT_EQ(w.game->Status(), GameStatus::GameInProgress);
  EXPECT_EQ(events.Count("KillPlayer"), 0);
  EXPECT_EQ(events.Count("LifeLost"), 0);
  EXPECT_EQ(w.game->CurrentLives(), lives);
  EXPECT_FALSE(bike.detached) << "the bike is back under its rider";
  EXPECT_FLOAT_EQ(w.SpeedFactor(), 1.0f);
  EXPECT_NEAR(bike.transform().position().y, rider.transform().position().y - rider.bikeOffset.y, 0.05f);

  // The level manager itself kills only its current characters: asked for the bike, it does nothing.
  bike.DissociateFromPlayer();
  w.level->KillCharacter(bike);
  w.level->KillCharacter(bike, true);
  w.world.Step();
  EXPECT_EQ(events.Count("KillPlayer"), 0);
  EXPECT_EQ(w.game->Status(), GameStatus::GameInProgress);
  EXPECT_EQ(w.game->CurrentLives(), lives);
  EXPECT_FALSE(rider.IsDead());

  // The run still ends as it should: the rider's own fall is the game over's business.
  w.game->SetLives(1);
  rider.rigidBody()->SetPosition({CharacterWorld::kColumn, -40.0f});
  w.world.StepSeconds(1.2);
  EXPECT_EQ(w.game->Status(), GameStatus::GameOver);
}

}  // namespace
}  // namespace dw::test
