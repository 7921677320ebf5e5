// A keyboard player in the shipped wrestling fair: Space goes through SDL's event queue of a real window, as the
// game reads it. On foot the wrestler jumps by the jump rules (a second press in the air is its second jump); on
// the bull a press on the ground jumps and a press in the air charges (the bull's boost) instead.
#include <gtest/gtest.h>

#include "WindowRun.hpp"
#include "characters/wrestling/LutteController.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"

namespace dw::test {
namespace {

/// The wrestler running, not the level's inactive template of it.
LutteController* Wrestler(WindowGame& game) {
  for (LutteController* w : game.scene().FindObjectsOfType<LutteController>())
    if (w->gameObject().activeInTree()) return w;
  return nullptr;
}

TEST(WrestlerKeys, SpaceJumpsOnFootAndOnTheBullJumpsOnTheGroundAndChargesInTheAir) {
  WindowGame game("LevelLutte");
  ASSERT_TRUE(game.session);
  // A first run shows "How to play" over the run; Return closes it.
  ASSERT_TRUE(StepUpToTheHowToPlayPopUp(game));
  game.StepSeconds(0.3);
  game.TapKey(SDL_SCANCODE_RETURN);
  ASSERT_EQ(RunStatus(), GameStatus::GameInProgress);
  LutteController* wrestler = Wrestler(game);
  ASSERT_NE(wrestler, nullptr);
  ASSERT_TRUE(game.StepUntil([&] { return wrestler->grounded; }, 5.0));

  Jumps jumps;
  game.TapKey(SDL_SCANCODE_SPACE);
  EXPECT_EQ(jumps.count, 1);
  ASSERT_TRUE(game.StepUntil([&] { return !wrestler->grounded; }, 1.0));
  game.StepSeconds(0.15);
  game.TapKey(SDL_SCANCODE_SPACE);
  EXPECT_EQ(jumps.count, 2) << "on foot the air press is the second jump";
  EXPECT_FALSE(wrestler->IsBoosting());
  ASSERT_TRUE(game.StepUntil([&] { return wrestler->grounded; }, 3.0));

  // The ring's bull, met where the wrestler runs.
  const AssetRef<Prefab> bull = Resources::Load<Prefab>("prefabs/objects/Lutte/TaurusStart");
  GameObject* waiting = Instantiate(bull);
  ASSERT_NE(waiting, nullptr);
  waiting->transform().SetPosition(wrestler->transform().position());
  ASSERT_TRUE(game.StepUntil([&] { return wrestler->isOnTaurus; }, 1.0));
  ASSERT_TRUE(game.StepUntil([&] { return wrestler->grounded; }, 2.0));
  // The jump rules allow no jump at all now: only the bull's own jump can lift the rider.
  wrestler->NumberOfJumpsAllowed = 0;
  wrestler->jumpsLeft = 0;
  game.TapKey(SDL_SCANCODE_SPACE);
  EXPECT_EQ(jumps.count, 3) << "the bull jumps from the ground whatever the jump rules say";
  ASSERT_TRUE(game.StepUntil([&] { return !wrestler->grounded; }, 1.0));
  game.StepSeconds(0.15);
  game.TapKey(SDL_SCANCODE_SPACE);
  EXPECT_TRUE(wrestler->IsBoosting()) << "on the bull the air press charges";
  EXPECT_EQ(jumps.count, 3);
}

}  // namespace
}  // namespace dw::test
