/*
 * Checks how the Tab key moves the selection through a form's fields. Each test builds a fresh
 * `Form`, sends key presses through the UI world and reads the result from the current event
 * system. Stops can be switched off or hidden between presses, which shows that the order is
 * worked out anew at each press.
 */
#include <gtest/gtest.h>

#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiWorld.hpp"
#include "widgets/TabOrder.hpp"

namespace dw::test {
namespace {

/// A form of three text inputs in a column, with a Tab order over them.
struct Form {
  explicit Form(UiWorld& w) {
    w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    GameObject& form = w.Element("Form", {0, 0}, {400, 300});
    // The fields are placed at heights 100, 0 and -100, each with its own text child for the input
    // to write to.
    for (int i = 0; i < 3; ++i) {
      GameObject& field = w.Element("Field" + std::to_string(i), {0, 100.0f - 100.0f * static_cast<float>(i)},
                                    {300, 60}, &form);
      field.AddComponent<ui::Image>();
      GameObject& label = w.Element("Text", {0, 0}, {280, 50}, &field);
      auto& input = field.AddComponent<ui::InputField>();
      input.textComponent = Ref<ui::Text>(label.AddComponent<ui::Text>());
      inputs.push_back(&input);
    }
    tabs = &form.AddComponent<TabOrder>();
    for (ui::InputField* input : inputs) tabs->objectTabs.push_back({true, Ref<GameObject>(input->gameObject())});
    // One frame passes, so the new components have started before the first key arrives.
    w.Step();
  }
  // Gives the index of the selected field, or -1 when nothing or some other object is selected.
  [[nodiscard]] int Selected() const {
    const GameObject* selected = ui::EventSystem::current()->selected();
    for (std::size_t i = 0; i < inputs.size(); ++i)
      if (selected == &inputs[i]->gameObject()) return static_cast<int>(i);
    return -1;
  }
  std::vector<ui::InputField*> inputs;
  TabOrder* tabs = nullptr;
};

TEST(TabOrder, TabWalksTheStopsInOrderWrapsAndSkipsThoseThatCannotTakeIt) {
  UiWorld w;
  Form form(w);
  std::vector<int> visited;
  for (int i = 0; i < 4; ++i) {
    w.Tap(keys::kTab);
    visited.push_back(form.Selected());
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));

  // What is typed goes to the field Tab reached.
  w.Type("Ada");
  EXPECT_EQ(form.inputs[0]->text(), "Ada");
  w.Tap(keys::kTab);
  w.Type("ada@example.org");
  EXPECT_EQ(form.inputs[1]->text(), "ada@example.org");
  EXPECT_EQ(form.inputs[0]->text(), "Ada");

  // A stop switched off and a hidden field are passed over; Shift+Tab goes back.
  form.tabs->objectTabs[0].tabStop = false;
  form.inputs[2]->gameObject().SetActive(false);
  // The selection is on field 1. Tab passes the hidden field 2, wraps round, passes field 0 with
  // its stop off, and so comes back to 1.
  w.Tap(keys::kTab);
  EXPECT_EQ(form.Selected(), 1);
  // Shift stays down for the whole Tab press, as it is what turns the direction round.
  w.input().KeyEvent(keys::kLeftShift, true);
  w.Tap(keys::kTab);
  w.input().KeyEvent(keys::kLeftShift, false);
  EXPECT_EQ(form.Selected(), 1) << "the only stop left";
}

// With every stop off the search has to end after one round instead of circling for ever.
TEST(TabOrder, WithNoStopThatCanTakeItTabSelectsNothing) {
  UiWorld w;
  Form form(w);
  for (ObjectTab& stop : form.tabs->objectTabs) stop.tabStop = false;
  w.Tap(keys::kTab);
  EXPECT_EQ(ui::EventSystem::current()->selected(), nullptr);
}

TEST(TabOrder, AFormShownAgainStartsFromItsFirstStop) {
  UiWorld w;
  Form form(w);
  // The start index takes effect when the form is shown again, so the first Tab goes to field 1.
  form.tabs->startIndex = 1;
  form.tabs->gameObject().SetActive(false);
  form.tabs->gameObject().SetActive(true);
  w.Tap(keys::kTab);
  EXPECT_EQ(form.Selected(), 1);
  w.Tap(keys::kTab);
  EXPECT_EQ(form.Selected(), 2);
  // The selection had reached field 2, from where Tab would wrap to 0. Showing the form again
  // makes it start from 1 instead.
  form.tabs->gameObject().SetActive(false);
  form.tabs->gameObject().SetActive(true);
  w.Tap(keys::kTab);
  EXPECT_EQ(form.Selected(), 1);
}

}  // namespace
}  // namespace dw::test
