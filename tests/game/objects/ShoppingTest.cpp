// The store's shopping: the shopper's caddy fills its slots in turn and wraps round to the oldest, purchases
// touched on the run land in it and go away at once, and the check-out unloads them one by one, each flying to
// the points counter for a point, while the caddy empties.
#include <gtest/gtest.h>

#include "ObjectsWorld.hpp"
#include "characters/boost/ShoppingController.hpp"
#include "objects/CarPurchase.hpp"
#include "objects/Purchase.hpp"

namespace dw::test {
namespace {

class ShoppingTest : public ::testing::Test {
 protected:
  void Build(const std::string& runner = "prefabs/characters/Shopper") {
    ObjectsSetup setup;
    setup.runner = runner;
    run.BuildLevel(setup);
  }
  ShoppingController& Shopper() { return *dynamic_cast<ShoppingController*>(run.Character()); }
  // Which slots show, in slot order.
  std::vector<bool> Shown() {
    std::vector<bool> shown;
    for (const Ref<SpriteRenderer>& slot : Shopper().purchases) shown.push_back(slot->gameObject().activeFlag());
    return shown;
  }
  Purchase& PurchaseAt(const char* prefab, Vector3 at) {
    return *run.Spawn(std::string("Store/") + prefab, at).GetComponent<Purchase>();
  }

  ObjectsWorld run;
};

TEST_F(ShoppingTest, TheCaddysSlotsFillInTurnWrapRoundAndEmpty) {
  Build();
  ShoppingController& shopper = Shopper();
  ASSERT_EQ(shopper.purchases.size(), 3u);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "the caddy starts empty";
  shopper.RemoveOnePurchaseFromCaddy();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "removing one from an empty caddy does nothing";
  EXPECT_EQ(shopper.purchaseCount, 0);

  // Four purchases in three slots: the fourth takes the first slot's place with its own picture.
  Purchase& apples = PurchaseAt("PurchaseApples", {20, 5, 0});
  Purchase& milk = PurchaseAt("PurchaseMilk", {22, 5, 0});
  Purchase& bread = PurchaseAt("PurchaseBread", {24, 5, 0});
  for (Purchase* p : {&apples, &milk, &bread, &milk}) shopper.AddPurchase(*p);
  EXPECT_EQ(shopper.purchaseCount, 4);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(shopper.purchases[0]->sprite(), milk.spriteRenderer->sprite());
  EXPECT_EQ(shopper.purchases[1]->sprite(), milk.spriteRenderer->sprite());
  EXPECT_EQ(shopper.purchases[2]->sprite(), bread.spriteRenderer->sprite());
  // Each lands at the spawn point, side by side.
  const Vector3 spawn = shopper.purchaseSpawnPoint->transform().position();
  EXPECT_NEAR(shopper.purchases[0]->transform().position().x, spawn.x, 1e-4f);
  EXPECT_NEAR(shopper.purchases[2]->transform().position().x, spawn.x + 2.0f * shopper.slotSpacing, 1e-4f);

  shopper.RemoveOnePurchaseFromCaddy();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false})) << "the highest visible slot goes first";
  EXPECT_EQ(shopper.purchaseCount, 4) << "the count is the check-out's to change";
  shopper.ValidatePurchases();
  EXPECT_EQ(run.game->Points(), 4.0f);
  EXPECT_EQ(shopper.purchaseCount, 0);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(ShoppingTest, APurchaseTouchedOnTheRunLandsInTheCaddyAndGoesAtOnce) {
  Build();
  ShoppingController& shopper = Shopper();
  Purchase& apples = PurchaseAt("PurchaseApples", run.RunnerMiddle());
  for (int i = 0; i < 5 && apples.gameObject().activeFlag(); ++i) run.world.Step();
  EXPECT_FALSE(apples.gameObject().activeFlag()) << "no pickup animation, no delay";
  EXPECT_EQ(shopper.purchaseCount, 1);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(shopper.purchases[0]->sprite(), apples.spriteRenderer->sprite());
  EXPECT_EQ(run.game->Points(), 0.0f) << "purchases are paid at the check-out";
}

TEST_F(ShoppingTest, ARunnerWithoutACaddyTakesNothingButThePurchaseStillGoes) {
  Build("prefabs/characters/Runner");
  Purchase& milk = PurchaseAt("PurchaseMilk", run.RunnerMiddle());
  for (int i = 0; i < 5 && milk.gameObject().activeFlag(); ++i) run.world.Step();
  EXPECT_FALSE(milk.gameObject().activeFlag());
  EXPECT_EQ(run.game->Points(), 0.0f);
}

struct UnloadCase {
  int purchases;
  float delay;  // seconds between two flights
};

TEST_F(ShoppingTest, TheCheckOutUnloadsOnePurchaseAtATimeForAPointEach) {
  const UnloadCase cases[] = {{3, 0.1f}, {10, 0.1f}, {20, 0.05f}};
  for (const UnloadCase& c : cases) {
    SCOPED_TRACE(c.purchases);
    ObjectsWorld world;
    ObjectsSetup setup;
    setup.runner = "prefabs/characters/Shopper";
    world.BuildLevel(setup);
    auto& shopper = *dynamic_cast<ShoppingController*>(world.Character());
    Purchase& bread = *world.Spawn("Store/PurchaseBread", {30, 5, 0}).GetComponent<Purchase>();
    for (int i = 0; i < c.purchases; ++i) shopper.AddPurchase(bread);

    CarPurchase& till =
        *world.Spawn("Store/Checkout", world.Character()->transform().position()).GetComponent<CarPurchase>();
    EXPECT_FLOAT_EQ(till.DelayFor(c.purchases), c.delay);
    for (int i = 0; i < 5 && !till.unloading(); ++i) world.world.Step();
    ASSERT_TRUE(till.unloading());
    // The first flight leaves at once; the caddy's top slot goes with it.
    EXPECT_EQ(world.Flights(), 1u);
    int shownSlots = 0;
    for (const Ref<SpriteRenderer>& slot : shopper.purchases) shownSlots += slot->gameObject().activeFlag() ? 1 : 0;
    EXPECT_EQ(shownSlots, std::min(c.purchases, 3) - 1);

    // Touching the counter again while it unloads pays nothing more.
    auto* collider = shopper.GetComponent<Collider2D>();
    till.OnTriggerBegin(*collider);

    world.world.StepSeconds(c.delay * static_cast<float>(c.purchases) + 1.0);
    EXPECT_FALSE(till.unloading());
    EXPECT_EQ(world.game->Points(), static_cast<float>(c.purchases)) << "one point per purchase, paid once";
    EXPECT_EQ(shopper.purchaseCount, 0);
    for (const Ref<SpriteRenderer>& slot : shopper.purchases) EXPECT_FALSE(slot->gameObject().activeFlag());
  }
}

TEST_F(ShoppingTest, AShopperWithAnEmptyCaddyPassesTheCheckOut) {
  Build();
  CarPurchase& till = *run.Spawn("Store/Checkout", run.Character()->transform().position()).GetComponent<CarPurchase>();
  run.world.Step(10);
  EXPECT_FALSE(till.unloading());
  EXPECT_EQ(run.Flights(), 0u);
  EXPECT_EQ(run.game->Points(), 0.0f);
}

}  // namespace
}  // namespace dw::test
