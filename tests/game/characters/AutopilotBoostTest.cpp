// The autopilot on a boost runner: it predicts the boost's height, push and speed as the chair racer really
// takes them, boosts over a gap a jump alone falls short of, keeps off slowing obstacles it can pass, and as the
// shopper jumps for the purchases over its head unless taking one means running into a hazard.
#include <algorithm>
#include <cmath>

#include "AutopilotWorld.hpp"
#include "characters/autopilot/JumpNumbers.hpp"
#include "characters/autopilot/RunnerMotion.hpp"
#include "characters/boost/ChairRacingController.hpp"
#include "characters/boost/ShoppingController.hpp"
#include "objects/SlowPlayerOnTouch.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw::test {
namespace {

using autopilot::ButtonChange;

constexpr const char* kRacer = "prefabs/characters/ChairRacer";

ChairRacingController& Racer(AutopilotWorld& w) { return *dynamic_cast<ChairRacingController*>(w.Character()); }

struct Presses {
  const char* name;
  std::vector<std::pair<int, ButtonChange>> changes;
  bool boosts = true;  // the presses make a boost (else only jumps)
};

TEST(AutopilotBoostModel, PredictsTheBoostersHeightPushAndSpeedFrameByFrame) {
  const Presses cases[] = {
      {"a jump and a held boost at its top",
       {{0, ButtonChange::Press}, {19, ButtonChange::Release}, {24, ButtonChange::Press}, {80, ButtonChange::Release}}},
      {"a boost let go early, before its minimum",
       {{0, ButtonChange::Press}, {19, ButtonChange::Release}, {22, ButtonChange::Press}, {26, ButtonChange::Release}}},
      {"a boost on the way up, let go after its minimum",
       {{0, ButtonChange::Press}, {9, ButtonChange::Release}, {12, ButtonChange::Press}, {40, ButtonChange::Release}}},
      // The press reaches the racer before its update tests the ground again: the frame it lands, it boosts.
      {"presses around the landing of a held jump",
       {{0, ButtonChange::Press}, {30, ButtonChange::Release}, {48, ButtonChange::Press}, {60, ButtonChange::Release}}},
      {"a press the frame after the landing",
       {{0, ButtonChange::Press}, {30, ButtonChange::Release}, {49, ButtonChange::Press}, {60, ButtonChange::Release}},
       false},
  };
  for (const Presses& presses : cases) {
    SCOPED_TRACE(presses.name);
    AutopilotWorld w;
    w.Ground(-10.0f, 300.0f);
    w.Start(6.0f, true, kRacer);
    w.pilot->SetEnabled(false);
    w.world.Step(30);
    ChairRacingController& racer = Racer(w);
    ASSERT_TRUE(racer.grounded);

    const autopilot::JumpNumbers numbers = autopilot::ReadJumpNumbers(racer);
    ASSERT_TRUE(numbers.boost.boosts);
    autopilot::RunnerState start;
    start.feet = racer.GetPlayableCharacterBounds().min().y;
    start.grounded = true;
    start.jumpsLeft = racer.jumpsLeft;
    start.stepAccumulator = static_cast<float>(w.world.clock().time - w.world.clock().stepTime);
    autopilot::RunnerMotion motion(numbers, start);
    const float x0 = racer.transform().position().x;
    const int64_t first = w.world.clock().frameCount + 1;
    for (const auto& [frame, change] : presses.changes) {
      if (change == ButtonChange::Press) w.input.script().PressAt(first + frame, "MainAction");
      if (change == ButtonChange::Release) w.input.script().ReleaseAt(first + frame, "MainAction");
    }
    float worstFeet = 0.0f, worstPush = 0.0f, worstFactor = 0.0f, mostPush = 0.0f;
    bool boosted = false;
    for (int frame = 0; frame < 110; ++frame) {
      ButtonChange change = ButtonChange::None;
      for (const auto& [at, c] : presses.changes)
        if (at == frame) change = c;
      motion.Frame(0.0f, change);
      w.world.Step();
      boosted = boosted || racer.IsBoosting();
      const float push = racer.transform().position().x - x0;
      mostPush = std::max(mostPush, push);
      worstFeet = std::max(worstFeet, std::fabs(racer.GetPlayableCharacterBounds().min().y - motion.state().feet));
      // The column pull moves the runner a little between boosts; the push is what the boost does.
      worstPush = std::max(worstPush, std::fabs(push - motion.state().shift));
      worstFactor = std::max(worstFactor, std::fabs(racer.SpeedFactor() - motion.state().speedFactor));
      EXPECT_EQ(racer.IsBoosting(), motion.state().boosting) << "frame " << frame;
    }
    EXPECT_EQ(boosted, presses.boosts);
    if (presses.boosts) {
      EXPECT_GT(mostPush, 0.2f) << "the boost pushed the racer forward";
    }
    EXPECT_LT(worstFeet, 0.03f) << "the predicted height strays from the real one";
    EXPECT_LT(worstPush, 0.05f) << "the predicted push strays from the real one";
    EXPECT_LT(worstFactor, 0.01f) << "the predicted speed factor strays from the real one";
  }
}

TEST(AutopilotBoostPlay, BoostsOverAGapAJumpAloneFallsShortOf) {
  // At 8 units a second a full jump clears about 6.5 units of floor: this gap needs the boost's glide.
  for (bool pilot : {false, true}) {
    SCOPED_TRACE(pilot ? "with the autopilot" : "jumps only");
    AutopilotWorld w;
    w.Ground(-10.0f, 20.0f);
    w.Ground(29.0f, 120.0f);
    w.Start(8.0f, true, kRacer);
    if (!pilot) {
      // The same run with the best plain jump: a full jump taken at the edge.
      w.pilot->SetEnabled(false);
      while (w.course->transform().position().x > LevelTestWorld::kColumn - 19.6f) w.world.Step();
      w.input.TapMainAction(45);
    }
    bool boosted = false;
    const float from = w.course->transform().position().x;
    while (from - w.course->transform().position().x < 50.0f && w.Alive()) {
      w.world.Step();
      boosted = boosted || (w.Alive() && Racer(w).IsBoosting());
    }
    EXPECT_EQ(w.Alive(), pilot);
    if (pilot) {
      EXPECT_TRUE(boosted);
    }
  }
}

TEST(AutopilotBoostPlay, KeepsOffASlowingObstacleItCanJump) {
  AutopilotWorld w;
  w.Ground(-10.0f, 120.0f);
  w.Start(9.0f, true, kRacer);
  // A pile of boxes on the floor, as the office's slowing obstacles stand.
  GameObject& boxes = w.scene().CreateDormantObject("Boxes", &w.course->transform());
  boxes.AddComponent<Rigidbody2D>().SetBodyType(BodyKind::Kinematic);
  auto& trigger = boxes.AddComponent<BoxCollider2D>();
  trigger.SetIsTrigger(true);
  trigger.SetSize({0.9f, 1.0f});
  trigger.SetOffset({0.0f, 0.5f});
  boxes.AddComponent<SlowPlayerOnTouch>().triggerCollider = Ref<BoxCollider2D>(trigger);
  boxes.transform().SetLocalPosition({24.0f, 0.0f, 0.0f});
  w.scene().Wake(boxes);
  bool stunned = false;
  const float from = w.course->transform().position().x;
  while (from - w.course->transform().position().x < 40.0f && w.Alive()) {
    w.world.Step();
    stunned = stunned || (w.Alive() && Racer(w).isStuned);
  }
  EXPECT_TRUE(w.Alive());
  EXPECT_FALSE(stunned);
  EXPECT_NEAR(w.level->Speed, 9.0f, 0.1f) << "the run kept its speed";
}

TEST(AutopilotShopping, JumpsForPurchasesWhenItIsSafe) {
  struct Case {
    const char* name;
    bool betweenHazards;  // the purchase sits low between two hazards too close to land between
    bool pilot;
    int purchases;  // what the caddy holds after the stretch
  };
  const Case cases[] = {
      {"the autopilot jumps for it", false, true, 1},
      {"running on, the shopper passes under it", false, false, 0},
      {"the autopilot leaves the one between hazards", true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutopilotWorld w;
    w.Ground(-10.0f, 120.0f);
    w.Start(8.0f, true, "prefabs/characters/Shopper");
    if (!c.pilot) w.pilot->SetEnabled(false);
    if (c.betweenHazards) {
      w.Place("Hazard", 20.0f, 0.0f);
      w.Place("Hazard", 22.0f, 0.0f);
      w.Place("Store/PurchaseApples", 21.0f, 0.5f);
    } else {
      // Over the standing shopper's head (its body is 1.9 tall): only a jump takes it.
      w.Place("Store/PurchaseApples", 20.0f, 2.4f);
    }
    auto* shopper = dynamic_cast<ShoppingController*>(w.Character());
    ASSERT_NE(shopper, nullptr);
    w.RunFor(35.0f);
    EXPECT_TRUE(w.Alive());
    EXPECT_EQ(shopper->purchaseCount, c.purchases);
  }
}

}  // namespace
}  // namespace dw::test
