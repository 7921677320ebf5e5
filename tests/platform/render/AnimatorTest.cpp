/*
 * Drives an Animator through a controller loaded from a fixture file and checks what comes out:
 * the sprite shown, curve values, named events and the current state. The fixture wakes one object
 * with its sprite renderer, event counter and animator in place, and the tests then set parameters
 * and advance the world in steps of 0.05 s. Parameters take effect in the next step, and a state
 * entered in a step begins at time 0, which the expected times rely on. The last test needs no
 * world and feeds wrongly typed values straight to the controller's reader.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RenderWorld.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/render/Animator.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

/// Counts the clip events that reach it by name.
class EventCounter final : public Behaviour {
 public:
  DASHWELL_COMPONENT(EventCounter)
  int steps = 0;
  int destroys = 0;

 protected:
  // The clip events carry nothing but a name, so each name is bound here to the counter it raises.
  void DeclareMessages() override {
    DefineMessage("PlayStepSound", [this] { ++steps; });
    DefineMessage("Destroy", [this] { ++destroys; });
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    controller = AnimatorController::Load(RenderFixture("runner.animator.json"));
    // Dormant until everything is attached: the animator starts as soon as it is enabled, and by
    // then it needs the renderer, the event receiver and the Model child that its curves move.
    GameObject& object = world.scene().CreateDormantObject("Runner");
    sprite = &object.AddComponent<SpriteRenderer>();
    counter = &object.AddComponent<EventCounter>();
    animator = &object.AddComponent<Animator>(controller);
    model = &world.scene().CreateObject("Model", &object.transform());
    world.scene().Wake(object);
  }
  // Needs a sprite to be showing, as it reads through the pointer unchecked.
  const std::string& FrameName() const { return sprite->sprite()->name(); }

  // Comes before the other members and is filled while the constructor loads the controller, so
  // the tests can look up those lines later.
  LogCapture log;         // the fixture has deliberate mistakes
  TestWorld world{0.05};  // 20 frames a second: two frames per clip frame at 10 frames a second
  std::shared_ptr<const AnimatorController> controller;
  // These four point into the world's scene and are set by the constructor.
  SpriteRenderer* sprite = nullptr;
  EventCounter* counter = nullptr;
  Animator* animator = nullptr;
  GameObject* model = nullptr;
};

TEST_F(AnimatorTest, BadEntriesOfTheControllerAreSkippedWithALogLine) {
  EXPECT_EQ(controller->states().size(), 5u);
  EXPECT_EQ(controller->transitions().size(), 5u);  // "Nowhere" and the bool compared as a number are dropped
  EXPECT_TRUE(log.Contains("a clip 'NoSuchClip' it does not have"));
  EXPECT_TRUE(log.Contains("from 'Run' to 'Nowhere'"));
  EXPECT_TRUE(log.Contains("bad condition"));
  // Unlike a bad entry, a file that is missing or is no controller at all gives no controller.
  EXPECT_EQ(AnimatorController::Load(RenderFixture("no-such.animator.json")), nullptr);
  EXPECT_EQ(AnimatorController::Load(RenderFixture("corrupt.svg")), nullptr);
}

TEST_F(AnimatorTest, SpriteFramesLoopAtTheClipsRateAndEventsFireOncePerLoop) {
  // Frame 0 is shown as soon as the animator is enabled.
  EXPECT_EQ(animator->currentStateName(), "Run");
  std::vector<std::string> shown;
  for (int i = 0; i < 8; ++i) {
    // Recorded before the step, so entry i is the frame at i * 0.05 s, and each clip frame of 0.1
    // s appears twice. The folder is cut off, as only the file name is compared.
    shown.push_back(FrameName().substr(FrameName().rfind('/') + 1));
    world.Step();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"white.svg", "white.svg", "edge.svg", "edge.svg", "white.svg", "white.svg",
                                             "edge.svg", "edge.svg"}));
  EXPECT_EQ(sprite->sprite()->pixelsPerUnit(), 50.0f);
  EXPECT_EQ(sprite->sprite()->pivot(), (Vector2{0.5f, 0.0f}));
  // The loop lasts 0.4 s with its event at 0.1 s: after 2 s, five loops, five steps.
  world.StepSeconds(2.0 - 8 * 0.05);
  // The events fall at 0.1, 0.5, 0.9, 1.3 and 1.7 s. The sixth would come at 2.1 s.
  EXPECT_EQ(counter->steps, 5);
}

TEST_F(AnimatorTest, TransitionsFollowConditionsAndExitTimes) {
  // Meets one of two conditions: the jump also asks for a vertical speed above 0.5, so this step
  // must leave the state alone.
  animator->SetBool("Grounded", false);
  world.Step();
  EXPECT_TRUE(animator->IsInState("Run"));  // the speed is not above 0.5 yet
  animator->SetFloat("VerticalSpeed", 3.0f);
  world.Step();
  EXPECT_TRUE(animator->IsInState("Jump"));
  // The jump's curves drive the child's scale and the sprite's alpha.
  world.Step(3);
  // Three steps after entering make 0.15 s of a 0.5 s curve, or 0.3 of the way: scale 1.3 and
  // alpha 0.7.
  EXPECT_NEAR(model->transform().localScale().y, 1.0f + 0.15f / 0.5f, 1e-4f);
  EXPECT_NEAR(sprite->color.a, 1.0f - 0.15f / 0.5f, 1e-4f);
  animator->SetBool("Grounded", true);
  world.Step();
  EXPECT_TRUE(animator->IsInState("Land"));
  // Land plays once (0.2 s) and leaves at its exit time.
  world.Step(3);
  // Entered at time 0, Land is at 0.15 s here. The fourth step brings it to 0.2 s, where it leaves
  // by itself.
  EXPECT_TRUE(animator->IsInState("Land"));
  world.Step();
  EXPECT_TRUE(animator->IsInState("Run"));
  // An integer condition.
  animator->SetInteger("Lives", 0);
  world.Step();
  EXPECT_TRUE(animator->IsInState("Fall"));
}

TEST_F(AnimatorTest, ATriggerIsConsumedOnceByTheTransitionItFires) {
  animator->SetTrigger("Die");
  world.Step();
  EXPECT_TRUE(animator->IsInState("Die"));
  // Consumed: from any state to Die does not restart Die.
  world.Step(3);
  // Restarting in every step would hold the time near 0. Instead it has run on to 0.15 / 0.3 =
  // 0.5.
  EXPECT_NEAR(animator->normalizedTime(), 3 * 0.05f / 0.3f, 1e-4f);
  EXPECT_EQ(counter->destroys, 0);
  // The event lies after 0.15 s and no later than 0.2 s, so this is the step that calls it.
  world.Step();
  EXPECT_EQ(counter->destroys, 1);
  world.Step(10);
  EXPECT_EQ(counter->destroys, 1);  // a clip played once calls its event once

  // A trigger no transition uses waits until one does; ResetTrigger clears it.
  animator->Play("Run");
  animator->SetTrigger("Collect");
  animator->ResetTrigger("Die");
  world.Step();
  // Set and reset between two steps, the trigger is never seen by a transition.
  animator->SetTrigger("Die");
  animator->ResetTrigger("Die");
  world.Step();
  EXPECT_TRUE(animator->IsInState("Run"));
}

TEST_F(AnimatorTest, MissingParametersAreSkippedSilently) {
  // The fixture's mistakes have already filled the log, so the test compares the number of lines
  // and does not expect an empty log.
  const std::size_t before = log.lines().size();
  animator->SetTrigger("Special1");
  animator->SetBool("DoubleJumping", true);
  animator->SetFloat("Grounded", 2.0f);  // exists, but not as a float
  animator->SetInteger("NoSuch", 1);
  world.Step();
  EXPECT_EQ(log.lines().size(), before);
  // The float written under this name must not have touched the bool. A parameter that does not
  // exist reads as false, even after being set to true.
  EXPECT_TRUE(animator->GetBool("Grounded"));
  EXPECT_FALSE(animator->GetBool("DoubleJumping"));
  EXPECT_TRUE(animator->IsInState("Run"));
}

TEST_F(AnimatorTest, DisablingPausesAndEnablingStartsOver) {
  world.Step(3);
  animator->SetEnabled(false);
  const float paused = animator->normalizedTime();
  world.Step(5);
  EXPECT_EQ(animator->normalizedTime(), paused);
  // Set while disabled, this value is lost: enabling puts the parameters back to their defaults as
  // well as the time to 0, without waiting for a step.
  animator->SetBool("Grounded", false);
  animator->SetEnabled(true);
  EXPECT_EQ(animator->normalizedTime(), 0.0f);
  EXPECT_TRUE(animator->GetBool("Grounded"));  // back to the default
}

TEST_F(AnimatorTest, TheControllerCanBeSwappedAtRunTime) {
  // Names no default state and no clips, so the first state listed, Ride, is the one to start in.
  const auto onBike =
      AnimatorController::FromJson(nlohmann::json::parse(R"({"parameters": [{"name": "Pedal", "type": "trigger"}],
                                "states": [{"name": "Ride"}, {"name": "Pedalling"}],
                                "transitions": [{"from": "Ride", "to": "Pedalling",
                                                 "conditions": [{"parameter": "Pedal"}]}]})"),
                                   "bike", AnimatorController::SpritesUnder(DASHWELL_TEST_FIXTURES_DIR));
  world.Step(3);
  animator->SetController(onBike);
  EXPECT_TRUE(animator->IsInState("Ride"));
  // The old controller's parameters go with it and are not merged into the new set.
  EXPECT_FALSE(animator->HasParameter("Die"));
  animator->SetTrigger("Pedal");
  world.Step();
  EXPECT_TRUE(animator->IsInState("Pedalling"));
  // Having no controller is allowed: the animator can still be stepped and reports an empty state
  // name.
  animator->SetController(nullptr);
  world.Step();
  EXPECT_EQ(animator->currentStateName(), "");
}

TEST_F(AnimatorTest, GameTimeStopsWithTheTimeScaleAndRealTimeDoesNot) {
  world.clock().timeScale = 0.0f;
  world.Step(4);
  EXPECT_EQ(animator->normalizedTime(), 0.0f);
  // The same four steps now count, because this mode ignores the time scale: 0.2 s of a 0.4 s loop
  // is 0.5.
  animator->updateMode = Animator::UpdateMode::RealTime;
  world.Step(4);
  EXPECT_NEAR(animator->normalizedTime(), 4 * 0.05f / 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, ACopyStartsFromItsDefaultState) {
  animator->SetBool("Grounded", false);
  animator->SetFloat("VerticalSpeed", 1.0f);
  // Puts the original into another state with changed parameters, so a copy that took over its
  // running state would be noticed.
  world.Step();
  GameObject& copy = Instantiate(animator->gameObject());
  auto* copied = copy.GetComponent<Animator>();
  EXPECT_TRUE(copied->IsInState("Run"));
  EXPECT_TRUE(copied->GetBool("Grounded"));
  world.Step(2);
  EXPECT_GT(copied->normalizedTime(), 0.0f);
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

// A single value of the wrong type refuses the whole file, where a bad transition in the fixture
// costs just that entry.
TEST(AnimatorControllerFile, AValueOfTheWrongTypeRefusesTheFileWithoutTakingTheGameDown) {
  const char* files[] = {
      R"({"clips": {"Run": {"spritePath": 5}}, "states": [{"name": "Run", "clip": "Run"}]})",
      R"({"clips": {"Run": {"frameRate": "fast"}}, "states": [{"name": "Run", "clip": "Run"}]})",
      R"({"states": [{"name": "Run", "speed": [1]}]})",
      R"({"states": [{"name": "Run"}], "defaultState": 3})",
      R"({"states": [{"name": "Run"}], "transitions": [{"from": 1, "to": "Run"}]})",
  };
  for (const char* text : files) {
    SCOPED_TRACE(text);
    // New for each text, so a line logged for an earlier one cannot satisfy the check.
    LogCapture log;
    std::shared_ptr<const AnimatorController> controller;
    // The texts are valid JSON, so parsing them succeeds. The JSON library throws when a value is
    // read as the wrong type, and FromJson has to catch that itself and return null.
    EXPECT_NO_THROW(controller = AnimatorController::FromJson(nlohmann::json::parse(text), "odd.animator.json", {}));
    EXPECT_EQ(controller, nullptr);
    EXPECT_TRUE(log.Contains("odd.animator.json: cannot be read"));
  }
}

}  // namespace
}  // namespace dw::test
