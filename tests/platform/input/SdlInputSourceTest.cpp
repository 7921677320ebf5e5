/*
 * Hand-built SDL events go into an SdlInputSource, and the static Input queries are checked after
 * a world step. Key and Click build the events, the source feeds the TestInput module, and
 * world.Step() has to run between Handle and the checks. Held keys and buttons carry over from one
 * step to the next, so the blocks inside a test depend on their order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.hpp"
#include "platform/input/sdl/SdlInputSource.hpp"
#include "support/TestInput.hpp"

namespace dw::test {
namespace {

SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Click(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

TEST(SdlInputSource, TurnsWindowEventsIntoKeysAndPointerPressesInOutputPixels) {
  TestWorld world;
  TestInput input(world);
  SdlInputSource source(input.module());
  // A window of 640 x 360 points drawn at 1280 x 720 pixels.
  source.SetView(640, 360, 1280, 720);

  source.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
  source.Handle(Click(SDL_MOUSEBUTTONDOWN, 100, 60));
  world.Step();
  EXPECT_TRUE(Input::GetKeyDown(keys::kEscape));
  EXPECT_TRUE(Input::GetButtonDown("MainAction"));
  // The point (100, 60) doubles to pixel (200, 120), and y then counts from the bottom: 720 - 120
  // = 600.
  EXPECT_EQ(Input::mousePosition(), (Vector2{200.0f, 600.0f}));  // from the bottom-left

  // Key repeats are not new presses; a mouse event made from a touch is left to the finger events.
  source.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1));
  source.Handle(Click(SDL_MOUSEBUTTONUP, 100, 60, SDL_TOUCH_MOUSEID));
  world.Step();
  EXPECT_FALSE(Input::GetKeyDown(keys::kEscape));
  EXPECT_TRUE(Input::GetButton("MainAction"));

  source.Handle(Click(SDL_MOUSEBUTTONUP, 100, 60));
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // Escape got no SDL_KEYUP, so its release below can only come from the loss of focus.
  source.Handle(lost);
  world.Step();
  EXPECT_TRUE(Input::GetButtonUp("MainAction"));
  EXPECT_TRUE(Input::GetKeyUp(keys::kEscape));
}

TEST(SdlInputSource, AFingerOnTheGameViewIsTheMainAction) {
  TestWorld world;
  TestInput input(world);
  SdlInputSource source(input.module());
  source.SetView(1280, 720, 1280, 720);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.75f;
  source.Handle(finger);
  world.Step();
  EXPECT_TRUE(Input::GetButtonDown("MainAction"));
  EXPECT_EQ(Input::touchCount(), 1);
  finger.type = SDL_FINGERUP;
  // The same event with only its type changed keeps fingerId 7, so the lift matches the earlier
  // touch.
  source.Handle(finger);
  world.Step();
  EXPECT_TRUE(Input::GetButtonUp("MainAction"));
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace dw::test
