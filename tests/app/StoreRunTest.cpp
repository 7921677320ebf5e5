// The store played by the autopilot from its scene files: on the way to the goal the shopper fills its caddy
// with the purchases on the way and the check-outs pay them, one point each, into the run's points.
#include <algorithm>

#include "LevelRunWorld.hpp"
#include "characters/boost/ShoppingController.hpp"
#include "objects/CarPurchase.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw::test {
namespace {

/// Watches every check-out: the caddy's count when an unloading starts, and the points the run gained from
/// then until its flights have landed, which must hold at least one point per purchase.
class PayoutWatch : public Behaviour {
 public:
  DASHWELL_COMPONENT(PayoutWatch)
  int payouts = 0;
  int purchasesPaid = 0;
  int shortPayouts = 0;
  int mostPurchasesAtOnce = 0;

  void LateUpdate() override {
    // Every few frames: an unloading lasts at least a tenth of a second, and searching the scene every frame
    // would make the run several times longer under the sanitizers.
    if (++frame_ % kEvery != 0) return;
    const GameManager* game = FindInstance<GameManager>();
    // The shopper running, not the level's inactive template of it.
    // A lost life may bring another one back; a weak reference forgets one that is gone.
    const ShoppingController* shopper = shopper_.Get();
    if (!shopper || !shopper->gameObject().activeInTree()) {
      shopper = nullptr;
      for (ShoppingController* s : gameObject().scene()->FindObjectsOfType<ShoppingController>())
        if (s->gameObject().activeInTree()) {
          shopper = s;
          shopper_ = Ref<ShoppingController>(s);
        }
    }
    if (!game || !shopper) return;
    const auto now = static_cast<float>(Engine::Get().clock().time);
    bool unloading = false;
    for (const CarPurchase* counter : gameObject().scene()->FindObjectsOfType<CarPurchase>())
      unloading = unloading || counter->unloading();
    if (unloading && !wasUnloading_) {
      ++payouts;
      open_ = {now, game->Points(), shopper->purchaseCount};
      purchasesPaid += shopper->purchaseCount;
      mostPurchasesAtOnce = std::max(mostPurchasesAtOnce, shopper->purchaseCount);
    }
    // The flights take half a second; one second after the start every point of the payout has landed.
    if (open_.count > 0 && now - open_.since > 1.0f + 0.1f * static_cast<float>(open_.count)) {
      if (game->Points() - open_.pointsBefore < static_cast<float>(open_.count)) ++shortPayouts;
      open_.count = 0;
    }
    wasUnloading_ = unloading;
  }

 private:
  struct Open {
    float since = 0.0f;
    float pointsBefore = 0.0f;
    int count = 0;
  };
  static constexpr int kEvery = 3;
  Open open_;
  bool wasUnloading_ = false;
  int frame_ = 0;
  Ref<ShoppingController> shopper_;
};

TEST(StoreRun, TheCheckOutsPayTheCaddyIntoTheRunsPoints) {
  LevelRunWorld run("LevelStore", 4);
  ASSERT_TRUE(run.opened);
  auto& watch = run.engine.scene().CreateObject("Watch").AddComponent<PayoutWatch>();
  run.RunUntilEnd(600.0);
  GameManager* game = LevelRunWorld::Game();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->Status(), GameStatus::GoalReached);
  // Let the last check-out's flights land.
  for (int i = 0; i < 120; ++i) run.engine.RunFrame(LevelRunWorld::kFrame);
  // A check-out comes every few segments and the end has one before the goal line.
  EXPECT_GE(watch.payouts, 5);
  EXPECT_GE(watch.purchasesPaid, 30) << "the autopilot left most purchases on the shelves";
  EXPECT_GE(watch.mostPurchasesAtOnce, 3);
  EXPECT_EQ(watch.shortPayouts, 0) << "a check-out paid less than the caddy held";
  EXPECT_GT(game->Points(), static_cast<float>(watch.purchasesPaid));
}

}  // namespace
}  // namespace dw::test
