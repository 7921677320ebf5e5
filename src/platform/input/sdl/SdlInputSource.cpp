/*
 * Translates SDL events into calls on the input service and keeps the open game controllers.
 * Handle is the entry point: it converts window and touch positions to output pixels with y up,
 * using the sizes from SetView, and sends controller events through the slot table. Open and Close
 * fill and empty those slots, and Axis turns the left stick into direction presses. A slot's
 * number decides which two controller sources it feeds, so it must not change while the controller
 * is connected.
 */
#include "platform/input/sdl/SdlInputSource.hpp"

#include <SDL.h>

#include "platform/engine/Log.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/input/Keys.hpp"

namespace dw {
namespace {

// The stick presses a direction past this deflection and lets go below the lower one.
constexpr int kStickPress = 16000;
constexpr int kStickRelease = 10000;

// Each controller feeds two sources, its buttons and its stick, so a held pad direction and the stick
// going back to the middle do not release each other.
int ButtonSource(int slot) { return slot * 2; }
int StickSource(int slot) { return slot * 2 + 1; }

}  // namespace

SdlInputSource::~SdlInputSource() {
  for (Controller& c : controllers_)
    if (c.handle) SDL_GameControllerClose(c.handle);
}

void SdlInputSource::SetView(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
  // A zero size, as a minimised window can report, would divide by zero or flatten all points, so
  // the last good scale stays.
  if (windowWidth <= 0 || windowHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return;
  scaleX_ = static_cast<float>(outputWidth) / static_cast<float>(windowWidth);
  scaleY_ = static_cast<float>(outputHeight) / static_cast<float>(windowHeight);
  outputWidth_ = outputWidth;
  outputHeight_ = outputHeight;
}

int SdlInputSource::controllerCount() const {
  int n = 0;
  for (const Controller& c : controllers_) n += c.handle ? 1 : 0;
  return n;
}

// Events name a controller by SDL's instance id, while the input service wants a small stable
// number. Empty slots are passed over, because their leftover instance value could equal a real
// id.
int SdlInputSource::SlotOf(int32_t instance) const {
  for (std::size_t i = 0; i < controllers_.size(); ++i)
    if (controllers_[i].handle && controllers_[i].instance == instance) return static_cast<int>(i);
  return -1;
}

void SdlInputSource::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
  if (!handle) {
    Log::Warning("input: cannot open controller ", deviceIndex, ": ", SDL_GetError());
    return;
  }
  const int32_t instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
  // SDL may announce a controller that is already open. SDL counts opens, so this close drops only
  // the extra reference and the slot keeps its handle.
  if (SlotOf(instance) >= 0) {
    SDL_GameControllerClose(handle);
    return;
  }
  // The first free slot is reused before the table grows: with slots 0 and 1 open and 0 unplugged,
  // the next controller becomes 0 again.
  std::size_t slot = 0;
  while (slot < controllers_.size() && controllers_[slot].handle) ++slot;
  if (slot == controllers_.size()) controllers_.emplace_back();
  controllers_[slot] = Controller{handle, instance, {}};
  Log::Info("input: controller ", slot,
            " connected: ", SDL_GameControllerName(handle) ? SDL_GameControllerName(handle) : "?");
}

void SdlInputSource::Close(int32_t instance) {
  const int slot = SlotOf(instance);
  if (slot < 0) return;
  SDL_GameControllerClose(controllers_[static_cast<std::size_t>(slot)].handle);
  // The slot is emptied rather than erased, so later controllers keep their numbers. Resetting it
  // also clears the stick flags, so the next controller here starts with no direction held.
  controllers_[static_cast<std::size_t>(slot)] = {};
  input_.ControllerRemoved(ButtonSource(slot));
  input_.ControllerRemoved(StickSource(slot));
  Log::Info("input: controller ", slot, " disconnected");
}

void SdlInputSource::Axis(int slot, int axis, int16_t value) {
  Controller& c = controllers_[static_cast<std::size_t>(slot)];
  const auto set = [&](std::size_t direction, const char* button, bool beyond, bool within) {
    // A held direction ends only inside the lower limit, and a free one starts only past the
    // higher. For Right, 17000 presses, 12000 keeps holding and 9000 lets go, while 12000 from
    // rest does nothing; this stops flicker around one threshold.
    const bool held = c.stick[direction] ? !within : beyond;
    if (held == c.stick[direction]) return;
    c.stick[direction] = held;
    input_.ControllerButton(StickSource(slot), buttons::IndexOf(button), held);
  };
  const int v = value;
  // Both directions of an axis are updated on each event, so a jump from full left to full right
  // releases Left before it presses Right. SDL's stick y grows downwards, hence Up for negative
  // values.
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    set(0, "Left", v<-kStickPress, v> - kStickRelease);
    set(1, "Right", v > kStickPress, v < kStickRelease);
  } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
    set(2, "Up", v<-kStickPress, v> - kStickRelease);
    set(3, "Down", v > kStickPress, v < kStickRelease);
  }
}

void SdlInputSource::Handle(const SDL_Event& event) {
  const auto screen = [this](float x, float y) {
    // SDL counts y from the top in window units. With an output height of 720 and a scale of 2, y
    // = 100 becomes 720 - 200 = 520.
    return Vector2{x * scaleX_, static_cast<float>(outputHeight_) - y * scaleY_};
  };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat events are dropped, so holding a key gives one press.
      if (event.key.repeat == 0) input_.KeyEvent(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT: input_.TextEntered(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;  // touches come as finger events too
      // SDL numbers mouse buttons from 1 (left), the input service from 0.
      input_.PointerButton(0, event.button.button - 1, event.type == SDL_MOUSEBUTTONDOWN,
                           screen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input_.PointerMoved(0, screen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Pointer 0 is the mouse, so fingers start at 1: finger id 3 gives pointer 4.
      const int pointer = 1 + static_cast<int>(event.tfinger.fingerId % 10);
      // Finger positions are fractions of the window, so they scale by the output size directly,
      // without scaleX_ and scaleY_.
      const Vector2 at{event.tfinger.x * static_cast<float>(outputWidth_),
                       (1.0f - event.tfinger.y) * static_cast<float>(outputHeight_)};
      if (event.type == SDL_FINGERMOTION)
        input_.PointerMoved(pointer, at);
      else
        input_.PointerButton(pointer, 0, event.type == SDL_FINGERDOWN, at);
      break;
    }
    // For an added device, which is a device index; for a removed one it is the instance id, so
    // the two cannot be swapped.
    case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const int slot = SlotOf(event.cbutton.which);
      if (slot < 0) break;
      // The input service knows which action each button presses (the player may have moved them).
      input_.PadButton(ButtonSource(slot), event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const int slot = SlotOf(event.caxis.which);
      if (slot >= 0) Axis(slot, event.caxis.axis, event.caxis.value);
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.FocusChanged(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input_.FocusChanged(true);
      break;
    default: break;
  }
}

}  // namespace dw
