/*
 * Drives a scroll list with held arrow keys and reads its normalized position, which is 1 at the
 * top of the page and 0 at the bottom. The test goes down to the end, rests, then goes up briefly
 * and lets go.
 */
#include <gtest/gtest.h>

#include "menus/main/ScrollByButtons.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiWorld.hpp"

namespace dw::test {
namespace {

TEST(ScrollByButtons, HeldArrowsScrollALongPageBothWaysAndStopAtItsEnds) {
  UiWorld w;
  w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
  GameObject& view = w.Element("Collection", {0, 0}, {300, 200});
  view.AddComponent<ui::Image>();
  auto& list = view.AddComponent<ui::ScrollRect>();
  list.horizontal = false;
  list.movementType = ui::MovementType::Clamped;
  // A page 2000 high in a view 200 high leaves 1800 units to scroll, so a position below 0.9 means
  // more than 180 units moved.
  GameObject& page = w.Element("Page", {0, 0}, {300, 2000}, &view);
  list.content = page.GetComponent<ui::RectTransform>();
  view.AddComponent<ScrollByButtons>().scrollRect = &list;
  w.Step();
  list.SetVerticalNormalizedPosition(1.0f);  // the top of the page
  w.Step();

  w.input().KeyEvent(keys::kDown, true);
  w.world().StepSeconds(0.4);
  const float below = list.verticalNormalizedPosition();
  EXPECT_LT(below, 0.9f) << "Down shows what lies below";
  w.world().StepSeconds(3.0);
  EXPECT_NEAR(list.verticalNormalizedPosition(), 0.0f, 1e-3f) << "and stops at the bottom";
  w.input().KeyEvent(keys::kDown, false);
  // A second without keys separates the two directions before Up is held.
  w.world().StepSeconds(1.0);

  w.input().KeyEvent(keys::kUp, true);
  w.world().StepSeconds(0.4);
  w.input().KeyEvent(keys::kUp, false);
  const float raised = list.verticalNormalizedPosition();
  EXPECT_GT(raised, 0.1f);
  w.world().StepSeconds(4.0);
  EXPECT_LT(list.verticalNormalizedPosition(), 1.0f) << "released, it coasts to a stop short of the top";
  EXPECT_EQ(list.velocity.y, 0.0f);
}

}  // namespace
}  // namespace dw::test
