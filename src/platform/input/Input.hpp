#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Math.hpp"
#include "platform/input/Keys.hpp"

namespace dw {

class InputPlayer;

/// This frame's input as game code reads it, from the current input module (all false without one). Buttons are
/// the main player's; GetPlayer reaches the others.
class Input {
 public:
  [[nodiscard]] static bool GetButton(std::string_view button);
  [[nodiscard]] static bool GetButtonDown(std::string_view button);
  [[nodiscard]] static bool GetButtonUp(std::string_view button);
  [[nodiscard]] static bool GetKey(int scancode);
  [[nodiscard]] static bool GetKeyDown(int scancode);
  [[nodiscard]] static bool GetKeyUp(int scancode);
  /// The pointer in screen pixels from the bottom-left.
  [[nodiscard]] static Vector2 mousePosition();
  [[nodiscard]] static bool GetMouseButton(int button);
  [[nodiscard]] static bool GetMouseButtonDown(int button);
  [[nodiscard]] static bool GetMouseButtonUp(int button);
  [[nodiscard]] static int touchCount();
  /// Text typed since the last frame (UTF-8).
  [[nodiscard]] static const std::string& inputString();
  /// The player with `id`, or nullptr.
  [[nodiscard]] static InputPlayer* GetPlayer(int id);
};

}  // namespace dw
