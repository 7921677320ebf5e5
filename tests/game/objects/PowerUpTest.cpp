/*
 * Follows a power-up from the pickup that shows it to the effect it puts on a runner, and on to
 * the effect's end, when the runner's jump force comes back. Most tests replace the level's list
 * of records with Offer and then call Take with an index into that list. Take hands back the
 * running effect, or null when none is left on the taker. The checks read the runner, the level's
 * current index and the indicators in the scene, with durations measured in stepped game time.
 */
#include <gtest/gtest.h>

#include "ObjectsWorld.hpp"
#include "PowerUpRecords.hpp"
#include "objects/PowerUpEffectRegistry.hpp"
#include "objects/effects/JumpBoostEffect.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

class PowerUpTest : public ::testing::Test {
 protected:
  void SetUp() override { run.BuildLevel(); }
  ObjectsWorld run;
};

TEST_F(PowerUpTest, PickupsShowTheCurrentPowerUpAndAllSwitchToTheNextAfterAPickup) {
  EventLog events;
  // This pickup stands well away from the runner and is not the one taken, so it shows whether the
  // others follow the level's index.
  auto* far = run.Spawn("PowerUpPickup", {12.0f, 1.0f, 0.0f}).GetComponent<PowerUpObject>();
  const int first = run.level->currentPowerUpIndex;
  ASSERT_EQ(far->powerUpIndex, first);
  EXPECT_EQ(far->powerUp.name(), run.level->GetCurrentPowerUp().name());
  EXPECT_EQ(far->spriteRenderer->sprite()->name(), run.level->GetCurrentPowerUp()->sprite.Get()->name());

  // Copied before the take, because the take moves the level on and GetCurrentPowerUp then names
  // the next record.
  const std::string effectName = run.level->GetCurrentPowerUp()->powerUpEffect;
  PowerUpEffect* effect = Take(run, first);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->TypeName(), effectName);
  EXPECT_EQ(events.Count("PowerUpChange"), 1);
  EXPECT_NE(run.level->currentPowerUpIndex, first);
  EXPECT_EQ(far->powerUpIndex, run.level->currentPowerUpIndex);
  EXPECT_EQ(far->powerUp.name(), run.level->GetCurrentPowerUp().name());
}

TEST_F(PowerUpTest, AnNpcGetsTheEffectAndAnUnknownEffectIsStillConsumed) {
  PowerUpValue unknown;
  unknown.powerUpEffect = "Teleport";
  Offer(run, {Record("Teleport", unknown), ValueRecord("JumpBoostEffect", 18.0f, -1.0f)});
  LogCapture log;
  EXPECT_EQ(Take(run, 0), nullptr);
  EXPECT_TRUE(log.Contains("Dashwell.Teleport"));
  // With two records and index 0 just taken, expecting 1 relies on the draw not repeating the
  // current record.
  EXPECT_EQ(run.level->currentPowerUpIndex, 1) << "the next power-up is drawn all the same";
  EXPECT_FALSE(PowerUpEffectRegistry::Knows("JumpBoostEffect")) << "full names only";

  DWJumper& npc = run.SpawnNPC(4.0f);
  PowerUpEffect* effect = Take(run, 1, &npc.gameObject());
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(npc.JumpForce, 18.0f);
}

TEST_F(PowerUpTest, EffectsNeverStackAndAReplacedJumpBoostGivesTheOriginalForceBack) {
  // Negative durations keep any timer from ending an effect, so each change of force comes from a
  // replacement.
  Offer(run, {ValueRecord("JumpBoostEffect", 18.0f, -1.0f), ValueRecord("JumpBoostEffect", 25.0f, -1.0f),
              ValueRecord("FloatEffect", 7.5f, -1.0f)});
  DWJumper& runner = *run.Character();
  const float original = runner.JumpForce;
  Take(run, 0);
  EXPECT_EQ(runner.JumpForce, 18.0f);
  auto* second = dynamic_cast<JumpBoostEffect*>(Take(run, 1));
  ASSERT_NE(second, nullptr);
  // The old effect must give its force back before the new one notes its base. In the other order
  // the base would be 18, and the end of the second boost would leave 18 behind.
  EXPECT_EQ(second->baseJumpForce, original);
  EXPECT_EQ(runner.JumpForce, 25.0f);
  Take(run, 2);
  EXPECT_EQ(runner.JumpForce, original);
  // Replaced effects and their indicators get a frame to leave before they are counted.
  run.world.Step();
  EXPECT_EQ(runner.gameObject().GetComponents<PowerUpEffect>().size(), 1u);
  EXPECT_EQ(run.scene().FindObjectsOfType<PowerUpIndicator>().size(), 1u) << "one indicator for one effect";
}

TEST_F(PowerUpTest, AZeroDurationEndsAtOnceAndANegativeOneLastsUntilTheRunEnds) {
  PowerUp plain;
  plain.powerUpEffect = "JumpBoostEffect";
  plain.duration = 0.0f;
  Offer(run, {ValueRecord("JumpBoostEffect", 18.0f, 0.0f), ValueRecord("JumpBoostEffect", 18.0f, -1.0f),
              Record("Plain", plain)});
  DWJumper& runner = *run.Character();
  const float original = runner.JumpForce;
  EXPECT_EQ(Take(run, 0), nullptr) << "removed within the frames of the pickup";
  EXPECT_EQ(runner.JumpForce, original);

  ASSERT_NE(Take(run, 1), nullptr);
  run.world.StepSeconds(20.0);
  PowerUpEffect* lasting = PowerUpEffect::ActiveOn(runner.gameObject());
  ASSERT_NE(lasting, nullptr);
  EXPECT_EQ(run.scene().FindObjectsOfType<PowerUpIndicator>().size(), 1u) << "no timer, no blink";
  RaiseGameEvent("GoalReached");
  EXPECT_EQ(PowerUpEffect::ActiveOn(runner.gameObject()), nullptr);
  EXPECT_EQ(runner.JumpForce, original);

  // Reaching the goal ended the run, so the status is put back for the third pickup to happen
  // during a run.
  run.game->SetStatus(GameStatus::GameInProgress);
  PowerUpEffect* effect = Take(run, 2);
  // A plain record has no strength, and its zero duration ends the effect as soon as it starts.
  EXPECT_EQ(effect, nullptr);
  EXPECT_EQ(runner.JumpForce, original);
}

TEST_F(PowerUpTest, TheCountdownStandsStillOutsideTheRunWhileTheIndicatorGoesOn) {
  Offer(run, {ValueRecord("JumpBoostEffect", 18.0f, 5.0f)});
  DWJumper& runner = *run.Character();
  PowerUpEffect* effect = Take(run, 0);
  ASSERT_NE(effect, nullptr);
  run.world.StepSeconds(1.0);
  // Roughly 5 - 1 = 4 seconds. The exact value is kept so the later equality fails if even one
  // frame counts down outside the run.
  const float left = effect->timeLeft;
  EXPECT_NEAR(left, 4.0f, 0.1f);
  PowerUpIndicator* indicator = effect->indicator.Get();
  ASSERT_NE(indicator, nullptr);
  EXPECT_NEAR(indicator->transform().position().x, runner.transform().position().x - 1.2f, 0.05f);
  EXPECT_NEAR(indicator->transform().position().y, runner.transform().position().y + 1.2f, 0.05f);

  run.game->SetStatus(GameStatus::LifeLost);
  // One second had already passed, so five more outlast the indicator's five, while the effect
  // still holds its four.
  run.world.StepSeconds(5.0);
  ASSERT_EQ(PowerUpEffect::ActiveOn(runner.gameObject()), effect);
  EXPECT_EQ(effect->timeLeft, left);
  EXPECT_TRUE(run.scene().FindObjectsOfType<PowerUpIndicator>().empty()) << "the indicator left on game time";
  EXPECT_EQ(runner.JumpForce, 18.0f);

  run.game->SetStatus(GameStatus::GameInProgress);
  run.world.StepSeconds(left + 0.1);
  EXPECT_EQ(PowerUpEffect::ActiveOn(runner.gameObject()), nullptr);
  EXPECT_NE(runner.JumpForce, 18.0f);
}

TEST_F(PowerUpTest, AFiveSecondIndicatorShowsSteadilyThenBlinksFifteenTimesAndLeaves) {
  Offer(run, {ValueRecord("JumpBoostEffect", 18.0f, 5.0f)});
  PowerUpEffect* effect = Take(run, 0);
  ASSERT_NE(effect, nullptr);
  // A Ref tests false once its object is gone, which lets the loop below notice the indicator
  // leaving; a raw pointer could not tell.
  Ref<PowerUpIndicator> indicator = effect->indicator;
  ASSERT_TRUE(indicator);
  Ref<SpriteRenderer> sprite = indicator->spriteRenderer;
  const double start = Time::GameTime();
  int toggles = 0;
  double firstToggle = -1.0;
  bool shown = sprite->enabled();
  double gone = -1.0;
  // The six second limit ends the loop even if the indicator never leaves.
  while (Time::GameTime() - start < 6.0 && gone < 0.0) {
    run.world.Step();
    if (!indicator || indicator->gameObject().destroying()) {
      gone = Time::GameTime() - start;
      break;
    }
    if (sprite->enabled() != shown) {
      shown = sprite->enabled();
      if (toggles++ == 0) firstToggle = Time::GameTime() - start;
    }
  }
  // It starts shown, so odd toggles hide and even ones show: the fifteenth hides. Evenly spread
  // over the 1.5 seconds from 3.5 to 5.0, that is one toggle every 0.1 seconds.
  EXPECT_EQ(toggles, 15);
  EXPECT_FALSE(shown) << "the last toggle hides it";
  EXPECT_NEAR(firstToggle, 3.5, 0.06);
  EXPECT_NEAR(gone, 5.0, 0.06);
}

}  // namespace
}  // namespace dw::test
