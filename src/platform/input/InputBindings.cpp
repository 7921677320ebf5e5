/*
 * Translates between names and the numbers used for controller buttons and keys, and decides which
 * controller button presses an action. Button names come from a table indexed by number, key names
 * from SDL. PadPresses looks at the player's own binding first and falls back to the usual buttons
 * only when there is none.
 */
#include "platform/input/InputBindings.hpp"

#include <SDL.h>

namespace dw {

namespace {

// SDL's own names, in its numbering (SDL_GameControllerGetStringForButton); checked against SDL by the tests.
constexpr std::array<std::string_view, pad::kCount> kPadNames = {"a",
                                                                 "b",
                                                                 "x",
                                                                 "y",
                                                                 "back",
                                                                 "guide",
                                                                 "start",
                                                                 "leftstick",
                                                                 "rightstick",
                                                                 "leftshoulder",
                                                                 "rightshoulder",
                                                                 "dpup",
                                                                 "dpdown",
                                                                 "dpleft",
                                                                 "dpright",
                                                                 "misc1",
                                                                 "paddle1",
                                                                 "paddle2",
                                                                 "paddle3",
                                                                 "paddle4",
                                                                 "touchpad"};

// Indexed by the value of BoundAction, so the order here has to follow the enum.
constexpr std::array<std::string_view, kBoundActionCount> kActionNames = {"MainAction", "Pause", "Back"};

}  // namespace

// Stops the build if these pad constants drift from SDL's numbering, on which the name table
// relies too.
static_assert(pad::kA == SDL_CONTROLLER_BUTTON_A && pad::kB == SDL_CONTROLLER_BUTTON_B &&
              pad::kBack == SDL_CONTROLLER_BUTTON_BACK && pad::kStart == SDL_CONTROLLER_BUTTON_START &&
              pad::kDpadUp == SDL_CONTROLLER_BUTTON_DPAD_UP && pad::kDpadRight == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

std::string_view pad::NameOf(int button) {
  return button >= 0 && button < kCount ? kPadNames[static_cast<std::size_t>(button)] : std::string_view();
}

// The comparison is exact and case-sensitive: "dpleft" gives 13, "DpLeft" gives -1.
int pad::IndexOf(std::string_view name) {
  for (int i = 0; i < kCount; ++i)
    if (kPadNames[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

// The action must be one of the declared values, as it indexes the table directly.
std::string_view NameOf(BoundAction action) { return kActionNames[static_cast<std::size_t>(action)]; }

bool InputBindings::PadPresses(BoundAction action, int button) const {
  if (button < 0) return false;
  const int bound = padButton(action);
  // A binding replaces the usual buttons rather than adding to them: with Pause on 9, button 9
  // pauses and Start (6) no longer does.
  if (bound >= 0) return button == bound;
  switch (action) {
    case BoundAction::MainAction: return button == pad::kA;
    case BoundAction::Pause: return button == pad::kStart;
    case BoundAction::Back: return button == pad::kB || button == pad::kBack;
  }
  return false;
}

std::string KeyName(int scancode) {
  // 0 is SDL's unknown scancode and SDL_NUM_SCANCODES is one past the last valid one, so both give
  // an empty name.
  if (scancode <= 0 || scancode >= SDL_NUM_SCANCODES) return {};
  return SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
}

int KeyFromName(std::string_view name) {
  if (name.empty()) return 0;
  // SDL wants a null-terminated string, which a string_view need not be, hence the copy.
  const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
  return code == SDL_SCANCODE_UNKNOWN ? 0 : static_cast<int>(code);
}

}  // namespace dw
