/*
 * Checks the timed roll of CreditDefilement inside a scroll view: it waits, follows its animation
 * curve, stops at the end, starts over when the view is reopened and gives way to a drag. Credits
 * builds the view with a one-second wait and a two-second roll; the tests step the world's clock
 * and read the text block's y. Time counts from the moment the view becomes active, so hiding and
 * showing it begins the wait again.
 */
#include <gtest/gtest.h>

#include "menus/main/CreditDefilement.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/UiWorld.hpp"

namespace dw::test {
namespace {

/// A credits view: a scroll view whose tall text block rolls up from y = -500 to y = 500 in two seconds,
/// after one second of waiting.
struct Credits {
  explicit Credits(UiWorld& w) {
    w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    // Built asleep and woken, as the scene loader does.
    view = &w.scene().CreateDormantObject("Credits", &w.canvas->transform());
    view->AddComponent<ui::RectTransform>().SetSizeDelta({400, 300});
    view->AddComponent<ui::Image>().color = Color{0, 0, 0, 0.5f};
    auto& list = view->AddComponent<ui::ScrollRect>();
    list.horizontal = false;
    // Without bounds or inertia the block stays exactly where the roll or a released drag leaves
    // it, which the exact comparisons of y rely on.
    list.movementType = ui::MovementType::Unrestricted;
    list.inertia = false;
    block = &w.scene().CreateDormantObject("Text", &view->transform());
    auto& text = block->AddComponent<ui::RectTransform>();
    text.SetSizeDelta({400, 2000});
    text.SetAnchoredPosition({0, -500});
    list.content = block->GetComponent<ui::RectTransform>();
    roll = &view->AddComponent<CreditDefilement>();
    roll->content = block;
    roll->waitTime = 1.0f;
    roll->duration = 2.0f;
    // An offset from where the block starts, not an end position: -500 + 1000 gives the final y of
    // 500.
    roll->targetPosition = {0, 1000, 0};
    w.scene().Wake(*view);
  }
  [[nodiscard]] float y() const { return block->GetComponent<ui::RectTransform>()->anchoredPosition().y; }

  GameObject* view = nullptr;
  GameObject* block = nullptr;
  CreditDefilement* roll = nullptr;
};

TEST(CreditDefilement, TheCreditsWaitThenRollToTheirEndAlongTheCurve) {
  UiWorld w;
  Credits credits(w);
  w.world().StepSeconds(0.9);
  EXPECT_FLOAT_EQ(credits.y(), -500.0f) << "still waiting";
  w.world().StepSeconds(1.1);  // one second into the roll
  EXPECT_NEAR(credits.y(), 0.0f, 20.0f);
  // 3.2 seconds in total, past the 3.0 that wait and roll take together.
  w.world().StepSeconds(1.2);
  EXPECT_NEAR(credits.y(), 500.0f, 20.0f);
  const float end = credits.y();
  w.world().StepSeconds(1.0);
  EXPECT_FLOAT_EQ(credits.y(), end) << "the roll has ended";

  // An easing that overshoots and comes back is followed as drawn, past the end position.
  credits.roll->animationCurve.keys = {{0.0f, 0.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}};
  credits.view->SetActive(false);
  credits.view->SetActive(true);
  // One second of waiting and one of rolling reach the curve at 0.5, where its value is 1.2: -500
  // + 1.2 * 1000 = 700.
  w.world().StepSeconds(2.0);
  EXPECT_NEAR(credits.y(), 700.0f, 20.0f);
}

TEST(CreditDefilement, OpeningTheCreditsAgainStartsTheRollFromTheTop) {
  UiWorld w;
  Credits credits(w);
  w.world().StepSeconds(2.5);
  ASSERT_GT(credits.y(), 0.0f);
  credits.view->SetActive(false);
  w.Step();
  credits.view->SetActive(true);
  // Read before a frame runs, so the jump back to the top has to happen within SetActive(true).
  EXPECT_FLOAT_EQ(credits.y(), -500.0f);
  w.world().StepSeconds(0.9);
  EXPECT_FLOAT_EQ(credits.y(), -500.0f) << "the wait comes again";
  w.world().StepSeconds(2.3);
  EXPECT_NEAR(credits.y(), 500.0f, 20.0f);
}

TEST(CreditDefilement, ADragStopsTheRollAndLeavesTheCreditsWhereThePlayerPutsThem) {
  UiWorld w;
  Credits credits(w);
  w.world().StepSeconds(1.5);
  const float rolled = credits.y();
  ASSERT_GT(rolled, -500.0f);
  w.Press({0, 0});
  w.MoveTo({0, -30});
  w.MoveTo({0, -60});
  w.Release({0, -60});
  const float dragged = credits.y();
  EXPECT_LT(dragged, rolled + 10.0f) << "dragged down, against the roll";
  w.world().StepSeconds(2.0);
  EXPECT_FLOAT_EQ(credits.y(), dragged) << "the roll does not come back by itself";
}

}  // namespace
}  // namespace dw::test
