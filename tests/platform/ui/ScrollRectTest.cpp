/*
 * Drives a scroll view of twenty rows through simulated drags and wheel turns and checks where its
 * content ends up. Each test builds a Board in a fresh UiWorld, steps it so the content gets its
 * height, then sends input and reads the content's y. That y grows from 0 at the top of the list
 * to kHidden at the bottom, while the normalized position runs from 1 down to 0.
 */
#include <gtest/gtest.h>

#include "UiWorld.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/UiFactory.hpp"

namespace dw::test {
namespace {

// Twenty rows of 60 with 6 between them and 6 of padding: the content is 1326 tall in a viewport of 280, so 1046
// of it is hidden.
constexpr float kHidden = 20 * 60 + 19 * 6 + 12 - 280;

// The event system is created first, as it carries pointer input to the view. Pointer positions
// are measured from the middle of the canvas, where the view is centred, so it spans -150 to 150
// both ways.
struct Board {
  explicit Board(UiWorld& world) : w(world), ui(world.scene(), ui::UiSkin::Load(DASHWELL_TEST_DATA_DIR)) {
    w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    scroll = &ui.CreateScrollView(w.canvas->transform(), "Board", {{0, 0}, {300, 300}});
    for (int i = 0; i < 20; ++i) {
      Image& row = ui.CreateColorRect(scroll->content->transform(), "Row", {{0, 0}, {0, 60}}, Color::White());
      row.gameObject().AddComponent<ui::LayoutElement>().preferredHeight = 60;
    }
  }
  using Image = ui::Image;
  [[nodiscard]] float y() const { return scroll->content->anchoredPosition().y; }
  [[nodiscard]] float normalized() const { return scroll->verticalNormalizedPosition(); }
  /// Drags from (0, fromY) by `dy` in `steps` equal moves, one per frame, then `holdFrames` still frames.
  void Drag(float fromY, float dy, int steps, int holdFrames) {
    // With fromY -100, dy 200 and 20 steps the pointer advances 10 units a frame, from -90 to 100.
    // The still frames let the measured speed die away; with none, the release is a fling.
    w.Press({0, fromY});
    for (int i = 1; i <= steps; ++i) w.MoveTo({0, fromY + dy * static_cast<float>(i) / static_cast<float>(steps)});
    for (int i = 0; i < holdFrames; ++i) w.Step();
    w.Release({0, fromY + dy});
  }

  UiWorld& w;
  // Inside this struct `ui.` means the factory, while `ui::` still names the namespace, because
  // lookup before `::` ignores variables.
  ui::UiFactory ui;
  ui::ScrollRect* scroll = nullptr;
};

TEST(ScrollRect, ADragMovesTheContentWithThePointerAndSetsTheNormalizedPosition) {
  UiWorld w;
  Board board(w);
  w.Step(2);
  EXPECT_NEAR(board.normalized(), 1.0f, 1e-4f) << "opens at the top";
  board.Drag(-100, 200, 20, 60);
  EXPECT_NEAR(board.y(), 200.0f, 0.01f);
  EXPECT_NEAR(board.normalized(), 1.0f - 200.0f / kHidden, 1e-3f);
  w.Step(30);
  EXPECT_NEAR(board.y(), 200.0f, 0.5f) << "a drag that came to rest does not coast";

  board.scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(board.y(), kHidden * 0.5f, 0.01f);
  EXPECT_NEAR(board.normalized(), 0.5f, 1e-4f);
}

TEST(ScrollRect, AFlingCoastsOnSlowingDownAndStops) {
  UiWorld w;
  Board board(w);
  w.Step(2);
  board.Drag(-120, 240, 6, 0);
  const float released = board.y();
  const float speed = board.scroll->velocity.y;
  EXPECT_GT(speed, 1000.0f) << "40 canvas units a frame is 2400 a second";
  w.Step();
  const float after = board.y();
  EXPECT_GT(after, released);
  EXPECT_LT(board.scroll->velocity.y, speed);
  // The exact comparison with zero below requires the speed to be cut off at some point, not
  // merely to keep shrinking.
  w.world().StepSeconds(4.0);
  EXPECT_EQ(board.scroll->velocity.y, 0.0f);
  const float rest = board.y();
  EXPECT_GT(rest, after + 200.0f);
  EXPECT_LE(rest, kHidden + 0.5f) << "stops at the end of the list";
  EXPECT_LT(board.normalized(), 1.0f - 240.0f / kHidden);
}

TEST(ScrollRect, ContentPulledPastTheEndStretchesThenSpringsBack) {
  UiWorld w;
  Board board(w);
  w.Step(2);
  // Pulls the content 120 units down while it is already at the top, so y turns negative.
  board.Drag(100, -120, 12, 0);
  w.Step();
  EXPECT_LT(board.y(), 0.0f);
  EXPECT_GT(board.y(), -120.0f) << "pulled less than the pointer moved";
  w.world().StepSeconds(1.0);
  EXPECT_NEAR(board.y(), 0.0f, 0.5f);
  EXPECT_NEAR(board.normalized(), 1.0f, 1e-3f);
}

TEST(ScrollRect, TheWheelScrollsTheViewUnderThePointer) {
  UiWorld w;
  Board board(w);
  w.MoveTo({0, 0});
  ui::EventSystem::AddScrollDelta({0, -2});  // two notches towards the player: further down the list
  w.Step();
  EXPECT_NEAR(board.y(), 2 * board.scroll->scrollSensitivity, 0.01f);
  w.MoveTo({280, 0});
  ui::EventSystem::AddScrollDelta({0, -2});
  // The delta from the first turn must be used up by its own frame, or y would move again here.
  w.Step();
  EXPECT_NEAR(board.y(), 2 * board.scroll->scrollSensitivity, 0.01f) << "the pointer is not over the view";
}

}  // namespace
}  // namespace dw::test
