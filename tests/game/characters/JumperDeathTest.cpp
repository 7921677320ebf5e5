// Falling out of the level kills the player's runner whatever protects it; the death plays once, tints the
// model from red to white and removes the runner.
#include "CharacterWorld.hpp"
#include "core/DWLevelManager.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw::test {
namespace {

TEST(JumperDeathTest, AFallOutOfTheBoundsKillsThroughGodModeAndProtection) {
  CharacterWorld w;
  CharacterSetup setup;
  setup.godMode = true;
  w.BuildLevel(setup);
  DWJumper& c = *w.Character();
  w.Settle(c);
  // A protecting effect answers "KillPlayer" by cancelling the kill; a forced kill never asks.
  EventLog events;
  Subscription protector = Engine::Get().events().Listen<GameEvent>([&](const GameEvent& e) {
    if (e.EventName == "KillPlayer") w.level->PreventKill();
  });

  // The count is read before the fall, so the later check holds whatever number of lives the level
  // starts with.
  const int lives = w.game->CurrentLives();
  c.rigidBody()->SetPosition({CharacterWorld::kColumn, -40.0f});
  w.world.Step();
  EXPECT_TRUE(c.IsDead());
  EXPECT_EQ(w.game->CurrentLives(), lives - 1) << "the fall cost a life (and the level started again)";
  ASSERT_EQ(w.level->currentPlayableCharacters.size(), 1u);
  // The restarted level again holds one character. Comparing addresses shows that it is a new
  // runner and not the dead one revived.
  EXPECT_NE(w.level->currentPlayableCharacters[0].Get(), &c);
  EXPECT_EQ(events.Count("KillPlayer"), 0);
}

TEST(JumperDeathTest, AnAIRunnerIsNeverKilledByTheBounds) {
  CharacterWorld w;
  w.BuildLevel();
  GameObject* ai = Instantiate(Resources::Load<Prefab>("prefabs/characters/AIRunner"));
  ASSERT_NE(ai, nullptr);
  auto& aiJumper = *ai->GetComponent<DWJumper>();
  // These boundaries belong to the AI runner itself. They are wide enough to contain y = -40, so
  // the fall is tested against the level's bounds alone.
  ai->GetComponent<AIController>()->boundaries = {-1000.0f, -1000.0f, 2000.0f, 2000.0f};
  w.world.Step();
  aiJumper.rigidBody()->SetPosition({0.0f, -40.0f});
  w.world.StepSeconds(0.1);
  EXPECT_FALSE(aiJumper.IsDead());
  EXPECT_FALSE(ai->destroying());
  EXPECT_EQ(w.game->Status(), GameStatus::GameInProgress);
}

TEST(JumperDeathTest, DeathPlaysOnceWithItsTintThenRemovesTheRunner) {
  CharacterWorld w;
  w.BuildLevel();
  DWJumper& c = *w.Character();
  w.Settle(c);
  // This reference turns false once the object is destroyed. After the last wait only it may be
  // touched, because c and sprite then refer to a removed runner.
  Ref<GameObject> runner(c.gameObject());
  SpriteRenderer& sprite = *c.ModelContainer->GetComponentInChildren<SpriteRenderer>();
  c.deathForce = {-1.0f, 9.0f, 0.0f};

  w.level->KillCharacter(c);
  EXPECT_TRUE(c.IsDead());
  // No physics step has run since the kill, so gravity has not acted yet and the velocity equals
  // deathForce exactly.
  EXPECT_EQ(c.rigidBody()->velocity(), Vector3(-1.0f, 9.0f, 0.0f));
  for (Collider2D* collider : c.gameObject().GetComponentsInChildren<Collider2D>(true))
    EXPECT_FALSE(collider->enabled());
  c.Die();  // a second death changes nothing
  EXPECT_EQ(c.rigidBody()->velocity(), Vector3(-1.0f, 9.0f, 0.0f));

  w.world.Step();
  EXPECT_FLOAT_EQ(sprite.color.r, 1.0f);
  EXPECT_LT(sprite.color.g, 0.2f) << "the tint starts red";
  EXPECT_GT(sprite.color.g, 0.0f);
  // About 0.27 s have now passed. A half-second tint puts green near 0.27 / 0.5 = 0.53, inside the
  // tolerance around 0.5.
  w.world.StepSeconds(0.25);
  EXPECT_NEAR(sprite.color.g, 0.5f, 0.1f);
  w.world.StepSeconds(0.3);
  EXPECT_EQ(sprite.color, Color::White()) << "the tint ends white";
  EXPECT_TRUE(runner);
  // This brings the total to about 1.07 s, just past the half second of tint plus the half second
  // before removal.
  w.world.StepSeconds(0.5);
  EXPECT_FALSE(runner) << "the runner is gone half a second after the tint";
}

TEST(JumperDeathTest, SpeedPropertiesGoToTheLevelForThePlayer) {
  CharacterWorld w;
  CharacterSetup setup;
  setup.maximumSpeed = 12.0f;
  w.BuildLevel(setup);
  DWJumper& c = *w.Character();
  c.SetBaseSpeed(30.0f);
  EXPECT_FLOAT_EQ(w.level->BaseSpeed(), 12.0f) << "capped at the level's MaximumSpeed";
  c.SetSpeedFactor(0.5f);
  EXPECT_FLOAT_EQ(w.level->SpeedFactor(), 0.5f);
  // The speed is the capped base times the factor, 12 * 0.5 = 6. The factor leaves the base speed
  // itself at 12.
  EXPECT_FLOAT_EQ(c.Speed(), 6.0f);
  EXPECT_FLOAT_EQ(c.BaseSpeed(), 12.0f);
  EXPECT_FALSE(c.isAI());
}

}  // namespace
}  // namespace dw::test
