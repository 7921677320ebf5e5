/*
 * Checks what happens when a character touches a hazard, a goal line, an AI marker or a sensor
 * zone. Objects are spawned on a character or moved onto it, and a few frames are stepped so that
 * the physics contacts reach the components. Hazards, goal lines and markers note whom they
 * touched, and for a hazard that memory lasts until it is disabled and enabled again. Most hazard
 * tests call Shield first, so a hit is counted without costing the player a life and the same run
 * can go on to further touches.
 */
#include <gtest/gtest.h>

#include "ObjectsWorld.hpp"
#include "objects/AIActionOnTouch.hpp"
#include "objects/DWKillsPlayerOnTouch.hpp"
#include "objects/ReachGoalOnTouch.hpp"
#include "objects/Sensor.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw::test {
namespace {

/// A computer-driven runner that only notes when its main action goes down and up.
class MarkerRunner : public PlayableCharacter {
 public:
  DASHWELL_COMPONENT(MarkerRunner)
  void MainActionStart() override { starts.push_back(Time::GameTime()); }
  void MainActionEnd() override { ends.push_back(Time::GameTime()); }
  std::vector<double> starts;
  std::vector<double> ends;
};

class TouchActionTest : public ::testing::Test {
 protected:
  void SetUp() override { run.BuildLevel(); }

  /// Every "KillPlayer" is cancelled, as a protective power-up would; counts them.
  void Shield() {
    // Counts attempted kills, not deaths: each KillPlayer is noted and then cancelled through the
    // level, so the runner stays alive for the next touch.
    shield = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) {
      if (e.EventName == "KillPlayer") {
        ++kills;
        run.level->PreventKill();
      }
    });
  }
  // Projection is off by default so the hazard stays where the test puts it and is not thrown away
  // by the first hit.
  DWKillsPlayerOnTouch& Hazard(Vector3 at, bool projection = false) {
    GameObject& object = run.Spawn("Hazard", at);
    auto* hazard = object.GetComponent<DWKillsPlayerOnTouch>();
    hazard->ApplyProjectionEffect = projection;
    return *hazard;
  }
  Vector3 Feet() const { return run.Character()->transform().position(); }

  ObjectsWorld run;
  // Held as a member so the listener lasts for the whole test. Members are destroyed in reverse
  // order, so it goes before run, whose level the listener uses.
  Subscription shield;
  int kills = 0;
};

TEST_F(TouchActionTest, AHazardActsOncePerCharacterPerAppearanceAndLeavesNpcsAlone) {
  Shield();
  DWKillsPlayerOnTouch& hazard = Hazard(Feet());
  run.world.Step(3);
  EXPECT_EQ(kills, 1);
  // Leaving and coming back makes a second contact, so the count staying at 1 is due to the
  // hazard's memory and not to a contact that never ended.
  hazard.transform().SetPosition({20.0f, 0.0f, 0.0f});
  run.world.Step(3);
  hazard.transform().SetPosition(Feet());
  run.world.Step(3);
  EXPECT_EQ(kills, 1) << "a second touch in the same appearance";
  EXPECT_FALSE(run.Character()->IsDead());

  DWJumper& npc = run.SpawnNPC(4.0f);
  hazard.endScreenData = MakeAsset("Npc_Hazard", EndScreenData{});
  hazard.transform().SetPosition(npc.transform().position());
  run.world.Step(3);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(npc.IsDead());
  EXPECT_FALSE(run.gui->endScreenData) << "an NPC's touch names no end screen";
  // The player and the NPC: a touch is remembered even when it leads to no kill.
  EXPECT_EQ(hazard.touchedCharacters.size(), 2u);

  hazard.gameObject().SetActive(false);
  // Enabling puts the hazard back at its recorded start, so that start is moved onto the runner
  // while the hazard is off. Moving the transform alone would be undone.
  hazard.startPosition = Feet();
  hazard.gameObject().SetActive(true);
  EXPECT_EQ(hazard.transform().localPosition(), Feet()) << "each appearance starts from the recorded pose";
  run.world.Step(3);
  EXPECT_EQ(kills, 2) << "a new appearance acts again";
}

TEST_F(TouchActionTest, TheEndScreenShowsTheLastHazardThePlayerTouched) {
  Shield();
  DWKillsPlayerOnTouch& first = Hazard(Feet());
  first.endScreenData = MakeAsset("City_Trash", EndScreenData{});
  run.world.Step(3);
  EXPECT_EQ(run.gui->endScreenData.name(), "City_Trash");
  // The first hazard still overlaps the runner, but it has already acted in this appearance, so
  // the second brings the count to 2 and its end screen is the one that stays.
  DWKillsPlayerOnTouch& second = Hazard(Feet() + Vector3(0.2f, 0.0f, 0.0f));
  second.endScreenData = MakeAsset("City_Hydran", EndScreenData{});
  run.world.Step(3);
  EXPECT_EQ(run.gui->endScreenData.name(), "City_Hydran");
  EXPECT_EQ(kills, 2);
}

TEST_F(TouchActionTest, ForcedKillsIgnoreGodModeAndTheKillPlayerListeners) {
  Shield();
  // Both protections are up at once, god mode and the cancelling listener, so the lost life shows
  // that the forced kill goes past each of them.
  run.level->godMode = true;
  DWKillsPlayerOnTouch& hazard = Hazard(Feet());
  hazard.killEvenIfInvulnerable = true;
  for (int i = 0; i < 5 && run.game->CurrentLives() == 3; ++i) run.world.Step();
  EXPECT_EQ(kills, 0) << "a forced kill raises no KillPlayer";
  EXPECT_EQ(run.game->CurrentLives(), 2);
}

TEST_F(TouchActionTest, AHitFlashesTheHazardRedToWhiteWhileItShakesAndPutsItBack) {
  Shield();
  CameraShakeEvent shake;
  Subscription shakes = Engine::Get().events().Listen<CameraShakeEvent>([&](const CameraShakeEvent& e) { shake = e; });
  DWKillsPlayerOnTouch& hazard = Hazard(Feet());
  hazard.shakeCamera = true;
  // Noted before the hit, because the shake moves the local position and has to end exactly here.
  const Vector3 centre = hazard.transform().localPosition();
  SpriteRenderer* sprite = hazard.GetComponentInChildren<SpriteRenderer>();
  for (int i = 0; i < 5 && kills == 0; ++i) run.world.Step();
  ASSERT_EQ(kills, 1);
  EXPECT_EQ(shake.duration, 0.25f);
  EXPECT_EQ(shake.amplitude, 0.5f);
  EXPECT_EQ(shake.frequency, 0.0f);
  EXPECT_GT(sprite->color.r, 0.9f);
  EXPECT_LT(sprite->color.g, 0.2f) << "red at the start";
  bool moved = false;
  // Any single frame away from the centre is enough, since a shake may pass through its centre on
  // some frame.
  for (int i = 0; i < 10; ++i) {
    run.world.Step();
    moved = moved || hazard.transform().localPosition() != centre;
  }
  EXPECT_TRUE(moved);
  // With the ten frames above this is over half a second after the hit, by which time both the
  // flash and the shake have ended.
  run.world.StepSeconds(0.4);
  EXPECT_EQ(sprite->color, Color::White());
  EXPECT_EQ(hazard.transform().localPosition(), centre);
}

TEST_F(TouchActionTest, AThrownHazardFliesOffTiltedAndIsMadeReadyWhenEnabledAgain) {
  Shield();
  DWKillsPlayerOnTouch& hazard = Hazard(Feet(), true);
  const Vector3 start = hazard.startPosition;
  auto* body = hazard.GetComponent<Rigidbody2D>();
  for (int i = 0; i < 5 && kills == 0; ++i) run.world.Step();
  ASSERT_EQ(kills, 1);
  EXPECT_EQ(hazard.gameObject().layer(), 11);
  EXPECT_FALSE(hazard.triggerCollider->enabled());
  EXPECT_TRUE(hazard.physicCollider->enabled());
  EXPECT_EQ(body->bodyType(), BodyKind::Dynamic);
  // Read on the frame of the hit, before the flight can turn the body further. The tilt may vary
  // between 18 and 22 degrees, so a range is checked.
  const float tilt = hazard.transform().localRotation();
  EXPECT_GE(tilt, 18.0f);
  EXPECT_LE(tilt, 22.0f);
  run.world.Step(6);
  EXPECT_GT(body->velocity().y, 0.0f) << "pushed up";
  EXPECT_GE(body->velocity().x, 0.0f);

  // One disable and enable must undo all that the throw changed: pose, layer, the swapped
  // colliders, the body type and the sprite's sorting. Otherwise the hazard would come back
  // falling and without its trigger.
  hazard.gameObject().SetActive(false);
  hazard.gameObject().SetActive(true);
  EXPECT_EQ(hazard.transform().localPosition(), start);
  EXPECT_EQ(hazard.transform().localRotation(), 0.0f);
  EXPECT_EQ(hazard.gameObject().layer(), 0);
  EXPECT_TRUE(hazard.triggerCollider->enabled());
  EXPECT_FALSE(hazard.physicCollider->enabled());
  EXPECT_EQ(body->bodyType(), BodyKind::Kinematic);
  SpriteRenderer* sprite = hazard.GetComponentInChildren<SpriteRenderer>();
  EXPECT_EQ(sprite->sortingLayerName(), "Platforms");
  EXPECT_EQ(sprite->sortingOrder, 1);
}

TEST_F(TouchActionTest, TheGoalLineEndsTheRunASecondAfterAnyRunnerButSoundsOnlyForThePlayer) {
  GameObject& playersLine = run.Spawn("GoalLine", Feet());
  // The long delay keeps the player's own line from ending the run first, so the goal reached
  // below comes from the NPC's line.
  playersLine.GetComponent<ReachGoalOnTouch>()->delayBeforeReachGoalEvent = 5.0f;
  run.world.Step(3);
  EXPECT_EQ(run.SoundsPlaying("goal"), 1);

  DWJumper& npc = run.SpawnNPC(4.0f);
  const int sounds = run.SoundsPlaying("goal");
  GameObject& goal = run.Spawn("GoalLine", npc.transform().position());
  auto* line = goal.GetComponent<ReachGoalOnTouch>();
  run.world.Step(3);
  EXPECT_EQ(line->touchedCharacters.size(), 1u);
  // At most, not equal: the player's goal sound may finish during these frames and lower the
  // count.
  EXPECT_LE(run.SoundsPlaying("goal"), sounds) << "no goal sound for an NPC";
  run.world.Step();
  EXPECT_TRUE(line->animator->IsInState("Reached"));
  EXPECT_EQ(run.game->Status(), GameStatus::GameInProgress);
  run.world.StepSeconds(1.0);
  EXPECT_EQ(run.game->Status(), GameStatus::GoalReached);
}

TEST_F(TouchActionTest, AMarkerHoldsAnNpcsMainActionForItsDurationAndIgnoresThePlayer) {
  GameObject& npcObject = run.scene().CreateObject("Bot");
  npcObject.tag = "NPC";
  npcObject.transform().SetPosition({6.0f, 3.0f, 0.0f});
  auto& body = npcObject.AddComponent<Rigidbody2D>();
  // Without gravity the bot hangs in place, so it meets the marker once and does not fall through
  // it.
  body.SetGravityScale(0.0f);
  npcObject.AddComponent<BoxCollider2D>();
  auto& bot = npcObject.AddComponent<MarkerRunner>();

  GameObject& marker = run.Spawn("AIMarker", {6.0f, 1.5f, 0.0f});
  run.world.Step(3);
  ASSERT_EQ(bot.starts.size(), 1u);
  EXPECT_TRUE(bot.ends.empty());
  run.world.StepSeconds(0.6);
  ASSERT_EQ(bot.ends.size(), 1u);
  // The hold is 0.5 seconds, and both ends fall on frames, so one and a half frames of error are
  // allowed.
  EXPECT_NEAR(bot.ends[0] - bot.starts[0], 0.5, 1.5 / 60.0);

  const int jumpsLeft = run.Character()->jumpsLeft;
  marker.transform().SetPosition(Feet());
  run.world.Step(3);
  EXPECT_EQ(run.Character()->jumpsLeft, jumpsLeft) << "the player's runner does not jump on a marker";
  // Both characters are on record, so the marker did meet the player's runner and chose not to
  // act; the unchanged jump count is not just a missed contact.
  EXPECT_TRUE(marker.GetComponent<AIActionOnTouch>()->touchedCharacters.size() == 2u);
}

TEST_F(TouchActionTest, ASensorForwardsItsContactsToEveryListenerUntilRemoved) {
  GameObject& zone = run.scene().CreateObject("Zone");
  zone.transform().SetPosition({10.0f, 1.0f, 0.0f});
  zone.AddComponent<BoxCollider2D>().SetIsTrigger(true);
  auto& sensor = zone.AddComponent<Sensor>();
  int first = 0;
  int second = 0;
  // Adds to the count only when the sensor passed in is this very one, so it checks the argument
  // as well as the call.
  const int id = sensor.onTriggerEnter.AddListener([&](Sensor& s, Collider2D&) { first += &s == &sensor ? 1 : 0; });
  sensor.onTriggerEnter.AddListener([&](Sensor&, Collider2D&) { ++second; });
  zone.transform().SetPosition(run.RunnerMiddle());
  run.world.Step(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  sensor.onTriggerEnter.RemoveListener(id);
  // Out and in again gives a second enter event. The removed listener stays at 1 while the other
  // goes to 2, so removal by id leaves the rest in place.
  zone.transform().SetPosition({10.0f, 1.0f, 0.0f});
  run.world.Step(3);
  zone.transform().SetPosition(run.RunnerMiddle());
  run.world.Step(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace dw::test
