// A keyboard player in the shipped Store: Space goes through SDL's event queue of a real window, as the game
// reads it. On the floor a press jumps the shopper and its caddy; a press in the air starts the caddy's boost.
#include <gtest/gtest.h>

#include "WindowRun.hpp"
#include "characters/boost/ShoppingController.hpp"

namespace dw::test {
namespace {

/// The shopper running, not the level's inactive template of it.
ShoppingController* Shopper(WindowGame& game) {
  for (ShoppingController* s : game.scene().FindObjectsOfType<ShoppingController>())
    if (s->gameObject().activeInTree()) return s;
  return nullptr;
}

TEST(ShopperKeys, SpaceJumpsOnTheFloorAndBoostsTheCaddyInTheAir) {
  WindowGame game("LevelStore");
  ASSERT_TRUE(game.session);
  // A first run shows "How to play" over the run; Return closes it.
  ASSERT_TRUE(StepUpToTheHowToPlayPopUp(game));
  game.StepSeconds(0.3);
  game.TapKey(SDL_SCANCODE_RETURN);
  ASSERT_EQ(RunStatus(), GameStatus::GameInProgress);
  ShoppingController* shopper = Shopper(game);
  ASSERT_NE(shopper, nullptr);
  ASSERT_TRUE(game.StepUntil([&] { return shopper->grounded; }, 5.0));

  Jumps jumps;
  game.TapKey(SDL_SCANCODE_SPACE);
  EXPECT_EQ(jumps.count, 1);
  EXPECT_FALSE(shopper->IsBoosting()) << "a press on the floor jumps, it does not boost";
  ASSERT_TRUE(game.StepUntil([&] { return !shopper->grounded; }, 1.0));
  game.StepSeconds(0.15);
  ASSERT_FALSE(shopper->grounded);

  game.TapKey(SDL_SCANCODE_SPACE);
  EXPECT_TRUE(shopper->IsBoosting()) << "a press in the air starts the boost";
  EXPECT_EQ(jumps.count, 1) << "the air press is not a second jump";
  game.Step();
  EXPECT_GT(shopper->SpeedFactor(), 1.0f) << "the boost speeds the shopper up";
}

}  // namespace
}  // namespace dw::test
