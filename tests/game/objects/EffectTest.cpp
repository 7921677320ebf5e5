/*
 * Runs power-up effects in a built level and checks what they change and what they put back:
 * lives, hits, game speed, music pitch, the runner's sprite and colliders. The usual path is to
 * offer records, let a runner take one by its index, place a hazard or coin, and step the world so
 * that the contact happens. Most effects arrive through such a pickup, but the first test attaches
 * them through the registry. Levels with a chosen number of lives are built inside the test, the
 * others by the fixture or a helper.
 */
#include <gtest/gtest.h>

#include "ObjectsWorld.hpp"
#include "PowerUpRecords.hpp"
#include "objects/DWCoin.hpp"
#include "objects/DWKillsPlayerOnTouch.hpp"
#include "objects/PowerUpEffectRegistry.hpp"
#include "objects/effects/InvulnerabilityEffect.hpp"
#include "objects/effects/LifeEffect.hpp"
#include "objects/effects/MagneticEffect.hpp"
#include "platform/physics/CircleCollider2D.hpp"

namespace dw::test {
namespace {

// Both flags are set before the world steps again, so the first contact already sees them. `force`
// makes the hazard kill through protection.
DWKillsPlayerOnTouch& HazardAt(ObjectsWorld& run, Vector3 at, bool force) {
  auto* hazard = run.Spawn("Hazard", at).GetComponent<DWKillsPlayerOnTouch>();
  hazard->ApplyProjectionEffect = false;
  hazard->killEvenIfInvulnerable = force;
  return *hazard;
}

/// Steps until the runner is hit (its lives change or it dies), at most a few frames.
void StepUntilHit(ObjectsWorld& run, const DWJumper& runner, int lives) {
  // `lives` must be the count before the hit, as any other number ends the loop without a frame.
  // Running out of frames is not reported, so callers check the outcome themselves.
  for (int i = 0; i < 6 && !runner.IsDead() && run.game->CurrentLives() == lives; ++i) run.world.Step();
}

TEST(ProtectiveEffects, AForcedKillGoesThroughEveryProtectiveEffect) {
  for (const char* kind : {"InvulnerabilityEffect", "LifeEffect", "InvulnerabilityTaurusEffect"}) {
    SCOPED_TRACE(kind);
    ObjectsWorld run;
    // With a single life the kill that gets through also ends the game, which the status check
    // below relies on.
    run.BuildLevel({.lives = 1});
    DWJumper& runner = *run.Character();
    PowerUpEffect* effect =
        PowerUpEffectRegistry::Attach(std::string(PowerUpEffectRegistry::kPrefix) + kind, runner.gameObject());
    ASSERT_NE(effect, nullptr);
    // The Taurus variant is started without a record; the other two get a value of 2 and a
    // duration of -1.
    if (std::string(kind) != "InvulnerabilityTaurusEffect") effect->SetUpEffect(ValueRecord(kind, 2.0f, -1.0f));
    effect->ResetBonus();

    HazardAt(run, runner.transform().position(), false);
    run.world.Step(4);
    EXPECT_FALSE(runner.IsDead()) << "the effect cancels an ordinary kill";
    // For LifeEffect this comes a few frames after the absorbed hit, well inside its two-second
    // blink, so the forced kill is shown to pierce the blink too.
    HazardAt(run, runner.transform().position(), true);
    // The lives are read again here because the ordinary hit may have changed them.
    StepUntilHit(run, runner, run.game->CurrentLives());
    EXPECT_TRUE(runner.IsDead());
    run.world.StepSeconds(1.2);
    EXPECT_EQ(run.game->Status(), GameStatus::GameOver);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the game-over screen keeps time stopped";
  }
}

class EffectTest : public ::testing::Test {
 protected:
  void SetUp() override { run.BuildLevel(); }
  ObjectsWorld run;
};

// The pickup gives one life more than the runner has, and the hit it absorbs takes exactly that one back: with
// one life that is two, then one; with three, four, then three (setting the lives to 2 would cost one).
TEST(ExtraLife, TheFirstHitTakesBackTheLifeThePickupGaveBlinksForItsValueAndLeavesWithItsSound) {
  for (const int lives : {1, 3}) {
    SCOPED_TRACE(std::to_string(lives) + " lives");
    ObjectsWorld run;
    run.BuildLevel({.lives = lives});
    Offer(run, {ValueRecord("LifeEffect", 2.0f, -1.0f)});
    DWJumper& runner = *run.Character();
    // The cast gives null for any other kind of effect, so the assertion below also proves that
    // the record led to the right class.
    auto* life = dynamic_cast<LifeEffect*>(Take(run, 0));
    ASSERT_NE(life, nullptr);
    EXPECT_EQ(run.game->CurrentLives(), lives + 1);
    EXPECT_EQ(run.SoundsPlaying("extra_life"), 1);
    ASSERT_TRUE(life->indicator);
    SpriteRenderer* sprite = life->spriteRenderer.Get();
    ASSERT_NE(sprite, nullptr);
    // The effect must blink the sprite of the runner's own model, or the toggles counted below
    // would say nothing about what the player sees.
    ASSERT_EQ(sprite, runner.ModelContainer->spriteRenderer.Get());

    HazardAt(run, runner.transform().position(), false);
    StepUntilHit(run, runner, lives + 1);
    EXPECT_FALSE(runner.IsDead());
    EXPECT_EQ(run.game->CurrentLives(), lives);
    // A cleared indicator means the extra life is spent; the effect itself stays on the runner
    // until the blink is over.
    EXPECT_FALSE(life->indicator);
    int toggles = 0;
    bool visible = sprite->enabled();
    // Sixty frames are one second. A change every 0.1 s gives about ten, and nine leaves room for
    // one falling outside the window.
    for (int i = 0; i < 60; ++i) {
      run.world.Step();
      if (sprite->enabled() != visible) {
        visible = sprite->enabled();
        ++toggles;
      }
    }
    EXPECT_GE(toggles, 9) << "about every 0.1 s";
    HazardAt(run, runner.transform().position(), false);
    run.world.Step(4);
    EXPECT_FALSE(runner.IsDead()) << "hits during the blink are prevented too";
    EXPECT_EQ(run.game->CurrentLives(), lives) << "and cost nothing more";
    EXPECT_EQ(run.SoundsPlaying("powerup_end"), 0);

    // About 1.07 s of the blink has passed (60 + 4 frames), so another second goes beyond the
    // record's value of 2 s and the effect ends.
    run.world.StepSeconds(1.0);
    EXPECT_EQ(PowerUpEffect::ActiveOn(runner.gameObject()), nullptr);
    EXPECT_EQ(run.SoundsPlaying("powerup_end"), 1);
    // The blink could stop on a hidden phase, so the end has to show the sprite again.
    EXPECT_TRUE(sprite->enabled());
    EXPECT_EQ(run.game->CurrentLives(), lives);
  }
}

// A computer-driven runner's power-up acts on that runner alone: neither its extra life nor its invulnerability
// touches the player's lives, the game's speed or the player's kills; and the player's extra life is not spent
// on a kill of that runner.
TEST(RunnersOwnEffects, AnEffectOnAComputerRunnerNeverActsOnThePlayer) {
  {
    ObjectsWorld run;
    run.BuildLevel({.lives = 3});
    // LifeEffect takes its blink time from the value, here 2 s, while InvulnerabilityEffect runs
    // for its duration; 30 s outlasts this test.
    Offer(run, {ValueRecord("LifeEffect", 2.0f, -1.0f), ValueRecord("InvulnerabilityEffect", 0.0f, 30.0f)});
    DWJumper& runner = *run.Character();
    DWJumper& npc = run.SpawnNPC(4.0f);

    // The third argument names who takes the pickup; without it the player does.
    ASSERT_NE(dynamic_cast<LifeEffect*>(Take(run, 0, &npc.gameObject())), nullptr);
    EXPECT_EQ(run.game->CurrentLives(), 3) << "the runner's extra life is not the player's";
    // Killed directly and not by a hazard, so that no contact can involve the player.
    run.level->KillCharacter(npc);
    EXPECT_EQ(run.game->CurrentLives(), 3);

    ASSERT_NE(dynamic_cast<InvulnerabilityEffect*>(Take(run, 1, &npc.gameObject())), nullptr);
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "the game does not speed up for another runner";
    HazardAt(run, runner.transform().position(), false);
    StepUntilHit(run, runner, 3);
    EXPECT_TRUE(runner.IsDead()) << "the runner's invulnerability does not spare the player";
  }
  // The first world ended with the block above, so the two levels never exist together.
  ObjectsWorld other;
  other.BuildLevel({.lives = 3});
  Offer(other, {ValueRecord("LifeEffect", 2.0f, -1.0f)});
  DWJumper& player = *other.Character();
  DWJumper& rival = other.SpawnNPC(4.0f);
  auto* life = dynamic_cast<LifeEffect*>(Take(other, 0));
  ASSERT_NE(life, nullptr);
  ASSERT_EQ(other.game->CurrentLives(), 4);
  other.level->KillCharacter(rival);
  EXPECT_EQ(other.game->CurrentLives(), 4) << "the player's extra life is not spent on another runner's kill";
  // Still set, so the life is unspent; the hazard below then uses it and brings 4 back to 3.
  EXPECT_TRUE(life->indicator);
  HazardAt(other, player.transform().position(), false);
  StepUntilHit(other, player, 4);
  EXPECT_FALSE(player.IsDead());
  EXPECT_EQ(other.game->CurrentLives(), 3);
}

TEST_F(EffectTest, InvulnerabilitySpeedsTheGameAndTheMusicThenPutsBothBackExactly) {
  GameObject& musicObject = run.scene().CreateObject("Music");
  auto& music = musicObject.AddComponent<AudioSource>();
  // Has to be set before the pickup, as the effect changes the pitch of this source when it
  // starts.
  run.sound->backgroundMusic = Ref<AudioSource>(music);
  Offer(run, {ValueRecord("InvulnerabilityEffect", 0.0f, 3.0f)});
  DWJumper& runner = *run.Character();
  auto* effect = dynamic_cast<InvulnerabilityEffect*>(Take(run, 0));
  ASSERT_NE(effect, nullptr);
  SpriteRenderer* sprite = effect->spriteRenderer.Get();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(Time::TimeScale(), 1.2f);
  EXPECT_EQ(music.pitch(), 1.25f);
  EXPECT_NE(sprite->color, Color::White());

  HazardAt(run, runner.transform().position(), false);
  run.world.Step(4);
  EXPECT_FALSE(runner.IsDead());

  while (effect->timeLeft >= 1.4f) run.world.Step();
  // The loop stops just under 1.4 s left, clear of the 1.5 s mark, so a frame more or less does
  // not matter.
  EXPECT_EQ(music.pitch(), 1.0f) << "the last 1.5 s play at the normal pitch";
  int toggles = 0;
  bool visible = sprite->enabled();
  for (int i = 0; i < 30; ++i) {
    run.world.Step();
    toggles += sprite->enabled() != visible ? 1 : 0;
    visible = sprite->enabled();
  }
  EXPECT_GE(toggles, 4);
  // Together with the 30 frames above this makes 2 s, more than the 1.4 s that were left.
  run.world.StepSeconds(1.5);
  EXPECT_EQ(PowerUpEffect::ActiveOn(runner.gameObject()), nullptr);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(music.pitch(), 1.0f);
  EXPECT_EQ(sprite->color, Color::White());
  EXPECT_TRUE(sprite->enabled());
}

TEST_F(EffectTest, TheMagnetPullsWhatItsCircleThreeUnitsAheadTouches) {
  PowerUpValue magnet;
  magnet.powerUpEffect = "MagneticEffect";
  magnet.value = 2.0f;
  magnet.duration = -1.0f;
  Offer(run, {Record("Magnet", magnet)});
  DWJumper& runner = *run.Character();
  auto* effect = dynamic_cast<MagneticEffect*>(Take(run, 0));
  ASSERT_NE(effect, nullptr);
  run.world.Step();
  CircleCollider2D* circle = effect->circleCollider.Get();
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(&circle->gameObject(), &runner.ModelContainer->gameObject());
  // The radius is the record's value; the offset of 3 is the effect's own.
  EXPECT_EQ(circle->radius(), 2.0f);
  EXPECT_EQ(circle->offset(), Vector2(3.0f, 0.0f));
  EXPECT_TRUE(circle->isTrigger());

  const Vector3 feet = runner.transform().position();
  // The circle reaches from about 1 to 5 units ahead, so 4.6 lies inside. The coin 1.6 behind
  // would be within 2 units of the runner, so it would be pulled too if the circle were not
  // shifted forward.
  auto* ahead = run.Spawn("Coin", feet + Vector3(4.6f, 0.5f, 0.0f)).GetComponent<DWCoin>();
  auto* behind = run.Spawn("Coin", feet + Vector3(-1.6f, 0.5f, 0.0f)).GetComponent<DWCoin>();
  run.world.Step(3);
  EXPECT_TRUE(ahead->asStartRoutine);
  EXPECT_FALSE(behind->asStartRoutine);
  run.world.StepSeconds(1.2);
  EXPECT_TRUE(ahead->wasCollected) << "the contact still collects it";
  // One point: the coin ahead was counted and the one behind was not.
  EXPECT_EQ(run.game->Points(), 1.0f);

  effect->RemoveBonus();
  run.world.Step();
  EXPECT_EQ(runner.ModelContainer->GetComponent<CircleCollider2D>(), nullptr);
}

TEST(FloatEffectRule, AFloatHoldsTheFallOnlyWhileItHasTimeLeft) {
  // Returns the height 50 frames after a jump and whether an effect is still active after the
  // game-over event. Each call builds its own level, so the runs do not influence each other.
  auto heightAfterJump = [](float duration, bool withEffect) {
    ObjectsWorld run;
    run.BuildLevel();
    if (withEffect) {
      Offer(run, {ValueRecord("FloatEffect", 40.0f, duration)});
      Take(run, 0);
    }
    DWJumper& runner = *run.Character();
    runner.MainActionStart();
    run.world.Step(50);
    // Read before the event is raised, so the end of the run cannot alter the measured height.
    const float y = runner.transform().position().y;
    RaiseGameEvent("GameOver");
    const bool stays = PowerUpEffect::ActiveOn(runner.gameObject()) != nullptr;
    return std::make_pair(y, stays);
  };
  const float plain = heightAfterJump(0.0f, false).first;
  const auto floating = heightAfterJump(5.0f, true);
  EXPECT_GT(floating.first, plain + 0.2f);
  EXPECT_TRUE(floating.second) << "the run's end does not remove a float";
  // With a duration of 0 the effect has no time left from the start, so the jump must match the
  // one without any effect.
  EXPECT_NEAR(heightAfterJump(0.0f, true).first, plain, 0.01f);
}

}  // namespace
}  // namespace dw::test
