#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyboardMap.hpp"

namespace dw {

/// Where a button press comes from; a button is held while any source holds it.
enum class InputSource : uint8_t { Keyboard = 1, Pointer = 2, Controller = 4, Script = 8 };

/// One player of the input service: their keyboard maps, their four loadable layouts and the state of their named
/// buttons this frame (down: pressed since the last frame; up: released since; held: held now).
class InputPlayer {
 public:
  InputPlayer(int playerId, std::string playerName) : id_(playerId), name_(std::move(playerName)) {}

  [[nodiscard]] int id() const { return id_; }
  [[nodiscard]] const std::string& name() const { return name_; }

  [[nodiscard]] bool GetButton(std::string_view button) const;
  [[nodiscard]] bool GetButtonDown(std::string_view button) const;
  [[nodiscard]] bool GetButtonUp(std::string_view button) const;
  [[nodiscard]] bool GetButton(int button) const { return Valid(button) && state_[Slot(button)].held; }
  [[nodiscard]] bool GetButtonDown(int button) const { return Valid(button) && state_[Slot(button)].down; }
  [[nodiscard]] bool GetButtonUp(int button) const { return Valid(button) && state_[Slot(button)].up; }
  /// Down this frame, and pressed by `source` (a controller's D-pad rather than a key typed into a text field).
  [[nodiscard]] bool GetButtonDownFrom(std::string_view button, InputSource source) const;

  /// Adds an enabled keyboard map.
  void AddMap(KeyboardMap map);
  /// Removes every keyboard map the player has.
  void ClearMaps();
  /// The four layouts a player can switch between (numbered from 1).
  void SetLayouts(std::vector<KeyboardMap> layouts) { layouts_ = std::move(layouts); }
  [[nodiscard]] int layoutCount() const { return static_cast<int>(layouts_.size()); }
  /// Adds layout `layout` (from 1) as a map; false (logged) when there is no such layout.
  bool LoadLayout(int layout);
  /// The layout last loaded, 0 when none was.
  [[nodiscard]] int currentLayout() const { return currentLayout_; }
  void SetMapsEnabled(bool enabled) { mapsEnabled_ = enabled; }
  [[nodiscard]] bool mapsEnabled() const { return mapsEnabled_; }
  [[nodiscard]] const std::vector<KeyboardMap>& maps() const { return maps_; }

  /// The one key that presses `button` instead of what the maps bind to it (the player moved it); 0 gives the
  /// button back to the maps.
  void SetKeyOverride(int button, int scancode);
  [[nodiscard]] int keyOverride(int button) const { return Valid(button) ? keyOverride_[Slot(button)] : 0; }
  /// The keys that press the button now: its override, or what the enabled maps bind to it.
  [[nodiscard]] std::vector<int> KeysOf(int button) const;

  /// Whether `scancode` presses the button: its override, or an enabled map binds it.
  [[nodiscard]] bool Binds(int button, int scancode) const;
  /// Whether any key bound to the button is down in `keyDown`.
  [[nodiscard]] bool AnyBoundKeyDown(int button, const std::array<bool, keys::kCount>& keyDown) const;

  /// A source starts or stops holding a button; the press or release counts for the next Latch.
  void SetHeld(int button, InputSource source, bool held);
  /// Fixes this frame's down / up / held from what happened since the last Latch.
  void Latch();
  /// Every source lets go of every button (the window lost the focus).
  void ReleaseAll();

 private:
  struct ButtonState {
    uint8_t sources = 0;
    bool pressed = false;   // since the last latch
    bool released = false;  // since the last latch
    bool held = false;
    bool down = false;
    bool up = false;
    uint8_t pressedBy = 0;  // sources that pressed it since the last latch
    uint8_t downBy = 0;     // those of this frame's press
  };
  static bool Valid(int button) { return button >= 0 && button < buttons::kCount; }
  static std::size_t Slot(int button) { return static_cast<std::size_t>(button); }

  int id_;
  std::string name_;
  std::vector<KeyboardMap> maps_;
  std::vector<KeyboardMap> layouts_;
  int currentLayout_ = 0;
  bool mapsEnabled_ = true;
  std::array<ButtonState, buttons::kCount> state_{};
  std::array<int, buttons::kCount> keyOverride_{};
};

}  // namespace dw
