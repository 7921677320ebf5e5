/*
 * Drives pickups through a real level: a coin, letter or collectible is spawned or moved onto a
 * character, and a few physics steps produce the contact. Contact sets wasCollected at once, while
 * points, the next letter or the picked flag follow only when the reward flight lands. The tests
 * therefore check twice, just after contact and again 0.6 s later. Other cases cover NPC takers,
 * switching a used pickup on again, the pull towards the player and a toucher that is no
 * character.
 */
#include <gtest/gtest.h>

#include "ObjectsWorld.hpp"
#include "objects/CollectableObjectBehavior.hpp"
#include "objects/DWCoin.hpp"
#include "objects/Letter.hpp"
#include "platform/engine/Time.hpp"

namespace dw::test {
namespace {

// GoogleTest builds a new fixture for each test, so points and letter progress start afresh.
// BuildLevel sets pointsPerSecond to 0, which lets the tests compare Points exactly.
class PickupTest : public ::testing::Test {
 protected:
  void SetUp() override { run.BuildLevel(); }
  ObjectsWorld run;
};

TEST_F(PickupTest, ACoinTouchedTwiceInOneFrameFliesOnceAndPaysOnArrival) {
  // A second collider on the runner: both overlap the coin in the same physics step.
  GameObject& runner = run.Character()->gameObject();
  auto& extra = runner.AddComponent<BoxCollider2D>();
  extra.SetSize({0.5f, 0.5f});
  // Centred 1.0 above the feet and 0.5 tall, the box spans 0.75 to 1.25 and so covers the coin's
  // centre at 0.9.
  extra.SetOffset({0.0f, 1.0f});
  DWCoin* coin = run.Spawn("Coin", run.RunnerMiddle()).GetComponent<DWCoin>();
  ASSERT_NE(coin, nullptr);

  // Stops on the step that makes contact, so the checks below see the flight still in the air and
  // nothing paid yet.
  for (int i = 0; i < 5 && !coin->wasCollected; ++i) run.world.Step();
  ASSERT_TRUE(coin->wasCollected);
  EXPECT_EQ(run.Flights(), 1u);
  EXPECT_EQ(run.game->Points(), 0.0f) << "credited at contact";
  EXPECT_EQ(coin->trailStartPos, coin->transform().position() + coin->trailOffset);

  run.world.StepSeconds(0.6);
  // Exactly 1 also shows that the second collider's contact paid nothing.
  EXPECT_EQ(run.game->Points(), 1.0f);
  EXPECT_FALSE(coin->gameObject().activeFlag()) << "hidden 0.5 s after the pickup";
}

TEST_F(PickupTest, AnNpcTakesACoinWithoutPointsButALetterForTheRun) {
  DWJumper& npc = run.SpawnNPC(3.0f);
  const Vector3 at = npc.transform().position() + Vector3(0.0f, 0.9f, 0.0f);
  DWCoin* coin = run.Spawn("Coin", at).GetComponent<DWCoin>();
  run.world.Step(3);
  ASSERT_TRUE(coin->wasCollected);
  EXPECT_EQ(run.Flights(), 0u);
  EXPECT_TRUE(coin->animator->IsInState("Collect"));
  run.world.StepSeconds(0.6);
  EXPECT_EQ(run.game->Points(), 0.0f);
  EXPECT_FALSE(coin->gameObject().activeFlag());

  // The letter goes where the coin was, so the same NPC takes both and only the kind of pickup
  // differs.
  Letter* letter = run.Spawn("Letter", at).GetComponent<Letter>();
  ASSERT_EQ(letter->index, 0);
  run.world.Step(3);
  ASSERT_TRUE(letter->wasCollected);
  EXPECT_EQ(run.Flights(), 1u);
  run.world.StepSeconds(0.6);
  // The GUI appends an entry per ActiveLetter call, so equality means one call, with index 0.
  EXPECT_EQ(run.gui->litLetters, std::vector<int>{0});
  EXPECT_EQ(run.level->GetCurrentLetterIndex(), 1);
}

TEST_F(PickupTest, EveryLetterInTheLevelShowsTheNextLetterAndATakenOneIsCollectableAgainWhenEnabled) {
  Letter* taken = run.Spawn("Letter", run.RunnerMiddle()).GetComponent<Letter>();
  Letter* ahead = run.Spawn("Letter", {8.0f, 1.0f, 0.0f}).GetComponent<Letter>();
  EXPECT_EQ(ahead->spriteRenderer->sprite()->name(), run.level->GetCurrentLetter().Get()->name());
  run.world.Step(3);
  ASSERT_TRUE(taken->wasCollected);
  EXPECT_EQ(run.level->GetCurrentLetterIndex(), 0) << "the letter advances on arrival";
  run.world.StepSeconds(0.6);
  EXPECT_EQ(ahead->index, 1);
  EXPECT_EQ(ahead->spriteRenderer->sprite()->name(), run.level->GetCurrentLetter().Get()->name());
  // Without this, the sprite check above could pass with a picture that never changed.
  EXPECT_NE(run.level->GetCurrentLetter().Get()->name(), run.level->LevelLetter->letterList[0].Get()->name());

  ASSERT_FALSE(taken->gameObject().activeFlag());
  // Moved well away from the runner at x = -4, so enabling it does not lead straight to another
  // pickup.
  taken->transform().SetPosition({12.0f, 1.0f, 0.0f});
  taken->gameObject().SetActive(true);
  EXPECT_FALSE(taken->wasCollected);
  // It takes the run's current index, not the 0 it was collected with.
  EXPECT_EQ(taken->index, 1);
}

TEST_F(PickupTest, ACollectiblePlacementShowsOnlyTheRunsOwnCollectibleUntilItIsPicked) {
  const AssetRef<CollectableObject>& chosen = run.level->GetCurrentCollectableObject();
  ASSERT_TRUE(chosen) << "a fresh progress record hides a collectible in a normal run";

  GameObject& other = run.Spawn("CollectiblePlacement", {10.0f, 1.0f, 0.0f});
  auto* otherPlacement = other.GetComponent<CollectableObjectBehavior>();
  otherPlacement->collectableObjects.clear();
  for (const auto& c : run.level->GetCollectibleList())
    if (c.name() != chosen.name()) otherPlacement->collectableObjects.push_back(c);
  // The list was changed after spawning, so the placement is switched off and on to make it choose
  // again.
  other.SetActive(false);
  other.SetActive(true);
  EXPECT_FALSE(other.activeFlag()) << "its list lacks the run's collectible";

  GameObject& spare = run.Spawn("CollectiblePlacement", {14.0f, 1.0f, 0.0f});
  ASSERT_TRUE(spare.activeFlag());
  EXPECT_EQ(spare.GetComponent<CollectableObjectBehavior>()->spriteRenderer->sprite()->name(),
            chosen->sprite.Get()->name());

  DWJumper& npc = run.SpawnNPC(4.0f);
  GameObject& placement = run.Spawn("CollectiblePlacement", npc.transform().position() + Vector3(0.0f, 0.9f, 0.0f));
  auto* behaviour = placement.GetComponent<CollectableObjectBehavior>();
  run.world.Step(3);
  EXPECT_FALSE(behaviour->wasCollected) << "NPCs leave the collectible";

  // The placement the NPC left alone is moved to the runner, so the taker is all that changes.
  placement.transform().SetPosition(run.RunnerMiddle());
  run.world.Step(3);
  ASSERT_TRUE(behaviour->wasCollected);
  EXPECT_FALSE(run.level->asPickUpCollectableObject) << "picked on the flight's arrival";
  EXPECT_TRUE(spare.activeFlag());
  run.world.StepSeconds(0.6);
  EXPECT_TRUE(run.level->asPickUpCollectableObject);
  EXPECT_FALSE(spare.activeFlag());

  spare.SetActive(true);
  EXPECT_FALSE(spare.activeFlag()) << "a picked collectible shows nowhere again";
}

TEST_F(PickupTest, ThePullBringsACoinWithin1CmOfThePlayerAndEnablingPutsItBack) {
  const Vector3 place{2.0f, 3.0f, 0.0f};
  DWCoin* coin = run.Spawn("Coin", place).GetComponent<DWCoin>();
  coin->StartGetCloserToThePlayer();
  EXPECT_TRUE(coin->asStartRoutine);
  EXPECT_EQ(coin->initialPosition, place);
  run.world.Step(3);
  EXPECT_LT(Vector3::Distance(coin->transform().position(), run.Character()->transform().position()),
            Vector3::Distance(place, run.Character()->transform().position()));
  float nearest = 1e9f;
  // Despite its name, nearest holds the last distance measured while the coin was active, not a
  // minimum. If the coin vanished on the first step it would stay at 1e9 and fail the check.
  for (int i = 0; i < 120 && coin->gameObject().activeFlag(); ++i) {
    run.world.Step();
    if (coin->gameObject().activeFlag())
      nearest = Vector3::Distance(coin->transform().position(), run.Character()->transform().position());
  }
  EXPECT_LE(nearest, 0.01f);
  EXPECT_TRUE(coin->wasCollected) << "the contact on the way collects it";
  run.world.StepSeconds(0.6);
  EXPECT_EQ(run.game->Points(), 1.0f);

  ASSERT_FALSE(coin->gameObject().activeFlag());
  coin->gameObject().SetActive(true);
  EXPECT_EQ(coin->transform().localPosition(), place);
  EXPECT_FALSE(coin->asStartRoutine);
  EXPECT_FALSE(coin->wasCollected);
}

TEST_F(PickupTest, AnObjectWithoutACharacterMarksThePickupCollectedWithoutAnyEffect) {
  GameObject& crate = run.scene().CreateObject("Crate");
  // The crate has the player's tag but no DWJumper, and TriggerEnter is called directly because it
  // has no collider either.
  crate.tag = "Player";
  DWCoin* coin = run.Spawn("Coin", {6.0f, 1.0f, 0.0f}).GetComponent<DWCoin>();
  coin->TriggerEnter(crate);
  EXPECT_TRUE(coin->wasCollected);
  // Longer than the 0.5 s hiding delay, so a coin still active here was never due to be hidden.
  run.world.StepSeconds(0.7);
  EXPECT_EQ(run.Flights(), 0u);
  EXPECT_TRUE(coin->gameObject().activeFlag()) << "no pickup, so no hiding";
  EXPECT_EQ(run.SoundsPlaying("coin"), 0);
}

}  // namespace
}  // namespace dw::test
