/*
 * Releases a scroll list at a chosen position and checks where the snapper brings it to rest. The
 * fixture builds a list that scrolls along one axis, with positions read and written as normalized
 * values from 0 to 1. With n items the expected stops lie 1/(n - 1) apart. The tests place the
 * list, end a drag by calling the snapper's handler directly, then step the world's clock and read
 * the position again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "menus/main/DragSnapper.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/UiWorld.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

/// A list of items in a 300 x 300 window, 3000 units long along `direction`.
struct SnapList {
  SnapList(UiWorld& w, SnapDirection direction, int items) {
    w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    GameObject& view = w.Element("List", {0, 0}, {300, 300});
    view.AddComponent<ui::Image>();
    list = &view.AddComponent<ui::ScrollRect>();
    list->movementType = ui::MovementType::Clamped;
    // With inertia off, only the snapper should move the list after a release. The fling test
    // switches inertia back on before it ends the drag.
    list->inertia = false;
    const bool vertical = direction == SnapDirection::Vertical;
    list->horizontal = !vertical;
    list->vertical = vertical;
    GameObject& content = w.Element("Items", {0, 0}, vertical ? Vector2(300, 3000) : Vector2(3000, 300), &view);
    list->content = content.GetComponent<ui::RectTransform>();
    snapper = &view.AddComponent<DragSnapper>();
    snapper->scrollRect = list;
    snapper->direction = direction;
    snapper->itemCount = items;
    snapper->speed = 0.5f;  // slow enough to watch the glide
    w.Step();
  }
  [[nodiscard]] float Along() const {
    return snapper->direction == SnapDirection::Vertical ? list->verticalNormalizedPosition()
                                                         : list->horizontalNormalizedPosition();
  }
  void Place(float normalized) {
    if (snapper->direction == SnapDirection::Vertical)
      list->SetVerticalNormalizedPosition(normalized);
    else
      list->SetHorizontalNormalizedPosition(normalized);
  }
  void EndDrag() {
    ui::PointerInfo data;
    snapper->OnEndDrag(data);
  }

  ui::ScrollRect* list = nullptr;
  DragSnapper* snapper = nullptr;
};

TEST(DragSnapper, AReleasedListGlidesToTheNearestItem) {
  struct Case {
    SnapDirection direction;
    int items;
    float releasedAt;
    float settlesAt;
  };
  // The nearest item is the position times (items - 1), rounded: 0.30 * 4 = 1.2 gives item 1 at
  // 0.25, and 0.60 * 4 = 2.4 gives item 2 at 0.50.
  const std::vector<Case> cases = {
      {SnapDirection::Vertical, 5, 0.30f, 0.25f},   {SnapDirection::Vertical, 5, 0.90f, 1.00f},
      {SnapDirection::Vertical, 2, 0.40f, 0.00f},   {SnapDirection::Horizontal, 5, 0.60f, 0.50f},
      {SnapDirection::Horizontal, 3, 0.80f, 1.00f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items << " items, released at " << c.releasedAt);
    UiWorld w;
    SnapList list(w, c.direction, c.items);
    list.Place(c.releasedAt);
    list.EndDrag();
    w.Step();
    const float firstStep = list.Along();
    EXPECT_NE(firstStep, c.releasedAt);
    // Going from 0.30 to 0.25, the first frame must cover less than the whole 0.05.
    EXPECT_LT(std::fabs(firstStep - c.releasedAt), std::fabs(c.settlesAt - c.releasedAt))
        << "it glides rather than jumps";
    w.world().StepSeconds(1.0);
    EXPECT_NEAR(list.Along(), c.settlesAt, 1e-4f);
  }
}

TEST(DragSnapper, ALongListNeverSnapsBeyondTheEighthItem) {
  UiWorld w;
  SnapList list(w, SnapDirection::Vertical, 12);
  list.Place(1.0f);
  list.EndDrag();
  w.world().StepSeconds(1.5);
  // Twelve items lie 1/11 apart, so the eighth, index 7, sits at 7/11, about 0.636, although the
  // list was released at 1.0.
  EXPECT_NEAR(list.Along(), 7.0f / 11.0f, 1e-4f);
}

TEST(DragSnapper, AFlungListCoastsUntilItSlowsDownThenSettlesOnAnItem) {
  UiWorld w;
  SnapList list(w, SnapDirection::Vertical, 5);
  list.list->inertia = true;
  list.list->decelerationRate = 0.135f;
  list.Place(0.5f);
  list.list->velocity = {0, 3000};  // a fling: it needs more than a second to fall under the stop speed
  list.EndDrag();
  w.world().StepSeconds(0.5);
  EXPECT_GT(std::fabs(list.list->velocity.y), list.snapper->scrollStopVelocity) << "still coasting, no snap yet";
  w.world().StepSeconds(3.0);
  // Dividing by the spacing of five items gives an item index, for example 0.75 / 0.25 = 3. Any
  // whole number passes, because the test does not fix which item the fling ends on.
  const float settled = list.Along() / 0.25f;
  EXPECT_NEAR(settled, std::nearbyint(settled), 1e-3f) << "on an item: " << list.Along();
  EXPECT_EQ(list.list->velocity.y, 0.0f);
}

TEST(DragSnapper, ANewDragStopsTheGlide) {
  UiWorld w;
  SnapList list(w, SnapDirection::Vertical, 5);
  list.Place(0.40f);
  list.EndDrag();
  w.Step(3);
  // The glide was on its way from 0.40 to the item at 0.50, so a position that holds for the next
  // half second shows that the new drag ended it.
  const float stopped = list.Along();
  ui::PointerInfo data;
  list.snapper->OnBeginDrag(data);
  w.world().StepSeconds(0.5);
  EXPECT_FLOAT_EQ(list.Along(), stopped);
}

TEST(DragSnapper, AListItCannotSnapIsReportedAndLeftAlone) {
  struct Case {
    bool withList;
    int items;
    const char* message;
  };
  // One item is refused as well as none, since the spacing 1/(items - 1) has no value for it.
  const std::vector<Case> cases = {{false, 5, "Scroll Rect can not be null"},
                                   {true, 0, "Item count can not be zero"},
                                   {true, 1, "Item count must be at least two"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    UiWorld w;
    SnapList list(w, SnapDirection::Vertical, c.items);
    ui::ScrollRect* scroll = list.list;
    // Only the snapper loses its reference; the fixture keeps its own pointer, so Place and the
    // final position check still work.
    if (!c.withList) list.snapper->scrollRect = nullptr;
    list.Place(0.4f);
    LogCapture log;
    list.EndDrag();
    w.world().StepSeconds(0.5);
    EXPECT_TRUE(log.Contains(c.message));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 1e-4f);
  }
}

}  // namespace
}  // namespace dw::test
