/*
 * Checks which of two heights the profile view gives its page, depending on the event's dates. One
 * test hands fixed local times to ApplyPageHeight, the other lets a frame run so that the view
 * sizes the page as it starts. In both, the view reaches the page through Content, and the dates
 * are set before a height is applied.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetWorld.hpp"
#include "menus/main/PlayerProfilView.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

TEST(PlayerProfilView, ThePageGrowsFromTheEventsEndDayOn) {
  struct Case {
    std::time_t now;
    float height;
  };
  const std::vector<Case> cases = {
      {LocalTime(2026, 5, 1), PlayerProfilView::kHeightBeforeEventEnd},          // before the window
      {LocalTime(2026, 6, 1, 0, 0), PlayerProfilView::kHeightBeforeEventEnd},    // its first day
      {LocalTime(2026, 6, 9, 23, 59), PlayerProfilView::kHeightBeforeEventEnd},  // its last minute
      {LocalTime(2026, 6, 10, 0, 0), PlayerProfilView::kHeightAfterEventEnd},    // the end day's midnight
      {LocalTime(2027, 1, 1), PlayerProfilView::kHeightAfterEventEnd},
  };
  TestWorld world;
  GameObject& page = world.scene().CreateObject("Page");
  auto& rect = page.AddComponent<ui::RectTransform>();
  // The width starts at 800, so the expected 0 shows that sizing overwrites the width as well as
  // the height.
  rect.SetSizeDelta({800, 100});
  auto& profile = world.scene().CreateObject("Profile").AddComponent<PlayerProfilView>();
  profile.Content = &rect;
  profile.startDate = {2026, 6, 1};
  profile.endDate = {2026, 6, 10};
  for (const Case& c : cases) {
    profile.ApplyPageHeight(c.now);
    EXPECT_EQ(rect.sizeDelta(), Vector2(0.0f, c.height)) << std::asctime(std::localtime(&c.now));
  }
}

TEST(PlayerProfilView, ItSizesThePageWhenItStartsAndIgnoresAMissingPage) {
  TestWorld world;
  GameObject& page = world.scene().CreateObject("Page");
  auto& rect = page.AddComponent<ui::RectTransform>();
  auto& profile = world.scene().CreateObject("Profile").AddComponent<PlayerProfilView>();
  profile.Content = &rect;
  // Both dates lie far in the past, so the height after the event is right on whatever day the
  // test runs.
  profile.startDate = {2000, 1, 1};
  profile.endDate = {2000, 1, 2};
  world.Step();
  EXPECT_EQ(rect.sizeDelta().y, PlayerProfilView::kHeightAfterEventEnd);

  // Content stays unset here, so starting and a direct call both have to cope without a page.
  auto& empty = world.scene().CreateObject("EmptyProfile").AddComponent<PlayerProfilView>();
  world.Step();
  empty.ApplyPageHeight(std::time(nullptr));  // nothing to size, nothing breaks
  EXPECT_TRUE(empty.started());
}

}  // namespace
}  // namespace dw::test
