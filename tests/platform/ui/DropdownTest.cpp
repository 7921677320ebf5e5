/*
 * Drives a dropdown through a small scene with simulated clicks and key taps, then checks its
 * value, caption, change events and drawn pixels. SportForm builds the scene and records what its
 * listeners hear. The tests step the world once before the first input, so the controls are laid
 * out and drawn by then. Open items are looked up in the scene afresh on each call, because the
 * list's objects come and go as it opens and closes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiFactory.hpp"

namespace dw::test {
namespace {

/// A sport chooser near the top of an 800 x 600 screen, over a red button the open list covers.
struct SportForm {
  explicit SportForm(UiWorld& world, Vector2 at = {0, 200})
      : w(world), ui(world.scene(), ui::UiSkin::Load(DASHWELL_TEST_DATA_DIR)) {
    system = &w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    GameObject& under = w.Element("Under", {0, 20}, {400, 120});
    under.AddComponent<ui::Image>().color = Color::Red();
    under.AddComponent<ui::Button>().onClick.AddListener([this] { ++underClicks; });
    dropdown = &ui.CreateDropdown(w.canvas->transform(), "Sport", {"Handball", "Unihockey", "Basketball", "Volleyball"},
                                  {at, {400, 60}});
    dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
  }
  // The listeners capture this form, so the scene's objects must go before its members do.
  ~SportForm() { w.scene().DestroyAll(); }

  /// The screen-centre of item `i` of the open list, in canvas units.
  [[nodiscard]] Vector2 Item(int i) const {
    // Call this only while the list is open: without a "Dropdown List" child the pointer below is
    // null and is used all the same.
    Transform* found = dropdown->transform().Find("Dropdown List");
    GameObject* list = found ? &found->gameObject() : nullptr;
    const auto toggles = list->GetComponentsInChildren<ui::Toggle>();
    const Vector2 c = toggles.at(static_cast<std::size_t>(i))->ScreenCenter();
    // The screen is 800 x 600 at one pixel per unit, so its centre is (400, 300): a screen point
    // of (400, 500) becomes (0, 200), which Click takes.
    return {c.x - 400.0f, c.y - 300.0f};
  }
  [[nodiscard]] int OpenItems() const {
    Transform* found = dropdown->transform().Find("Dropdown List");
    GameObject* list = found ? &found->gameObject() : nullptr;
    // Counts the objects themselves, so it can differ from IsExpanded while a closed list still
    // waits to be freed.
    return list ? static_cast<int>(list->GetComponentsInChildren<ui::Toggle>().size()) : 0;
  }

  UiWorld& w;
  ui::UiFactory ui;
  ui::EventSystem* system = nullptr;
  ui::Dropdown* dropdown = nullptr;
  std::vector<int> changes;
  int underClicks = 0;
};

TEST(Dropdown, TheOpenListCoversTheFormAndAClickChoosesAnOption) {
  UiWorld w({800, 600});
  SportForm form(w);
  w.Step();
  EXPECT_EQ(form.dropdown->captionText->text, "Handball");
  // The red button's centre is (0, 20) on the canvas, hence (400, 320) on the screen.
  const Rgba before = w.grab.AtScreen(400, 300 + 20);
  EXPECT_GT(before.r, 200);
  EXPECT_LT(before.g, 60);

  w.Click({0, 200});
  ASSERT_TRUE(form.dropdown->IsExpanded());
  EXPECT_EQ(form.OpenItems(), 4);
  // Items count from 0, so this is "Basketball".
  const Vector2 third = form.Item(2);
  EXPECT_LT(third.y, 200.0f) << "the list opens below the field";
  const Rgba covered = w.grab.AtScreen(400 + third.x, 300 + third.y);
  EXPECT_FALSE(covered.r > 200 && covered.g < 60) << "the list draws over the red button";

  w.Click(third);
  EXPECT_EQ(form.dropdown->value(), 2);
  EXPECT_EQ(form.dropdown->captionText->text, "Basketball");
  EXPECT_EQ(form.changes, (std::vector<int>{2}));
  EXPECT_EQ(form.underClicks, 0);
  EXPECT_FALSE(form.dropdown->IsExpanded());
  w.Step();
  EXPECT_EQ(form.OpenItems(), 0) << "the list's objects are gone";

  // A click beside the open list closes it and changes nothing, not even what lies under the click.
  w.Click({0, 200});
  w.Click({300, -200});
  EXPECT_FALSE(form.dropdown->IsExpanded());
  EXPECT_EQ(form.changes, (std::vector<int>{2}));
  EXPECT_EQ(form.underClicks, 0);
}

TEST(Dropdown, KeysOpenMoveWithinAndChooseOrCancel) {
  UiWorld w({800, 600});
  SportForm form(w);
  w.Step();
  form.system->SetSelected(&form.dropdown->gameObject());
  w.Tap(keys::kReturn);
  ASSERT_TRUE(form.dropdown->IsExpanded());
  EXPECT_NE(form.system->selected()->GetComponent<ui::Toggle>(), nullptr)
      << "the chosen item is selected in the open list";
  // The open list starts at the chosen item 0, so two steps down reach item 2.
  w.Tap(keys::kDown);
  w.Tap(keys::kDown);
  w.Tap(keys::kReturn);
  EXPECT_EQ(form.dropdown->value(), 2);
  EXPECT_FALSE(form.dropdown->IsExpanded());
  EXPECT_EQ(form.system->selected(), &form.dropdown->gameObject());

  // The selection went back to the dropdown, so Return opens it again; Escape then drops the move
  // within the list and reports no change.
  w.Tap(keys::kReturn);
  w.Tap(keys::kDown);
  w.Tap(keys::kDown);
  w.Tap(keys::kDown);
  w.Tap(keys::kEscape);
  EXPECT_FALSE(form.dropdown->IsExpanded());
  EXPECT_EQ(form.dropdown->value(), 2);
  EXPECT_EQ(form.changes, (std::vector<int>{2}));

  // Four options end at index 3, so 9 becomes 3.
  form.dropdown->SetValueQuietly(9);
  EXPECT_EQ(form.dropdown->value(), 3) << "kept within the options";
  EXPECT_EQ(form.dropdown->captionText->text, "Volleyball");
}

TEST(Dropdown, ListThatWouldLeaveTheScreenOpensAbove) {
  UiWorld w({800, 600});
  // The field spans -250 to -190 and the screen ends at -300, which leaves 50 units below: too few
  // for four items.
  SportForm form(w, {0, -220});
  w.Step();
  w.Click({0, -220});
  ASSERT_TRUE(form.dropdown->IsExpanded());
  EXPECT_GT(form.Item(3).y, -220.0f);
  EXPECT_GT(form.Item(0).y, form.Item(3).y) << "still in order, top to bottom";
}

}  // namespace
}  // namespace dw::test
