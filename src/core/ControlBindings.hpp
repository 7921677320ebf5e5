#pragma once
#include <string>

#include "platform/input/InputBindings.hpp"

namespace dw {

class InputModule;
class Preferences;

/// The controls the player moved, kept in the preferences by SDL's names ("BindKey_MainAction" = "X",
/// "BindPad_Pause" = "y"; no entry: the action keeps its usual keys) and given to the input service at start
/// and after every change. The kiosk keeps its stand's layouts and offers no moving.
class ControlBindings {
 public:
  enum class Result { Bound, Taken, NotAllowed };

  [[nodiscard]] static InputBindings Read(const Preferences& preferences);
  static void Write(Preferences& preferences, const InputBindings& bindings);
  /// At start: the stored bindings go to the input service (not in the kiosk).
  static void ApplyStored(InputModule& input);

  /// Moves `action` to key `scancode`, stores it and applies it, unless another of the actions already answers
  /// to that key (Taken) or the key cannot carry an action (NotAllowed: Escape is back's for good).
  static Result BindKey(InputModule& input, BoundAction action, int scancode);
  /// The same for a controller button; the D-pad steers and cannot carry an action.
  static Result BindPad(InputModule& input, BoundAction action, int padButton);
  /// Every action back to its usual keys and buttons, stored and applied.
  static void ResetToDefaults(InputModule& input);

  /// What the settings and the loading page call the action's key ("Space") and button ("A").
  [[nodiscard]] static std::string KeyLabel(InputModule& input, BoundAction action);
  [[nodiscard]] static std::string PadLabel(const InputBindings& bindings, BoundAction action);
};

}  // namespace dw
