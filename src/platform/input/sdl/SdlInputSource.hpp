#pragma once
#include <array>
#include <cstdint>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace dw {

class InputModule;

/// Feeds SDL's events to the input module: keys by scancode, mouse and touch on the game view (turned into
/// output pixels from the bottom-left), game controllers opened and closed as they are plugged in or out (with
/// the controller database SDL knows), and typed text. Needs SDL's events and game-controller subsystems.
class SdlInputSource {
 public:
  explicit SdlInputSource(InputModule& input) : input_(input) {}
  ~SdlInputSource();
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  /// The window's size in its own coordinates and in output pixels (they differ on high-density screens).
  void SetView(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
  void Handle(const SDL_Event& event);
  [[nodiscard]] int controllerCount() const;

 private:
  struct Controller {
    _SDL_GameController* handle = nullptr;
    int32_t instance = -1;
    std::array<bool, 4> stick{};  // left, right, up, down from the left stick
  };
  int SlotOf(int32_t instance) const;
  void Open(int deviceIndex);
  void Close(int32_t instance);
  void Axis(int slot, int axis, int16_t value);

  InputModule& input_;
  std::vector<Controller> controllers_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  int outputWidth_ = 1280;
  int outputHeight_ = 720;
};

}  // namespace dw
