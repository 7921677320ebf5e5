/*
 * Checks that a click on a ui::Button, a Return submit and a named input button all end in the
 * same OnClickEvent of ButtonBuzzerPress, and that its active flag blocks them. Buzzer puts the
 * button and the relay on one object and counts the relay's events. The tests send input through
 * UiWorld, step frames and compare that count.
 */
#include <gtest/gtest.h>

#include "menus/main/ButtonBuzzerPress.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiWorld.hpp"

namespace dw::test {
namespace {

struct Buzzer {
  explicit Buzzer(UiWorld& w) {
    w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    GameObject& object = w.Element("Level", {0, 0}, {200, 100});
    object.AddComponent<ui::Image>();
    button = &object.AddComponent<ui::Button>();
    relay = &object.AddComponent<ButtonBuzzerPress>();
    // The listener holds this, so a Buzzer must stay where it was built for as long as the relay
    // can fire.
    relay->OnClickEvent.AddListener([this] { ++presses; });
    w.Step();
  }
  ui::Button* button = nullptr;
  ButtonBuzzerPress* relay = nullptr;
  int presses = 0;
};

TEST(ButtonBuzzerPress, ClicksAndSubmitsGoThroughTheRelayAndALockedRelayDoesNothing) {
  UiWorld w;
  Buzzer buzzer(w);
  w.Click({0, 0});
  EXPECT_EQ(buzzer.presses, 1);
  buzzer.button->Select();
  w.Tap(keys::kReturn);
  EXPECT_EQ(buzzer.presses, 2);

  buzzer.relay->active = false;
  w.Click({0, 0});
  w.Tap(keys::kReturn);
  EXPECT_EQ(buzzer.presses, 2) << "a locked level's button does nothing";
  buzzer.relay->active = true;
  w.Click({0, 0});
  EXPECT_EQ(buzzer.presses, 3);
}

TEST(ButtonBuzzerPress, TheNamedInputButtonPressesItOncePerPush) {
  UiWorld w;
  Buzzer buzzer(w);
  buzzer.relay->buttonName = "MainAction";
  w.input().script().Press("MainAction");
  // Ten frames with the button down must give one event: the relay answers the push, not the held
  // state.
  w.Step(10);  // held: one press
  w.input().script().Release("MainAction");
  w.Step();
  EXPECT_EQ(buzzer.presses, 1);
  w.input().script().Press("MainAction");
  w.Step();
  w.input().script().Release("MainAction");
  w.Step();
  EXPECT_EQ(buzzer.presses, 2);

  buzzer.relay->active = false;
  w.input().script().Press("MainAction");
  w.Step();
  EXPECT_EQ(buzzer.presses, 2);
}

TEST(ButtonBuzzerPress, ARelayRemovedFromItsButtonLeavesTheButtonWorking) {
  UiWorld w;
  Buzzer buzzer(w);
  int direct = 0;
  buzzer.button->onClick.AddListener([&] { ++direct; });
  w.scene().Destroy(*buzzer.relay);
  // A frame passes after Destroy so that the removal has taken effect before the click.
  w.Step();
  w.Click({0, 0});
  EXPECT_EQ(direct, 1);
  EXPECT_EQ(buzzer.button->onClick.listenerCount(), 1u) << "the relay took its listener with it";
}

}  // namespace
}  // namespace dw::test
