// The sports hall: start panels switch the runner into a sport, the main action is that sport's move until it is
// done, goals and hoops score like coins through their reward flights, and the runner is back to running after.
// Opponents let a dashing runner through and stop one that is not. Presses go through the input layer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ObjectsWorld.hpp"
#include "characters/sports/IndoorSportsController.hpp"
#include "core/DWInputManager.hpp"
#include "objects/sports/BasketHoop.hpp"
#include "objects/sports/Opponent.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw::test {
namespace {

class SportsHall {
 public:
  SportsHall() {
    ObjectsSetup setup;
    setup.runner = "prefabs/characters/SportsRunner";
    run.BuildLevel(setup);
    // The presses of the tests reach the runner as a player's do.
    run.scene().CreateObject("Input").AddComponent<DWInputManager>();
    run.world.Step();
  }
  IndoorSportsController& Runner() { return *dynamic_cast<IndoorSportsController*>(run.Character()); }
  Vector3 Feet() { return run.Character()->transform().position(); }
  void Press() {
    run.input.PressMainAction();
    run.world.Step();
  }
  void Release() {
    run.input.ReleaseMainAction();
    run.world.Step();
  }
  /// A tap: pressed for a frame, then let go.
  void Tap() {
    Press();
    Release();
  }
  /// Runs frames until `done` holds, at most `seconds`; whether it held.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0) && !done(); ++i) run.world.Step();
    return done();
  }
  int Points() { return static_cast<int>(run.game->Points()); }
  /// The state the runner's animation set shows now ("Run", "Dash" ...).
  std::string Shown() { return Runner().animator()->currentStateName(); }
  /// Holds the runner still in the air at height y above its column: no gravity, no pull back to its column.
  void Float(float y) {
    IndoorSportsController& r = Runner();
    Rigidbody2D& body = *r.rigidBody();
    body.SetGravityScale(0.0f);
    body.SetPosition({r.transform().position().x, y});
    body.SetVelocity({});
    r.ShouldResetPosition = false;
  }

  ObjectsWorld run;
};

struct SportCase {
  const char* panel;
  IndoorSport sport;
  // Places the sport's goal (and ball) around the runner standing at `feet`.
  std::function<void(SportsHall&, Vector3 feet)> place;
  // The move, through the input layer.
  std::function<void(SportsHall&)> move;
  int points;
  // The animation state the move shows on its way to the goal (none: the throws show the jump).
  const char* moveShown;
};

TEST(IndoorSportsTable, EachPanelsMoveScoresItsGoalAndTheRunnerRunsAgain) {
  const SportCase cases[] = {
      {"StartPanel_Basket", IndoorSport::Basket,
       [](SportsHall& h, Vector3 feet) {
         h.run.Spawn("IndoorSports/BasketHoop", feet + Vector3{0.8f, 3.4f, 0.0f});
       },
       [](SportsHall& h) { h.Press(); }, 5, "Dunk"},
      {"StartPanel_Handball", IndoorSport::Handball,
       [](SportsHall& h, Vector3 feet) {
         h.run.Spawn("IndoorSports/HandballGoal", feet + Vector3{2.0f, 0.0f, 0.0f});
       },
       [](SportsHall& h) {
         h.Tap();
         h.run.world.StepSeconds(0.2);
         h.Tap();
       },
       3, nullptr},
      {"StartPanel_Volleyball", IndoorSport::Volleyball,
       [](SportsHall& h, Vector3 feet) {
         h.run.Spawn("IndoorSports/VolleyNet", feet + Vector3{2.0f, 0.0f, 0.0f});
       },
       [](SportsHall& h) {
         h.Tap();
         h.run.world.StepSeconds(0.2);
         h.Tap();
       },
       3, nullptr},
      {"StartPanel_Unihockey", IndoorSport::Unihockey,
       [](SportsHall& h, Vector3 feet) {
         h.run.Spawn("IndoorSports/FloorballCage", feet + Vector3{4.0f, 0.0f, 0.0f});
         h.run.Spawn("IndoorSports/FloorBall", feet);
       },
       [](SportsHall&) {}, 3, "Shot"},
  };
  for (const SportCase& c : cases) {
    SCOPED_TRACE(c.panel);
    SportsHall hall;
    IndoorSportsController& runner = hall.Runner();
    const Vector3 feet = hall.Feet();
    hall.run.Spawn(std::string("IndoorSports/") + c.panel, feet);
    ASSERT_TRUE(hall.StepUntil([&] { return runner.indoorSport == c.sport; }, 0.2)) << "the panel switches";
    const int before = hall.Points();
    c.place(hall, feet);
    c.move(hall);
    bool shown = false;
    ASSERT_TRUE(hall.StepUntil(
        [&] {
          shown = shown || (c.moveShown && hall.Shown() == c.moveShown);
          return hall.Points() >= before + c.points;
        },
        3.0))
        << "scored " << hall.Points() - before;
    EXPECT_EQ(hall.Points(), before + c.points) << "one goal";
    if (c.moveShown) {
      EXPECT_TRUE(shown) << "the move shows as " << c.moveShown;
    }
    EXPECT_TRUE(hall.StepUntil([&] { return runner.indoorSport == IndoorSport::Running && runner.grounded; }, 3.0))
        << "back to running";
  }
}

TEST(IndoorSports, TheThrowingPressGivesNoLiftAndThrowsAMomentLater) {
  SportsHall hall;
  IndoorSportsController& runner = hall.Runner();
  runner.SetIndoorSports(IndoorSport::Handball);
  hall.Tap();
  hall.run.world.StepSeconds(0.2);
  ASSERT_FALSE(runner.grounded);
  ASSERT_EQ(runner.jumpsLeft, 1);
  const auto balls = [&] { return hall.run.scene().FindByTag("Ball") != nullptr; };
  hall.Press();
  hall.run.world.Step(2);
  EXPECT_LE(runner.rigidBody()->velocity().y, 0.0f) << "the throwing press gives no lift";
  EXPECT_TRUE(runner.ThrowBall);
  EXPECT_FALSE(balls()) << "the ball leaves 0.2 s after the press";
  hall.run.world.StepSeconds(0.2);
  EXPECT_TRUE(balls());
  // A press in the same air time does nothing more than a jump would: there is none left.
  EXPECT_TRUE(hall.StepUntil([&] { return runner.grounded; }, 2.0));
  hall.run.world.Step();
  EXPECT_EQ(runner.indoorSport, IndoorSport::Running) << "the landing after the throw ends the mode";
}

TEST(IndoorSports, RunningOffAnEdgeInHandballGivesANormalAirJumpFirst) {
  SportsHall hall;
  IndoorSportsController& runner = hall.Runner();
  runner.SetIndoorSports(IndoorSport::Handball);
  // Off the floor without a jump: two jumps left, so the first press is an ordinary air jump.
  hall.Float(4.0f);
  hall.run.world.Step();
  ASSERT_EQ(runner.jumpsLeft, 2);
  hall.Press();
  hall.run.world.Step(2);
  EXPECT_GT(runner.rigidBody()->velocity().y, 5.0f) << "a jump with its lift";
  EXPECT_FALSE(runner.ThrowBall);
  hall.Release();
  hall.Press();
  EXPECT_TRUE(runner.ThrowBall) << "the press that uses the last jump throws";
}

struct DashCase {
  const char* name;
  bool groundBelow;
  float startY;
  float expectedY;
};

// A dash ends a jump: down onto the ground under the runner. Over a pit the ground's distance reads -1, and the
// runner must stay where it is (it used to be lifted by a unit and marked grounded).
TEST(IndoorSportsTable, ADashSnapsDownOntoTheGroundAndNeverUpOverAPit) {
  const DashCase cases[] = {
      {"over the floor: down onto it", true, 2.0f, 0.0f},
      {"over a pit: where it was", false, 2.0f, 2.0f},
  };
  for (const DashCase& c : cases) {
    SCOPED_TRACE(c.name);
    SportsHall hall;
    IndoorSportsController& runner = hall.Runner();
    runner.SetIndoorSports(IndoorSport::Unihockey);
    hall.Float(c.startY);
    if (!c.groundBelow) runner.groundRayLength = 0.5f;  // nothing within reach: the rays find no ground
    hall.run.world.Step();
    ASSERT_EQ(runner.DistanceToTheGround < 0.0f, !c.groundBelow);
    hall.Press();
    EXPECT_TRUE(runner.IsBoosting());
    EXPECT_NEAR(runner.transform().position().y, c.expectedY, 0.05f);
  }
}

TEST(IndoorSports, EachDashPressRestartsTheDashAndADashingRunnerLeavesTheFloorBall) {
  SportsHall hall;
  IndoorSportsController& runner = hall.Runner();
  runner.SetIndoorSports(IndoorSport::Unihockey);
  hall.Tap();
  ASSERT_TRUE(runner.IsBoosting());
  hall.run.world.Step(10);
  EXPECT_EQ(hall.Shown(), "Dash");
  const float weight = runner.BoostWeight();
  hall.Tap();
  EXPECT_LT(runner.BoostWeight(), weight) << "the dash starts again";
  hall.run.world.Step(30);
  EXPECT_EQ(hall.Shown(), "Dash") << "a dash started again shows to its own end";
  GameObject& ball = hall.run.Spawn("IndoorSports/FloorBall", hall.Feet());
  hall.run.world.Step(3);
  EXPECT_TRUE(ball.activeFlag()) << "a dashing runner runs through the ball";
  EXPECT_FALSE(runner.ThrowBall);
  ASSERT_TRUE(hall.StepUntil([&] { return !runner.IsBoosting(); }, 2.0));
  EXPECT_TRUE(hall.StepUntil([&] { return hall.Shown() == "Run"; }, 0.3)) << "running again after the dash";
}

TEST(IndoorSports, AHoopDunksOnceAndGivesTwoJumpsBack) {
  SportsHall hall;
  IndoorSportsController& runner = hall.Runner();
  runner.SetIndoorSports(IndoorSport::Basket);
  GameObject& hoopObject = hall.run.Spawn("IndoorSports/BasketHoop", hall.Feet() + Vector3{0.8f, 3.4f, 0.0f});
  auto& hoop = *hoopObject.GetComponent<BasketHoop>();
  hall.Press();
  ASSERT_TRUE(hall.StepUntil([&] { return !hoop.notYetUsed; }, 1.0)) << "the jump reaches the rim";
  EXPECT_TRUE(hall.StepUntil([&] { return runner.indoorSport == IndoorSport::Running; }, 1.0));
  hall.run.world.Step(2);
  EXPECT_GE(runner.jumpsLeft, 2) << "two jumps after the dunk";
  // Touched again in the same appearance: no second dunk, no second score.
  hall.StepUntil([&] { return runner.grounded; }, 2.0);
  const int points = hall.Points();
  runner.SetIndoorSports(IndoorSport::Basket);
  hall.Press();
  hall.run.world.StepSeconds(1.0);
  EXPECT_EQ(hall.Points(), points);
  EXPECT_EQ(runner.indoorSport, IndoorSport::Basket) << "no dunk brought it back to running";
}

TEST(IndoorSports, ABallThrownIntoAPanelIsGone) {
  SportsHall hall;
  const Vector3 feet = hall.Feet();
  hall.run.Spawn("IndoorSports/StartPanel_Volleyball", feet + Vector3{3.0f, 0.0f, 0.0f});
  hall.run.world.Step();
  GameObject* ball = Instantiate(Resources::Load<Prefab>("prefabs/objects/IndoorSports/ThrownVolleyball"));
  ASSERT_NE(ball, nullptr);
  ball->GetComponent<Rigidbody2D>()->SetPosition({feet.x + 1.0f, 1.5f});
  ball->GetComponent<Rigidbody2D>()->SetVelocity({8.0f, 0.0f, 0.0f});
  EXPECT_TRUE(hall.StepUntil([&] { return hall.run.scene().FindByTag("Ball") == nullptr; }, 1.0));
  EXPECT_EQ(hall.Runner().indoorSport, IndoorSport::Running) << "the runner did not touch the panel";
}

struct OpponentCase {
  const char* name;
  bool dashing;
  bool skipWithDash;
  bool killed;
};

TEST(IndoorSportsTable, AnOpponentLetsOnlyADashingRunnerThrough) {
  const OpponentCase cases[] = {
      {"dashing past one that lets dashes through", true, true, false},
      {"running into one that lets dashes through", false, true, true},
      {"dashing into one that stops every runner", true, false, true},
  };
  for (const OpponentCase& c : cases) {
    SCOPED_TRACE(c.name);
    SportsHall hall;
    IndoorSportsController& runner = hall.Runner();
    if (c.dashing) {
      runner.SetIndoorSports(IndoorSport::Unihockey);
      hall.Tap();
      ASSERT_TRUE(runner.IsBoosting());
    }
    EventLog events;
    GameObject& object = hall.run.scene().CreateDormantObject("Opponent");
    auto& trigger = object.AddComponent<BoxCollider2D>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({0.8f, 1.8f});
    trigger.SetOffset({0.0f, 0.9f});
    auto& opponent = object.AddComponent<Opponent>();
    opponent.skipWithDash = c.skipWithDash;
    opponent.triggerCollider = Ref<BoxCollider2D>(trigger);
    object.transform().SetPosition(hall.Feet());
    hall.run.scene().Wake(object);
    hall.run.world.Step(3);
    EXPECT_EQ(events.Count("KillPlayer") > 0, c.killed);
  }
}

}  // namespace
}  // namespace dw::test
