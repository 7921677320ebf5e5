// AI runners: their own speed against the scrolling world, their boundaries, and their silence on the event bus.
#include "CharacterWorld.hpp"

namespace dw::test {
namespace {

class AIControllerTest : public ::testing::Test {
 protected:
  AIController& SpawnAI(float x) {
    GameObject* ai = Instantiate(Resources::Load<Prefab>("prefabs/characters/AIRunner"));
    EXPECT_NE(ai, nullptr);
    ai->transform().SetPosition({x, 0.05f, 0.0f});
    return *ai->GetComponent<AIController>();
  }
  /// A level whose only runner is the AI one: the player's body would stand in its way.
  void BuildLevel(CharacterSetup setup = {}) {
    setup.characters = 0;
    w.BuildLevel(setup);
  }
  CharacterWorld w;
};

TEST_F(AIControllerTest, ARunnerAtTheLevelsFactorsGainsUntilBothRunAtTopSpeed) {
  CharacterSetup setup;
  setup.initialSpeed = 6.0f;
  setup.maximumSpeed = 12.0f;
  setup.acceleration = 0.5f;
  BuildLevel(setup);
  AIController& ai = SpawnAI(-6.0f);
  ai.boundaries = {-8.0f, -6.0f, 1000.0f, 14.0f};
  w.world.Step();
  EXPECT_NEAR(ai.BaseSpeed(), 6.0f, 0.05f) << "it starts at the level's InitialSpeed";

  // Its speed moves at every physics step and again after every frame: it reaches the top speed at 6 s, the
  // level at 12 s, and it gains twice the speed difference all along: 2 x (9 + 9) = 36 units in all.
  w.world.StepSeconds(2.0);
  EXPECT_GT(ai.BaseSpeed(), w.level->BaseSpeed() + 0.5f);
  EXPECT_NEAR(ai.transform().position().x, -6.0f + 2.0f, 0.3f);
  w.world.StepSeconds(11.0);
  EXPECT_FLOAT_EQ(ai.BaseSpeed(), 12.0f);
  const float x = ai.transform().position().x;
  EXPECT_NEAR(x, -6.0f + 36.0f, 0.6f);
  w.world.StepSeconds(2.0);
  EXPECT_NEAR(ai.transform().position().x, x, 0.05f) << "at equal speeds it holds its place";
}

TEST_F(AIControllerTest, AHigherTopSpeedKeepsItMovingAheadIntoItsRightEdge) {
  BuildLevel();
  AIController& ai = SpawnAI(-6.0f);
  ai.maxSpeedFactor = 1.5f;
  ai.boundaries = {-8.0f, -6.0f, 1000.0f, 14.0f};
  w.world.StepSeconds(20.0);
  EXPECT_FLOAT_EQ(ai.BaseSpeed(), 18.0f);
  const float x = ai.transform().position().x;
  w.world.StepSeconds(1.0);
  EXPECT_NEAR(ai.transform().position().x - x, 2.0f * (18.0f - 12.0f), 0.6f);

  ai.boundaries = {-8.0f, -6.0f, 12.0f, 14.0f};
  w.world.Step();
  EXPECT_FLOAT_EQ(ai.transform().position().x, 4.0f) << "held at the boundaries' right edge";
}

TEST_F(AIControllerTest, ASlowerRunnerFallsBackToItsLeftEdge) {
  BuildLevel();
  AIController& ai = SpawnAI(0.0f);
  ai.maxSpeedFactor = 0.5f;
  ai.boundaries = {-8.0f, -6.0f, 16.0f, 14.0f};
  w.world.StepSeconds(10.0);
  EXPECT_FLOAT_EQ(ai.BaseSpeed(), 6.0f) << "its top speed is half the level's";
  EXPECT_FLOAT_EQ(ai.transform().position().x, -8.0f);
}

TEST_F(AIControllerTest, SpeedPropertiesAreTheRunnersOwnAndItsJumpsRaiseNoEvents) {
  BuildLevel();
  AIController& ai = SpawnAI(-6.0f);
  w.world.Step();
  DWJumper& jumper = *ai.controller;
  ASSERT_TRUE(jumper.isAI());
  jumper.SetBaseSpeed(100.0f);
  EXPECT_FLOAT_EQ(ai.BaseSpeed(), ai.MaximumSpeed());
  jumper.SetBaseSpeed(-3.0f);
  EXPECT_FLOAT_EQ(jumper.BaseSpeed(), 0.0f);
  jumper.SetBaseSpeed(4.0f);
  jumper.SetSpeedFactor(2.0f);
  EXPECT_FLOAT_EQ(jumper.Speed(), 8.0f);
  EXPECT_FLOAT_EQ(w.level->SpeedFactor(), 1.0f) << "the level's factor is left alone";

  EventLog events;
  w.world.StepSeconds(0.5);
  jumper.MainActionStart();
  w.world.Step();
  jumper.MainActionEnd();
  w.world.Step();
  EXPECT_GT(jumper.rigidBody()->velocity().y, 0.0f) << "it did jump";
  EXPECT_EQ(events.Count("Jump"), 0);
  EXPECT_EQ(events.Count("MainActionEnd"), 0);
}

}  // namespace
}  // namespace dw::test
