// The wrestling fair's wrestler and its bull ride: the three ring triggers drive the ride's states (on foot,
// mounted, mounted and blocked, dismounting), the ride protects the rider from ordinary hazards, a power-up taken
// on the bull leaves that protection on, and pants dress the wrestler. Presses go through the input layer and
// the triggers and pickups are touched through the physics contacts, from the level's own prefabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectsWorld.hpp"
#include "PowerUpRecords.hpp"
#include "characters/wrestling/LutteController.hpp"
#include "core/DWInputManager.hpp"
#include "objects/DWKillsPlayerOnTouch.hpp"
#include "objects/effects/InvulnerabilityTaurusEffect.hpp"
#include "objects/effects/JumpBoostEffect.hpp"
#include "objects/effects/LifeEffect.hpp"
#include "objects/props/SledgeController.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw::test {
namespace {

constexpr const char* kWrestler = "prefabs/characters/Wrestler";

class WrestlerWorld {
 public:
  explicit WrestlerWorld(int lives = 3) {
    run.BuildLevel({.lives = lives, .runner = kWrestler});
    // Presses reach the wrestler through the game's input manager, as a player's do.
    run.scene().CreateObject("Input").AddComponent<DWInputManager>();
  }

  LutteController& Wrestler() { return *dynamic_cast<LutteController*>(run.Character()); }
  /// One of the ring's triggers, put where the wrestler is, touched over the next frames.
  void Touch(const std::string& trigger) {
    run.Spawn("Lutte/" + trigger, Wrestler().transform().position());
    run.world.Step(3);
  }
  void Press() {
    run.input.PressMainAction();
    run.world.Step();
  }
  void Release() {
    run.input.ReleaseMainAction();
    run.world.Step();
  }
  /// Up in the air, rising, with the jump bled off so the next frames are well in the air.
  void LeaveTheGround() {
    Press();
    Release();
    run.world.StepSeconds(0.2);
    ASSERT_FALSE(Wrestler().grounded);
  }
  DWKillsPlayerOnTouch& HazardOnTheWrestler(bool forced) {
    auto* hazard = run.Spawn("Hazard", Wrestler().transform().position()).GetComponent<DWKillsPlayerOnTouch>();
    hazard->ApplyProjectionEffect = false;
    hazard->killEvenIfInvulnerable = forced;
    return *hazard;
  }
  int BullsLeftBehind() {
    int n = 0;
    for (SledgeController* bull : run.scene().FindObjectsOfType<SledgeController>())
      n += bull->gameObject().destroying() ? 0 : 1;
    return n;
  }
  int RideEffects() {
    int n = 0;
    for (const auto& c : Wrestler().gameObject().components())
      if (auto* e = dynamic_cast<InvulnerabilityTaurusEffect*>(c.get()); e && !e->isDestroying) ++n;
    return n;
  }

  ObjectsWorld run;
};

struct RideCase {
  const char* name;
  std::vector<const char*> triggers;  // the ring's triggers touched, in order
  float waitAfter;                    // seconds run after the last trigger
  bool mounted;
  bool blocked;
  float speedFactor;
  Vector2 colliderSize, colliderOffset;
  int rideEffects;
  // With the jump rules allowing no jump: whether a ground press still jumps, and whether an air press boosts.
  bool groundPressJumps;
  bool airPressBoosts;
  int bullsLeftBehind;
};

TEST(WrestlingRide, TheRingsTriggersDriveTheRidesStates) {
  const Vector2 foot = LutteController::kOnFootSize, footAt = LutteController::kOnFootOffset;
  const Vector2 bull = LutteController::kOnTaurusSize, bullAt = LutteController::kOnTaurusOffset;
  const RideCase cases[] = {
      {"on foot: the jump rules hold", {}, 0.0f, false, false, 1.0f, foot, footAt, 0, false, false, 0},
      {"the stop and end triggers leave a wrestler on foot alone",
       {"TaurusStopJump", "TaurusEnd"},
       0.5f,
       false,
       false,
       1.0f,
       foot,
       footAt,
       0,
       false,
       false,
       0},
      {"mounted: bigger, faster, protected; ground jumps without rules, air boosts",
       {"TaurusStart"},
       0.0f,
       true,
       false,
       1.3f,
       bull,
       bullAt,
       1,
       true,
       true,
       0},
      {"a second bull does not mount a rider twice",
       {"TaurusStart", "TaurusStart"},
       0.0f,
       true,
       false,
       1.3f,
       bull,
       bullAt,
       1,
       true,
       true,
       0},
      {"mounted and blocked: the main action does nothing",
       {"TaurusStart", "TaurusStopJump"},
       0.0f,
       true,
       true,
       1.3f,
       bull,
       bullAt,
       1,
       false,
       false,
       0},
      {"dismounted: on foot again, unprotected, the bull sliding away",
       {"TaurusStart", "TaurusStopJump", "TaurusEnd"},
       0.4f,
       false,
       false,
       1.0f,
       foot,
       footAt,
       0,
       false,
       false,
       1},
  };
  for (const RideCase& c : cases) {
    SCOPED_TRACE(c.name);
    WrestlerWorld w;
    for (const char* trigger : c.triggers) w.Touch(trigger);
    w.run.world.StepSeconds(c.waitAfter);
    w.run.Settle(w.Wrestler());
    LutteController& r = w.Wrestler();
    EXPECT_EQ(r.isOnTaurus, c.mounted);
    EXPECT_EQ(r.TaurusDetach, c.blocked);
    EXPECT_NEAR(r.SpeedFactor(), c.speedFactor, 1e-4f);
    EXPECT_EQ(r.capsuleCollider->size(), c.colliderSize);
    EXPECT_EQ(r.capsuleCollider->offset(), c.colliderOffset);
    EXPECT_EQ(w.RideEffects(), c.rideEffects);
    EXPECT_EQ(r.ProtectedByTheRide(), c.rideEffects > 0);
    EXPECT_EQ(w.BullsLeftBehind(), c.bullsLeftBehind);

    // No jump allowed by the rules: only a press that ignores them jumps.
    EventLog events;
    r.NumberOfJumpsAllowed = 0;
    r.jumpsLeft = 0;
    w.Press();
    EXPECT_EQ(events.Count("Jump"), c.groundPressJumps ? 1 : 0) << "a ground press the jump rules refuse";
    w.Release();
    if (!c.groundPressJumps) continue;
    w.run.world.StepSeconds(0.25);
    ASSERT_FALSE(r.grounded);
    w.Press();
    EXPECT_EQ(r.IsBoosting(), c.airPressBoosts);
  }
}

TEST(WrestlingRide, TheDismountWaitsForTheGroundThenHopsOffTwoUnitsHigherWithFullJumps) {
  WrestlerWorld w;
  w.Touch("TaurusStart");
  LutteController& r = w.Wrestler();
  // High above the ring: the end trigger is met in the air.
  r.rigidBody()->SetPosition({r.transform().position().x, 6.0f});
  r.rigidBody()->SetVelocity({});
  w.run.world.Step();
  w.Touch("TaurusEnd");
  int frames = 0;
  while (!r.grounded && frames < 120) {
    EXPECT_TRUE(r.isOnTaurus) << "still riding while coming down, frame " << frames;
    w.run.world.Step();
    ++frames;
  }
  ASSERT_TRUE(r.grounded);
  ASSERT_GT(frames, 10);
  while (r.isOnTaurus && frames < 200) {
    w.run.world.Step();
    ++frames;
  }
  ASSERT_FALSE(r.isOnTaurus);
  EXPECT_EQ(r.jumpsLeft, r.NumberOfJumpsAllowed) << "the hop off leaves every jump";
  EXPECT_GT(r.transform().position().y, 1.9f) << "lifted off the bull";
  EXPECT_EQ(w.BullsLeftBehind(), 1);
  w.run.world.StepSeconds(0.2);
  EXPECT_GT(r.rigidBody()->velocity().y, 0.0f) << "and hopping";
}

TEST(WrestlingRide, ABoostThatEndsByItselfWaitsForAGroundJumpBeforeTheNextOne) {
  WrestlerWorld w;
  w.Touch("TaurusStart");
  LutteController& r = w.Wrestler();
  // Held still high in the air, where nothing is under the rider.
  Rigidbody2D& body = *r.rigidBody();
  body.SetGravityScale(0.0f);
  body.SetPosition({r.transform().position().x, 8.0f});
  body.SetVelocity({});
  w.run.world.Step();
  ASSERT_FALSE(r.grounded);
  w.Press();
  w.Release();
  ASSERT_TRUE(r.IsBoosting());
  w.run.world.StepSeconds(r.boostMaxDuration + 0.1f);
  EXPECT_TRUE(r.BoostSpent());
  EXPECT_NEAR(r.SpeedFactor(), r.speedFactorOnTaurus, 1e-4f) << "the ride's speed, not 1, after the boost";
  EXPECT_FLOAT_EQ(r.ModelContainer->transform().localScale().x, 1.0f);
  const float elapsed = r.BoostElapsed();
  w.Press();
  w.Release();
  EXPECT_EQ(r.BoostElapsed(), elapsed) << "no second air boost";

  r.rigidBody()->SetGravityScale(3.0f);
  w.run.Settle(r);
  w.Press();
  w.Release();
  EXPECT_FALSE(r.IsBoosting()) << "the ground jump clears the spent boost";
  w.run.world.StepSeconds(0.2);
  w.Press();
  EXPECT_TRUE(r.IsBoosting());
  EXPECT_FALSE(r.BoostSpent());
}

// Before the mend, the pickup's one-effect rule removed the ride's protection: the rider died on the next
// ordinary hazard, and the dismount ended an effect that was gone.
TEST(WrestlingRide, APowerUpTakenOnTheBullLeavesTheRideProtectedAndTheDismountEndsBoth) {
  WrestlerWorld w(1);
  LutteController& r = w.Wrestler();
  const float jumpForce = r.JumpForce;
  w.Touch("TaurusStart");
  Offer(w.run, {ValueRecord("JumpBoostEffect", 17.0f, -1.0f)});
  auto* boost = dynamic_cast<JumpBoostEffect*>(Take(w.run, 0));
  ASSERT_NE(boost, nullptr);
  EXPECT_EQ(r.JumpForce, 17.0f);
  EXPECT_EQ(w.RideEffects(), 1) << "the ride's protection stays";

  w.HazardOnTheWrestler(false);
  w.run.world.Step(4);
  EXPECT_FALSE(r.IsDead()) << "an ordinary hazard cannot hurt the rider";

  w.Touch("TaurusEnd");
  w.run.world.StepSeconds(0.4);
  EXPECT_FALSE(r.isOnTaurus);
  EXPECT_EQ(w.RideEffects(), 0);
  EXPECT_FALSE(r.invulnerabilityEffect);
  EXPECT_EQ(PowerUpEffect::ActiveOn(r.gameObject()), boost) << "the power-up outlives the ride";

  // A second power-up replaces the first as always, and on foot a hazard kills again.
  Offer(w.run, {ValueRecord("JumpBoostEffect", 15.0f, -1.0f)});
  ASSERT_NE(Take(w.run, 0), nullptr);
  EXPECT_EQ(r.JumpForce, 15.0f);
  EXPECT_NE(jumpForce, 15.0f);
  w.run.Settle(r);
  w.HazardOnTheWrestler(false);
  for (int i = 0; i < 6 && !r.IsDead(); ++i) w.run.world.Step();
  EXPECT_TRUE(r.IsDead());
}

// The extra life and the ride together: the bull spares the rider, so the hits it takes in the ring cost the
// extra life nothing and do not blink the rider; the life is still there once the rider is on foot.
TEST(WrestlingRide, AnExtraLifeTakenOnTheBullIsKeptForAfterTheRide) {
  WrestlerWorld w(1);
  LutteController& r = w.Wrestler();
  w.Touch("TaurusStart");
  Offer(w.run, {ValueRecord("LifeEffect", 1.0f, -1.0f)});
  auto* life = dynamic_cast<LifeEffect*>(Take(w.run, 0));
  ASSERT_NE(life, nullptr);
  ASSERT_EQ(w.run.game->CurrentLives(), 2);
  SpriteRenderer* sprite = r.ModelContainer->spriteRenderer.Get();
  ASSERT_NE(sprite, nullptr);
  for (int hit = 0; hit < 3; ++hit) {
    w.HazardOnTheWrestler(false);
    w.run.world.Step(4);
  }
  EXPECT_FALSE(r.IsDead());
  EXPECT_EQ(w.run.game->CurrentLives(), 2) << "the ride's hits cost nothing";
  EXPECT_TRUE(life->extraLifeHeld);
  EXPECT_TRUE(sprite->enabled()) << "and blink nothing";

  w.Touch("TaurusEnd");
  w.run.world.StepSeconds(0.4);
  ASSERT_FALSE(r.isOnTaurus);
  w.run.Settle(r);
  w.HazardOnTheWrestler(false);
  for (int i = 0; i < 6 && w.run.game->CurrentLives() == 2; ++i) w.run.world.Step();
  EXPECT_FALSE(r.IsDead()) << "on foot the extra life takes the hit";
  EXPECT_EQ(w.run.game->CurrentLives(), 1);
}

TEST(WrestlingRide, AForcedHazardKillsTheRider) {
  WrestlerWorld w(1);
  w.Touch("TaurusStart");
  LutteController& r = w.Wrestler();
  w.HazardOnTheWrestler(true);
  for (int i = 0; i < 6 && !r.IsDead(); ++i) w.run.world.Step();
  EXPECT_TRUE(r.IsDead());
}

TEST(WrestlingPants, EachPairDressesTheWrestlerInTheNextPantsUntilTheyAreAllShown) {
  for (const int taken : {0, 1, 3, 5}) {
    SCOPED_TRACE(std::to_string(taken) + " pants taken");
    WrestlerWorld w;
    LutteController& r = w.Wrestler();
    ASSERT_EQ(r.Pants.size(), 3u);
    for (int i = 0; i < taken; ++i) {
      w.run.Spawn("Lutte/Pants", w.run.RunnerMiddle());
      w.run.world.Step(3);
    }
    EXPECT_EQ(r.index, std::min(taken, 3));
    for (std::size_t k = 0; k < r.Pants.size(); ++k)
      EXPECT_EQ(r.Pants[k]->activeFlag(), static_cast<int>(k) < taken) << "pants " << k;
  }
}

TEST(WrestlingPants, APairDressesOncePerAppearance) {
  WrestlerWorld w;
  LutteController& r = w.Wrestler();
  GameObject& pants = w.run.Spawn("Lutte/Pants", w.run.RunnerMiddle());
  w.run.world.Step(3);
  ASSERT_EQ(r.index, 1);
  // Touched again before it hides: still the same appearance.
  pants.transform().SetPosition(w.run.RunnerMiddle() + Vector3(3.0f, 0.0f, 0.0f));
  w.run.world.Step(2);
  pants.transform().SetPosition(w.run.RunnerMiddle());
  w.run.world.Step(3);
  EXPECT_EQ(r.index, 1);
  // Its segment comes round again.
  w.run.world.StepSeconds(0.6);
  ASSERT_FALSE(pants.activeFlag());
  pants.SetActive(true);
  pants.transform().SetPosition(w.run.RunnerMiddle());
  w.run.world.Step(3);
  EXPECT_EQ(r.index, 2);
}

}  // namespace
}  // namespace dw::test
