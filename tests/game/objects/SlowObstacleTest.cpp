// The office's slowing obstacles and its sliding door: a bump ends the chair racer's boost, stuns it and drops
// its speed without a kill; the door comes down in steps each time its segment appears.
#include <gtest/gtest.h>

#include "ObjectsWorld.hpp"
#include "characters/boost/ChairRacingController.hpp"
#include "objects/DoorController.hpp"
#include "objects/SlowPlayerOnTouch.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw::test {
namespace {

// Builds a level around a chosen runner and puts code-made obstacles into it. The speed of 14 lies
// above the obstacle's default of 10, so a slowdown shows up in the level's base speed.
class SlowObstacleTest : public ::testing::Test {
 protected:
  void Build(const std::string& runner = "prefabs/characters/ChairRacer") {
    ObjectsSetup setup;
    setup.runner = runner;
    run.BuildLevel(setup);
    run.level->InitialSpeed = 14.0f;
    run.level->SetSpeed(14.0f);
  }
  // A slowing obstacle as the office's segments carry them: a kinematic body, a trigger and a sprite.
  SlowPlayerOnTouch& Obstacle(Vector3 at) {
    // The object stays dormant until its collider reference and position are set, so the component
    // wakes complete and already in place.
    GameObject& object = run.scene().CreateDormantObject("Box");
    object.AddComponent<Rigidbody2D>().SetBodyType(BodyKind::Kinematic);
    auto& trigger = object.AddComponent<BoxCollider2D>();
    trigger.SetIsTrigger(true);
    trigger.SetSize({0.8f, 1.0f});
    trigger.SetOffset({0.0f, 0.5f});
    object.AddComponent<SpriteRenderer>();
    auto& slow = object.AddComponent<SlowPlayerOnTouch>();
    slow.triggerCollider = Ref<BoxCollider2D>(trigger);
    object.transform().SetPosition(at);
    run.scene().Wake(object);
    return slow;
  }
  // Valid only after Build with a chair racer: for another runner the cast gives null, which is
  // dereferenced here.
  ChairRacingController& Racer() { return *dynamic_cast<ChairRacingController*>(run.Character()); }
  Vector3 Feet() { return run.Character()->transform().position(); }

  ObjectsWorld run;
};

TEST_F(SlowObstacleTest, ABumpWhileBoostingEndsTheBoostStunsAndSlowsWithoutAKill) {
  Build();
  ChairRacingController& racer = Racer();
  racer.PerformBoost();
  run.world.Step(5);
  ASSERT_TRUE(racer.IsBoosting());
  EventLog events;
  SlowPlayerOnTouch& box = Obstacle(Feet());
  SpriteRenderer* sprite = box.GetComponent<SpriteRenderer>();
  // Stopping at the first stunned frame makes the times below count from the bump itself.
  for (int i = 0; i < 5 && !racer.isStuned; ++i) run.world.Step();
  ASSERT_TRUE(racer.isStuned);
  EXPECT_FALSE(racer.IsBoosting());
  EXPECT_FLOAT_EQ(racer.SpeedFactor(), 1.0f);
  EXPECT_FLOAT_EQ(run.level->BaseSpeed(), 10.0f) << "the default speed on touch";
  EXPECT_EQ(events.Count("KillPlayer"), 0);
  EXPECT_FALSE(racer.IsDead());
  EXPECT_EQ(run.game->CurrentLives(), 3);
  EXPECT_LT(sprite->color.g, 0.3f) << "the obstacle flashes red";
  // 0.45 seconds falls between the end of the flash at 0.4 and the end of the stun at 0.5. The
  // further 0.1 brings it to 0.55, past both.
  run.world.StepSeconds(0.45);
  EXPECT_EQ(sprite->color, Color::White()) << "and is white again after 0.4 s";
  EXPECT_TRUE(racer.isStuned) << "the stun lasts its 0.5 s";
  run.world.StepSeconds(0.1);
  EXPECT_FALSE(racer.isStuned);
}

TEST_F(SlowObstacleTest, ABumpNeverSpeedsASlowerRacerUp) {
  Build();
  // Below the obstacle's 10, so the lower of the two, 6, has to stay.
  run.level->SetSpeed(6.0f);
  SlowPlayerOnTouch& box = Obstacle(Feet());
  for (int i = 0; i < 5 && !Racer().isStuned; ++i) run.world.Step();
  ASSERT_TRUE(Racer().isStuned);
  EXPECT_NEAR(run.level->BaseSpeed(), 6.0f, 0.05f) << "speedOnTouch " << box.speedOnTouch << " is a ceiling";
}

TEST_F(SlowObstacleTest, ARunnerOnFootIsNeitherSlowedNorKilled) {
  Build("prefabs/characters/Runner");
  SlowPlayerOnTouch& box = Obstacle(Feet());
  // Far below the level's 14, so any slowing would break the 0.1 tolerance. No stun flag is
  // awaited here, hence a fixed number of frames.
  box.speedOnTouch = 3.0f;
  run.world.Step(4);
  EXPECT_NEAR(run.level->BaseSpeed(), 14.0f, 0.1f) << "a runner on foot is not slowed";
  EXPECT_FALSE(run.Character()->IsDead()) << "nor killed";
}

TEST_F(SlowObstacleTest, AComputerDrivenRacerIsSlowedThroughItsOwnSpeed) {
  Build();
  // A chair racer with its own driver, made in code as an AI runner is.
  GameObject& npc = run.scene().CreateDormantObject("NpcRacer");
  npc.tag = "NPC";
  npc.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
  auto& capsule = npc.AddComponent<CapsuleCollider2D>();
  capsule.SetSize({0.7f, 1.9f});
  capsule.SetOffset({0.0f, 0.95f});
  auto& driver = npc.AddComponent<AIController>();
  driver.boundaries = {-20.0f, -6.0f, 40.0f, 14.0f};
  auto& racer = npc.AddComponent<ChairRacingController>();
  npc.transform().SetPosition({6.0f, 0.05f, 0.0f});
  run.scene().Wake(npc);
  run.world.Step(3);
  // Set after the first frames have run, so the racer is up and driving when it gets a speed
  // unlike both the level's 14 and the obstacle's 4.
  driver.SetBaseSpeed(9.0f);
  SlowPlayerOnTouch& box = Obstacle(npc.transform().position());
  box.speedOnTouch = 4.0f;
  for (int i = 0; i < 5 && !racer.isStuned; ++i) run.world.Step();
  EXPECT_TRUE(racer.isStuned);
  EXPECT_NEAR(driver.BaseSpeed(), 4.0f, 0.2f);
  EXPECT_NEAR(run.level->BaseSpeed(), 14.0f, 0.1f) << "the level's speed is the player's";
}

TEST_F(SlowObstacleTest, TheSameRacerIsSlowedOncePerAppearance) {
  Build();
  SlowPlayerOnTouch& box = Obstacle(Feet());
  for (int i = 0; i < 5 && !Racer().isStuned; ++i) run.world.Step();
  ASSERT_TRUE(Racer().isStuned);
  // The first touch cut the speed to 10. Putting it back to 14 lets a second slowdown show, and
  // the 0.6 seconds let the 0.5 second stun run out so that a new stun would show too.
  run.level->SetSpeed(14.0f);
  run.world.StepSeconds(0.6);
  // Moving away for two frames ends the contact, so coming back is a real second touch and not the
  // first one continuing.
  box.transform().SetPosition(Feet() + Vector3(20.0f, 0.0f, 0.0f));
  run.world.Step(2);
  box.transform().SetPosition(Feet());
  run.world.Step(3);
  EXPECT_FALSE(Racer().isStuned) << "a second touch in the same appearance";
  EXPECT_NEAR(run.level->BaseSpeed(), 14.0f, 0.1f);
  // Switching the object off and on begins a new appearance, which forgets the racers already
  // touched.
  box.gameObject().SetActive(false);
  box.gameObject().SetActive(true);
  box.transform().SetPosition(Feet());
  for (int i = 0; i < 5 && !Racer().isStuned; ++i) run.world.Step();
  EXPECT_TRUE(Racer().isStuned) << "a new appearance slows again";
}

TEST_F(SlowObstacleTest, ADoorComesDownInStepsAndStartsOverEachAppearance) {
  Build();
  GameObject& segment = run.scene().CreateObject("Segment");
  // The door is a child of the segment, so switching the segment off and on does the same to the
  // door. Its height is set while dormant, so waking records 8 as the start.
  GameObject& object = run.scene().CreateDormantObject("Door", &segment.transform());
  object.transform().SetLocalPosition({3.0f, 8.0f, 0.0f});
  auto& door = object.AddComponent<DoorController>();
  run.scene().Wake(object);
  EXPECT_FLOAT_EQ(door.startPosition.y, 8.0f);
  EXPECT_FLOAT_EQ(object.transform().localPosition().y, 7.75f) << "the first step at once";
  // The heights it passes and the game time of each step, over half a second.
  std::vector<float> heights{7.75f};
  std::vector<double> times{Time::GameTime()};
  // Thirty frames are half a second, while the four remaining steps need about 0.2, so a door that
  // failed to stop would add extra heights.
  for (int frame = 0; frame < 30; ++frame) {
    run.world.Step();
    const float y = object.transform().localPosition().y;
    if (y != heights.back()) {
      heights.push_back(y);
      times.push_back(Time::GameTime());
    }
  }
  EXPECT_EQ(heights, (std::vector<float>{7.75f, 7.5f, 7.25f, 7.0f, 6.75f})) << "it stops at the first height below 7";
  // A step can land only on a frame, so its interval may be off by up to one frame; 1.01 leaves a
  // little room for rounding.
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.05, 1.01 / 60.0);
  EXPECT_FLOAT_EQ(object.transform().localPosition().x, 3.0f);

  segment.SetActive(false);
  EXPECT_FLOAT_EQ(object.transform().localPosition().y, 8.0f) << "back at the top when its segment goes";
  segment.SetActive(true);
  // The descent starts over from the top and has ended again well within this half second.
  run.world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(object.transform().localPosition().y, 6.75f);
}

}  // namespace
}  // namespace dw::test
