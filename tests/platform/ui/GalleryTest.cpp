/*
 * Builds the whole control gallery in a 1280 x 720 scene and checks it as a player would see it:
 * sampled pixel colours, keyboard focus and an opened dropdown. It also writes three screenshots
 * along the way, and any log line while building or drawing fails the test.
 */
#include <gtest/gtest.h>

#include "UiWorld.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiGallery.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// The component's object must have a RectTransform; the result is in screen pixels.
Vector2 CentreOf(const Component& c) { return c.GetComponent<ui::RectTransform>()->screenBounds().center(); }

TEST(UiGallery, ShowsEveryControlInTheSkinAndWorksFromTheKeyboard) {
  // Made before the world, so that messages logged while the skin loads are caught too.
  LogCapture log;
  UiWorld w({1280, 720});
  // The gallery goes into the same scene; the test canvas is switched off so that it takes no
  // part.
  w.canvas->gameObject().SetActive(false);
  const ui::UiGallery gallery = ui::BuildUiGallery(w.scene(), DASHWELL_TEST_DATA_DIR);
  w.Step(3);
  EXPECT_TRUE(log.lines().empty()) << "every picture and font was found: "
                                   << (log.lines().empty() ? "" : log.lines()[0]);
  EXPECT_TRUE(w.SavePng("ui_gallery_1280x720.png"));

  const Vector2 play = CentreOf(*gallery.play);
  const Rgba face = w.grab.AtScreen(play.x - 100, play.y - 8);
  EXPECT_GT(face.g, 150);
  EXPECT_LT(face.r, 120) << "the play button's green face";
  const ui::Rect line = gallery.richLine->GetComponent<ui::RectTransform>()->screenBounds();
  int red = 0;
  for (int y = static_cast<int>(line.y); y < static_cast<int>(line.yMax()); ++y)
    for (int x = static_cast<int>(line.x); x < static_cast<int>(line.xMax()); ++x) {
      const Rgba p = w.grab.AtScreen(static_cast<float>(x), static_cast<float>(y));
      // Counts nearly pure red pixels. Blended ones at the letters' edges may fail the test, so a
      // modest total is asked for instead of an exact one.
      red += p.r > 200 && p.g < 40 && p.b < 40 ? 1 : 0;
    }
  EXPECT_GT(red, 50) << "the tagged word of the rich line";

  // The first key press selects the play button, which gets the focus frame; the next moves down to settings.
  const auto yellow = [](const Rgba& p) { return p.r > 200 && p.g > 160 && p.b < 120; };
  const float left = gallery.play->GetComponent<ui::RectTransform>()->screenBounds().x;
  // Two pixels outside the button's left edge: not yellow before the focus, yellow after it, so
  // the frame must have drawn it.
  EXPECT_FALSE(yellow(w.grab.AtScreen(left - 2, play.y)));
  auto* system = ui::EventSystem::current();
  w.Tap(keys::kDown);
  EXPECT_EQ(system->selected(), &gallery.play->gameObject());
  w.Step(10);
  EXPECT_TRUE(yellow(w.grab.AtScreen(left - 2, play.y))) << "the focus frame";
  EXPECT_TRUE(w.SavePng("ui_gallery_1280x720_focus.png"));
  w.Tap(keys::kDown);
  EXPECT_EQ(system->selected()->name, "Settings");

  // Click takes units from the screen's centre, so a bounds centre of (640, 360) has to become (0,
  // 0).
  w.Click(CentreOf(*gallery.sport) - Vector2{640, 360});
  EXPECT_TRUE(gallery.sport->IsExpanded());
  w.Step(10);
  EXPECT_TRUE(w.SavePng("ui_gallery_1280x720_open.png"));
}

}  // namespace
}  // namespace dw::test
