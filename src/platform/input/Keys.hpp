#pragma once
#include <string_view>

namespace dw {

/// Physical keys by scancode (the USB usage numbers SDL uses), so a keyboard layout never moves them.
namespace keys {
inline constexpr int kCount = 512;
inline constexpr int kA = 4;
inline constexpr int kD = 7;
inline constexpr int kF = 9;
inline constexpr int kP = 19;
inline constexpr int kS = 22;
inline constexpr int kW = 26;
inline constexpr int kReturn = 40;
inline constexpr int kEscape = 41;
inline constexpr int kBackspace = 42;
inline constexpr int kTab = 43;
inline constexpr int kSpace = 44;
inline constexpr int kRight = 79;
inline constexpr int kLeft = 80;
inline constexpr int kDown = 81;
inline constexpr int kUp = 82;
inline constexpr int kKeypadEnter = 88;
inline constexpr int kLeftShift = 225;
inline constexpr int kRightShift = 229;
}  // namespace keys

/// The named buttons the game reads, in a fixed order.
namespace buttons {
inline constexpr int kCount = 6;
inline constexpr const char* kNames[kCount] = {"MainAction", "Pause", "Left", "Right", "Up", "Down"};
/// The button's index, or -1 for a name that is not a button.
int IndexOf(std::string_view name);
}  // namespace buttons

}  // namespace dw
