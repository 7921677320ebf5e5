/*
 * Gathers key, pointer, controller and script holds into per-frame button state, and answers which
 * keys press a button. SetHeld records changes as they arrive, and Latch turns them into the down,
 * up and held values the getters read, so those stay fixed until the next Latch. The key queries
 * share one order: disabled maps give nothing, an override hides the maps, and otherwise the maps
 * are searched.
 */
#include "platform/input/InputPlayer.hpp"

#include "platform/engine/Log.hpp"

namespace dw {

bool InputPlayer::GetButton(std::string_view button) const { return GetButton(buttons::IndexOf(button)); }
bool InputPlayer::GetButtonDown(std::string_view button) const { return GetButtonDown(buttons::IndexOf(button)); }
bool InputPlayer::GetButtonUp(std::string_view button) const { return GetButtonUp(buttons::IndexOf(button)); }
bool InputPlayer::GetButtonDownFrom(std::string_view button, InputSource source) const {
  const int index = buttons::IndexOf(button);
  // GetButtonDown goes first because it rejects the -1 IndexOf gives for an unknown name, which
  // must not index state_.
  return GetButtonDown(index) && (state_[Slot(index)].downBy & static_cast<uint8_t>(source)) != 0;
}

void InputPlayer::AddMap(KeyboardMap map) { maps_.push_back(std::move(map)); }

void InputPlayer::ClearMaps() {
  maps_.clear();
  currentLayout_ = 0;
}

bool InputPlayer::LoadLayout(int layout) {
  if (layout < 1 || layout > layoutCount()) {
    Log::Warning("input: player ", id_, " has no keyboard layout ", layout, " (", layoutCount(), " loaded)");
    return false;
  }
  // Layout 2 copies layouts_[1]. The copy joins the maps already there, so replacing them takes a
  // ClearMaps first.
  maps_.push_back(layouts_[static_cast<std::size_t>(layout - 1)]);
  currentLayout_ = layout;
  return true;
}

void InputPlayer::SetKeyOverride(int button, int scancode) {
  if (!Valid(button)) return;
  // An out-of-range scancode becomes 0, no override, so AnyBoundKeyDown can index with the stored
  // value unchecked.
  keyOverride_[Slot(button)] = scancode > 0 && scancode < keys::kCount ? scancode : 0;
}

std::vector<int> InputPlayer::KeysOf(int button) const {
  std::vector<int> keys;
  if (!mapsEnabled_ || !Valid(button)) return keys;
  if (const int moved = keyOverride_[Slot(button)]; moved != 0) return {moved};
  for (const KeyboardMap& map : maps_)
    for (int key : map.KeysOf(button)) keys.push_back(key);
  return keys;
}

bool InputPlayer::Binds(int button, int scancode) const {
  if (!mapsEnabled_ || !Valid(button)) return false;
  if (const int moved = keyOverride_[Slot(button)]; moved != 0) return scancode == moved;
  for (const KeyboardMap& map : maps_)
    if (map.Maps(button, scancode)) return true;
  return false;
}

bool InputPlayer::AnyBoundKeyDown(int button, const std::array<bool, keys::kCount>& keyDown) const {
  if (!mapsEnabled_ || !Valid(button)) return false;
  if (const int moved = keyOverride_[Slot(button)]; moved != 0) return keyDown[static_cast<std::size_t>(moved)];
  for (const KeyboardMap& map : maps_)
    for (int key : map.KeysOf(button))
      if (keyDown[static_cast<std::size_t>(key)]) return true;
  return false;
}

void InputPlayer::SetHeld(int button, InputSource source, bool held) {
  if (!Valid(button)) return;
  ButtonState& s = state_[Slot(button)];
  const bool was = s.sources != 0;
  const auto bit = static_cast<uint8_t>(source);
  // Keyboard (1) and Controller (4) together give 5; when the keyboard lets go, 4 remains, so no
  // release is recorded.
  s.sources = held ? static_cast<uint8_t>(s.sources | bit) : static_cast<uint8_t>(s.sources & ~bit);
  const bool now = s.sources != 0;
  if (now && !was) s.pressed = true;
  if (!now && was) s.released = true;
  if (held) s.pressedBy = static_cast<uint8_t>(s.pressedBy | bit);
}

void InputPlayer::Latch() {
  for (ButtonState& s : state_) {
    // A tap that starts and ends between two latches still counts: down and up are both true while
    // held is false.
    s.down = s.pressed;
    s.up = s.released;
    s.held = s.sources != 0;
    s.downBy = s.down ? s.pressedBy : 0;
    s.pressed = s.released = false;
    s.pressedBy = 0;
  }
}

void InputPlayer::ReleaseAll() {
  for (int b = 0; b < buttons::kCount; ++b) {
    ButtonState& s = state_[Slot(b)];
    // The pressed flag is left alone, so a press just before this call still reads as down after
    // the next Latch.
    if (s.sources != 0) s.released = true;
    s.sources = 0;
  }
}

}  // namespace dw
