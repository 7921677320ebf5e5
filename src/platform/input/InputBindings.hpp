#pragma once
#include <array>
#include <string>
#include <string_view>

namespace dw {

/// A game controller's buttons, numbered and named as SDL's game controller API numbers and names them
/// ("a", "b", "start", "leftshoulder" ...), so a stored binding reads the same on every machine.
namespace pad {
inline constexpr int kA = 0;
inline constexpr int kB = 1;
inline constexpr int kBack = 4;
inline constexpr int kStart = 6;
inline constexpr int kDpadUp = 11;
inline constexpr int kDpadDown = 12;
inline constexpr int kDpadLeft = 13;
inline constexpr int kDpadRight = 14;
inline constexpr int kCount = 21;
/// SDL's name of the button ("a"), or "" outside 0 .. kCount - 1.
[[nodiscard]] std::string_view NameOf(int button);
/// The button of an SDL name, or -1.
[[nodiscard]] int IndexOf(std::string_view name);
/// The D-pad steers the menus and the directions: it cannot be given an action.
[[nodiscard]] inline bool IsDpad(int button) { return button >= kDpadUp && button <= kDpadRight; }
}  // namespace pad

/// The three actions a player may move to other keys and controller buttons.
enum class BoundAction : int { MainAction = 0, Pause = 1, Back = 2 };
inline constexpr int kBoundActionCount = 3;
[[nodiscard]] std::string_view NameOf(BoundAction action);

/// Where the player moved the actions. A key or button left at its default (0 for a key, -1 for a button)
/// means the action keeps its usual ones: the keyboard map's keys for the main action and pause, Escape for
/// back; A, Start, and B or Back on a controller. A key moved to replaces the map's keys of its action; Escape
/// stays a back key whatever back is bound to, because text fields and pop-ups keep it as their way out.
struct InputBindings {
  std::array<int, kBoundActionCount> keys{0, 0, 0};
  std::array<int, kBoundActionCount> padButtons{-1, -1, -1};

  [[nodiscard]] int& key(BoundAction action) { return keys[static_cast<std::size_t>(action)]; }
  [[nodiscard]] int key(BoundAction action) const { return keys[static_cast<std::size_t>(action)]; }
  [[nodiscard]] int& padButton(BoundAction action) { return padButtons[static_cast<std::size_t>(action)]; }
  [[nodiscard]] int padButton(BoundAction action) const { return padButtons[static_cast<std::size_t>(action)]; }
  /// Whether controller button `button` presses `action` under these bindings.
  [[nodiscard]] bool PadPresses(BoundAction action, int button) const;
  bool operator==(const InputBindings&) const = default;
};

/// SDL's name of a key by scancode ("Space", "Return", "P"), "" for an unknown one.
[[nodiscard]] std::string KeyName(int scancode);
/// The scancode of an SDL key name, 0 for an unknown one.
[[nodiscard]] int KeyFromName(std::string_view name);

}  // namespace dw
