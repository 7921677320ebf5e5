// The House's props with the shipped runner on real triggers: the trampoline's one use per appearance and its
// rule for runners still rising fast, and the camera trigger that lowers the camera's bottom bound.
#include <algorithm>

#include "ObjectsWorld.hpp"
#include "core/DWInputManager.hpp"
#include "objects/props/CameraTrigger.hpp"
#include "objects/props/TrampolineJump.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Camera.hpp"
#include "presentation/DWCameraBehavior.hpp"

namespace dw::test {
namespace {

/// The objects' level with the player's presses reaching the runner through the input manager.
void BuildHouseLevel(ObjectsWorld& w) {
  w.BuildLevel();
  w.level->gameObject().AddComponent<DWInputManager>();
}

/// A trigger box at the runner's column whose middle is at height `middle`, carrying the prop `T`.
template <class T>
T& AddTriggerProp(ObjectsWorld& w, const char* name, float middle, float height) {
  GameObject& object = w.scene().CreateObject(name);
  object.transform().SetPosition({LevelTestWorld::kColumn, middle, 0.0f});
  BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
  box.SetSize({1.5f, height});
  box.SetIsTrigger(true);
  return object.AddComponent<T>();
}

/// The highest the runner's feet get over `seconds`.
float HighestFeet(ObjectsWorld& w, double seconds) {
  float highest = w.Character()->transform().position().y;
  for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
    w.world.Step();
    highest = std::max(highest, w.Character()->transform().position().y);
  }
  return highest;
}

/// The runner's full jump (held past its top), as the player's key gives it.
float JumpAndMeasure(ObjectsWorld& w) {
  w.input.TapMainAction(60);
  return HighestFeet(w, 1.6);
}

/// Sounds started with `clip` that are still there (each goes when its clip has played).
int Playing(ObjectsWorld& w, const AudioClipRef& clip) {
  int n = 0;
  for (AudioSource* source : w.scene().FindObjectsOfType<AudioSource>())
    n += source->clip && source->clip == clip.Get();
  return n;
}

void Reenable(ObjectsWorld& w, Component& prop) {
  prop.gameObject().SetActive(false);
  w.world.Step();
  prop.gameObject().SetActive(true);
}

TEST(HousePropsTest, ATrampolineThrowsUpAStandingRunnerOnceUntilItIsEnabledAgain) {
  ObjectsWorld w;
  BuildHouseLevel(w);
  // The trampoline comes under the runner's feet as its segment scrolls in.
  TrampolineJump& trampoline = AddTriggerProp<TrampolineJump>(w, "Trampoline", 0.1f, 0.4f);
  trampoline.bounceSound = AudioClipRef("house_trampoline");
  w.world.Step(3);
  EXPECT_EQ(Playing(w, trampoline.bounceSound), 1) << "the bounce is heard";
  EXPECT_GT(HighestFeet(w, 1.6), 2.0f);
  EXPECT_FALSE(trampoline.notYetUsed);
  ASSERT_TRUE(w.Character()->grounded);
  // Back down onto it: used up, it throws nobody.
  EXPECT_LT(HighestFeet(w, 1.0), 0.3f);
  Reenable(w, trampoline);
  EXPECT_TRUE(trampoline.notYetUsed);
  EXPECT_GT(HighestFeet(w, 1.6), 2.0f);
}

TEST(HousePropsTest, ATrampolineTouchedWhileRisingFastGivesNoBounceAndIsUsedUp) {
  ObjectsWorld w;
  BuildHouseLevel(w);
  const float plainJump = JumpAndMeasure(w);
  ASSERT_GT(plainJump, 2.0f);
  ASSERT_TRUE(w.Character()->grounded);
  // Hung where the runner's head meets it early in the jump (rising at about 10 units per second), and where
  // it falls back through it on the way down.
  TrampolineJump& trampoline = AddTriggerProp<TrampolineJump>(w, "Trampoline", 2.7f, 0.2f);
  w.world.Step();
  EXPECT_TRUE(trampoline.notYetUsed);
  EXPECT_NEAR(JumpAndMeasure(w), plainJump, 0.1f);
  EXPECT_FALSE(trampoline.notYetUsed);
  // Still used up for the next jump; a new appearance makes it ready again.
  EXPECT_NEAR(JumpAndMeasure(w), plainJump, 0.1f);
  Reenable(w, trampoline);
  EXPECT_TRUE(trampoline.notYetUsed);
}

TEST(HousePropsTest, ACameraTriggerLowersTheCamerasBoundOnceAndTheRaiseBringsItBack) {
  ObjectsWorld w;
  GameObject& cameraObject = w.scene().CreateObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
  cameraObject.AddComponent<Camera>();
  DWCameraBehavior& camera = cameraObject.AddComponent<DWCameraBehavior>();
  camera.moveYCamaraBoundWithTarget = true;
  camera.minOffset = 2.0f;
  camera.maxOffset = 5.0f;
  camera.downDuration = 0.5f;
  camera.upDuration = 0.5f;
  BuildHouseLevel(w);
  EventLog events;
  CameraTrigger& trigger = AddTriggerProp<CameraTrigger>(w, "CameraTrigger", 1.0f, 1.0f);
  w.world.StepSeconds(1.0);
  EXPECT_TRUE(trigger.wasTriggered);
  EXPECT_TRUE(camera.CameraOffSetDown());
  EXPECT_FLOAT_EQ(camera.OffsetYFromTarget, 5.0f);
  const float feet = w.Character()->transform().position().y;
  EXPECT_NEAR(camera.BottomLeftBounds.y, feet - 5.0f, 1e-3f);
  // Jumping out of it and back in does not lower it again; the segment's next appearance does.
  JumpAndMeasure(w);
  EXPECT_EQ(events.Count("CameraOffSetDown"), 1);
  Reenable(w, trigger);
  w.world.Step(2);
  EXPECT_EQ(events.Count("CameraOffSetDown"), 2);
  // Raised again: the bound eases back to the near offset under where the raise began.
  w.world.StepSeconds(1.0);
  RaiseGameEvent("CameraOffSetUp");
  w.world.StepSeconds(1.0);
  EXPECT_FALSE(camera.CameraOffSetDown());
  EXPECT_FLOAT_EQ(camera.OffsetYFromTarget, 2.0f);
  EXPECT_NEAR(camera.BottomLeftBounds.y, feet - 2.0f, 1e-3f);
}

}  // namespace
}  // namespace dw::test
