#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/input/InputBindings.hpp"
#include "platform/input/InputPlayer.hpp"
#include "platform/input/ScriptedInput.hpp"

namespace dw {

/// The input service: devices feed it events (keys by scancode, pointer and touch on the game view, game
/// controllers, typed text, a scripted source) and once per frame, before Update, it fixes the state of every
/// player's named buttons. Player 0 also gets the pointer, the controllers and the script. A press on the game
/// view that the UI does not take is the main action. Screen points are pixels from the bottom-left, y up.
/// It provides itself as a service while it lives.
class InputModule final : public EngineModule {
 public:
  InputModule();
  ~InputModule() override;
  InputModule(const InputModule&) = delete;
  InputModule& operator=(const InputModule&) = delete;

  /// Reads the players and their keyboard maps and layouts (data/input/Players.json); paths in it are relative
  /// to the file. On a bad file the players stay as they were and the reason is logged.
  bool LoadPlayers(const std::string& path);
  bool PlayersFromJson(const nlohmann::json& json, const std::string& baseDir, const std::string& source);
  /// The player with `id`, or nullptr.
  [[nodiscard]] InputPlayer* FindPlayer(int id);
  /// Player 0, who always exists.
  [[nodiscard]] InputPlayer& mainPlayer() { return *players_.front(); }
  [[nodiscard]] ScriptedInput& script() { return script_; }

  // Device events, in the order they happened.
  void KeyEvent(int scancode, bool down);
  /// A mouse button (0 left, 1 middle, 2 right) or a finger (`pointer` >= 1 names a touch) goes down or up.
  void PointerButton(int pointer, int button, bool down, Vector2 screen);
  void PointerMoved(int pointer, Vector2 screen);
  /// A controller source's named button (MainAction, Pause, directions) goes down or up.
  void ControllerButton(int controller, int button, bool down);
  /// Controller `controller`'s button `padButton` (SDL's numbering) goes down or up: it presses the action the
  /// bindings give it (back is the Escape key), or a direction for the D-pad.
  void PadButton(int controller, int padButton, bool down);
  void ControllerRemoved(int controller);
  void TextEntered(std::string_view utf8);
  /// Losing the focus lets go of every key and button, so none stays stuck.
  void FocusChanged(bool focused);
  /// Says whether a press at a screen point belongs to the UI (then it is not the main action).
  void SetPointerFilter(std::function<bool(Vector2)> overUi) { pointerOverUi_ = std::move(overUi); }

  void PollInput() override;

  /// Where player 0 moved the main action, pause and back (see InputBindings); applied at once.
  void SetBindings(const InputBindings& bindings);
  [[nodiscard]] const InputBindings& bindings() const { return bindings_; }
  /// The keys that press `action` for player 0 now.
  [[nodiscard]] std::vector<int> KeysOf(BoundAction action);
  /// The first key that went down this frame (0 when none did) and the first controller button (SDL's
  /// numbering, -1 when none did): what a player presses to move an action there.
  [[nodiscard]] int firstKeyDown() const { return firstKeyDown_; }
  [[nodiscard]] int firstPadButtonDown() const { return firstPadButtonDown_; }

  // This frame's state.
  [[nodiscard]] bool GetKey(int scancode) const { return ValidKey(scancode) && keyHeld_[Key(scancode)]; }
  [[nodiscard]] bool GetKeyDown(int scancode) const { return ValidKey(scancode) && keyDownFrame_[Key(scancode)]; }
  [[nodiscard]] bool GetKeyUp(int scancode) const { return ValidKey(scancode) && keyUpFrame_[Key(scancode)]; }
  [[nodiscard]] Vector2 pointerPosition() const { return pointerPosition_; }
  /// A mouse or a finger has moved or pressed since the input started: until then nothing points anywhere.
  [[nodiscard]] bool pointerUsed() const { return pointerUsed_; }
  [[nodiscard]] bool GetMouseButton(int button) const { return ValidMouse(button) && mouse_[Mouse(button)].held; }
  [[nodiscard]] bool GetMouseButtonDown(int button) const { return ValidMouse(button) && mouse_[Mouse(button)].down; }
  [[nodiscard]] bool GetMouseButtonUp(int button) const { return ValidMouse(button) && mouse_[Mouse(button)].up; }
  /// Fingers on the screen now.
  [[nodiscard]] int touchCount() const;
  /// Text typed since the last frame (UTF-8).
  [[nodiscard]] const std::string& inputString() const { return inputString_; }

 private:
  struct MouseButtonState {
    bool heldNow = false, pressed = false, released = false;
    bool held = false, down = false, up = false;
  };
  struct Pointer {
    int id = -1;
    bool onGame = false;
  };
  static constexpr int kMouseButtons = 3;
  static constexpr int kControllers = 16;  // sources: two per controller (buttons, stick)
  static constexpr int kPointers = 11;
  static bool ValidKey(int k) { return k > 0 && k < keys::kCount; }
  static bool ValidMouse(int b) { return b >= 0 && b < kMouseButtons; }
  static std::size_t Key(int k) { return static_cast<std::size_t>(k); }
  static std::size_t Mouse(int b) { return static_cast<std::size_t>(b); }
  void RefreshKeyboard(InputPlayer& player, int scancode);
  void RefreshPointerAction();
  void RefreshController(int button);

  std::vector<std::unique_ptr<InputPlayer>> players_;
  ScriptedInput script_;
  ProvidedService<InputModule> provided_{*this};
  std::array<bool, keys::kCount> keyHeld_{};
  std::array<bool, keys::kCount> keyPressed_{};
  std::array<bool, keys::kCount> keyReleased_{};
  std::array<bool, keys::kCount> keyDownFrame_{};
  std::array<bool, keys::kCount> keyUpFrame_{};
  std::array<MouseButtonState, kMouseButtons> mouse_{};
  std::array<Pointer, kPointers> pointers_{};
  std::array<std::array<bool, buttons::kCount>, kControllers> controllers_{};
  std::function<bool(Vector2)> pointerOverUi_;
  Vector2 pointerPosition_;
  bool pointerUsed_ = false;
  std::string pendingText_;
  std::string inputString_;
  InputBindings bindings_;
  // Keys of the back action held because of the bound back key, and the press-to-bind capture.
  bool backKeyHoldsEscape_ = false;
  int pendingKeyDown_ = 0;
  int pendingPadButtonDown_ = -1;
  int firstKeyDown_ = 0;
  int firstPadButtonDown_ = -1;
};

}  // namespace dw
