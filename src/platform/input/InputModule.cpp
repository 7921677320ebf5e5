/*
 * Gathers keyboard, mouse, touch, controller and scripted input and turns it into the state that
 * game code reads for one frame. Event methods update what is held at once and note presses and
 * releases as pending; PollInput latches the players and moves the pending notes into the frame's
 * state, so it has to run once per frame. Each source reports to the players under its own
 * InputSource, and the Refresh methods recompute a button from all the keys, pointers or
 * controllers behind it. Back has no button of its own here: it travels as the Escape key.
 */
#include "platform/input/InputModule.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/engine/DataFile.hpp"
#include "platform/engine/Log.hpp"

namespace dw {
InputModule::InputModule() {
  // Gives the module a player before any player list has been loaded.
  players_.push_back(std::make_unique<InputPlayer>(0, "Player0"));
  pendingText_.reserve(64);
  inputString_.reserve(64);
}

InputModule::~InputModule() = default;

bool InputModule::LoadPlayers(const std::string& path) {
  const std::optional<Json> json = ReadJsonFile(path, path, "the players keep their keys");
  if (!json) return false;
  return PlayersFromJson(*json, std::filesystem::path(path).parent_path().string(), path);
}

// All or nothing: the players are built in a local list that replaces the old one only at the end,
// so a rejected file leaves the current players untouched.
bool InputModule::PlayersFromJson(const nlohmann::json& json, const std::string& baseDir, const std::string& source) {
  if (!json.is_object() || !json.contains("players") || !json["players"].is_array() || json["players"].empty()) {
    Log::Warning("input: the player list '", source, "' needs a non-empty \"players\" array");
    return false;
  }
  const auto resolve = [&](const nlohmann::json& entry) {
    const std::string file = entry.is_string() ? entry.get<std::string>() : std::string();
    return (std::filesystem::path(baseDir) / file).string();
  };
  std::vector<std::unique_ptr<InputPlayer>> players;
  for (const auto& entry : json["players"]) {
    const int id = entry.is_object() ? entry.value("id", -1) : -1;
    // FindPlayer uses the id as an index, so ids must match positions: 0, 1, 3 fails at the third
    // entry, where two players are stored.
    if (id < 0 || id != static_cast<int>(players.size())) {
      Log::Warning("input: the player list '", source, "' must number its players 0, 1, 2... in order");
      return false;
    }
    auto player = std::make_unique<InputPlayer>(id, entry.value("name", "Player" + std::to_string(id)));
    if (entry.contains("maps") && entry["maps"].is_array())
      for (const auto& map : entry["maps"]) player->AddMap(KeyboardMap::Load(resolve(map)));
    std::vector<KeyboardMap> layouts;
    if (entry.contains("layouts") && entry["layouts"].is_array())
      for (const auto& layout : entry["layouts"]) layouts.push_back(KeyboardMap::Load(resolve(layout)));
    player->SetLayouts(std::move(layouts));
    players.push_back(std::move(player));
  }
  // Destroys the previous players, so pointers handed out by FindPlayer end here.
  players_ = std::move(players);
  return true;
}

InputPlayer* InputModule::FindPlayer(int id) {
  return id >= 0 && id < static_cast<int>(players_.size()) ? players_[static_cast<std::size_t>(id)].get() : nullptr;
}

// Scancode 0 recomputes all buttons, another value only those bound to it. The held state comes
// from all keys of a button, so letting go of one of two held keys does not release it.
void InputModule::RefreshKeyboard(InputPlayer& player, int scancode) {
  for (int b = 0; b < buttons::kCount; ++b)
    if (scancode == 0 || player.Binds(b, scancode))
      player.SetHeld(b, InputSource::Keyboard, player.AnyBoundKeyDown(b, keyHeld_));
}

void InputModule::KeyEvent(int scancode, bool down) {
  // Key repeats change nothing and stop here, so a held key counts as one press.
  if (!ValidKey(scancode) || keyHeld_[Key(scancode)] == down) return;
  keyHeld_[Key(scancode)] = down;
  (down ? keyPressed_ : keyReleased_)[Key(scancode)] = true;
  // Only the first key since the last poll is kept. A moved back key is noted here before the
  // Escape it causes, so that Escape does not take its place.
  if (down && pendingKeyDown_ == 0) pendingKeyDown_ = scancode;
  for (auto& player : players_) RefreshKeyboard(*player, scancode);
  // The key back was moved to works as Escape, which is what every screen reads as back.
  const int backKey = bindings_.key(BoundAction::Back);
  // The flag pairs each Escape press with one release. The nested call goes no deeper, since
  // Escape itself cannot pass this test.
  if (backKey != 0 && backKey != keys::kEscape && scancode == backKey && backKeyHoldsEscape_ != down) {
    backKeyHoldsEscape_ = down;
    KeyEvent(keys::kEscape, down);
  }
}

void InputModule::PadButton(int controller, int padButton, bool down) {
  if (controller < 0 || padButton < 0 || padButton >= pad::kCount) return;
  // Noted before any mapping, so the D-pad and buttons bound to no action are reported too.
  if (down && pendingPadButtonDown_ < 0) pendingPadButtonDown_ = padButton;
  switch (padButton) {
    case pad::kDpadLeft: ControllerButton(controller, buttons::IndexOf("Left"), down); return;
    case pad::kDpadRight: ControllerButton(controller, buttons::IndexOf("Right"), down); return;
    case pad::kDpadUp: ControllerButton(controller, buttons::IndexOf("Up"), down); return;
    case pad::kDpadDown: ControllerButton(controller, buttons::IndexOf("Down"), down); return;
    default: break;
  }
  // These are separate tests, not a chain: a button given to two actions presses both.
  if (bindings_.PadPresses(BoundAction::MainAction, padButton))
    ControllerButton(controller, buttons::IndexOf("MainAction"), down);
  if (bindings_.PadPresses(BoundAction::Pause, padButton))
    ControllerButton(controller, buttons::IndexOf("Pause"), down);
  if (bindings_.PadPresses(BoundAction::Back, padButton)) KeyEvent(keys::kEscape, down);
}

void InputModule::SetBindings(const InputBindings& bindings) {
  // A key let go of under the old bindings must not stay pressed under the new ones.
  if (backKeyHoldsEscape_) {
    backKeyHoldsEscape_ = false;
    KeyEvent(keys::kEscape, false);
  }
  // This has to follow the release above: once the bindings change, letting go of the old back key
  // no longer reaches Escape in KeyEvent.
  bindings_ = bindings;
  mainPlayer().SetKeyOverride(buttons::IndexOf("MainAction"), bindings_.key(BoundAction::MainAction));
  mainPlayer().SetKeyOverride(buttons::IndexOf("Pause"), bindings_.key(BoundAction::Pause));
  // Keys already down are judged anew under the new overrides, without waiting for the next key
  // event.
  RefreshKeyboard(mainPlayer(), 0);
}

std::vector<int> InputModule::KeysOf(BoundAction action) {
  switch (action) {
    case BoundAction::MainAction: return mainPlayer().KeysOf(buttons::IndexOf("MainAction"));
    case BoundAction::Pause: return mainPlayer().KeysOf(buttons::IndexOf("Pause"));
    case BoundAction::Back: {
      // The local hides nothing here: a name before :: is looked up among namespaces and types
      // only, so keys::kEscape still means the constant.
      std::vector<int> keys{keys::kEscape};
      if (const int moved = bindings_.key(BoundAction::Back); moved != 0 && moved != keys::kEscape)
        keys.push_back(moved);
      return keys;
    }
  }
  return {};
}

void InputModule::RefreshPointerAction() {
  bool held = false;
  // A pointer that went down on the UI has onGame clear and does not count; the action stays held
  // while at least one other pointer remains down.
  for (const Pointer& p : pointers_) held = held || (p.id >= 0 && p.onGame);
  mainPlayer().SetHeld(buttons::IndexOf("MainAction"), InputSource::Pointer, held);
}

void InputModule::PointerButton(int pointer, int button, bool down, Vector2 screen) {
  pointerPosition_ = screen;
  pointerUsed_ = true;
  if (pointer == 0 && ValidMouse(button)) {
    MouseButtonState& m = mouse_[Mouse(button)];
    // Only a change sets a flag, and both flags can be set between two polls, so a quick click is
    // not lost.
    if (m.heldNow != down) (down ? m.pressed : m.released) = true;
    m.heldNow = down;
  }
  // The main action comes from the left mouse button and from fingers.
  if (pointer == 0 && button != 0) return;
  // Pointer ids wrap around the slots. A release clears its slot only if the id still matches, so
  // it cannot end the press of a later pointer that shares the slot.
  const std::size_t slot = static_cast<std::size_t>(pointer) % pointers_.size();
  if (down) {
    // The UI is asked only at the press: a drag that starts on the game still counts when it moves
    // over the UI. With no UI test installed, each press counts as the game's.
    pointers_[slot] = {pointer, !(pointerOverUi_ && pointerOverUi_(screen))};
  } else if (pointers_[slot].id == pointer) {
    pointers_[slot] = {};
  }
  RefreshPointerAction();
}

void InputModule::PointerMoved(int /*pointer*/, Vector2 screen) {
  pointerPosition_ = screen;
  pointerUsed_ = true;
}

int InputModule::touchCount() const {
  int n = 0;
  // Id 0 is the mouse and fingers start at 1, so the mouse is left out.
  for (const Pointer& p : pointers_) n += p.id >= 1 ? 1 : 0;
  return n;
}

void InputModule::RefreshController(int button) {
  bool held = false;
  // One controller still holding the button is enough, so releasing it on another does not end the
  // press.
  for (const auto& c : controllers_) held = held || c[static_cast<std::size_t>(button)];
  mainPlayer().SetHeld(button, InputSource::Controller, held);
}

void InputModule::ControllerButton(int controller, int button, bool down) {
  if (controller < 0 || button < 0 || button >= buttons::kCount) return;
  controllers_[static_cast<std::size_t>(controller) % kControllers][static_cast<std::size_t>(button)] = down;
  RefreshController(button);
}

void InputModule::ControllerRemoved(int controller) {
  if (controller < 0) return;
  controllers_[static_cast<std::size_t>(controller) % kControllers] = {};
  // Clearing the slot does not tell the player, so the buttons are recomputed to release those
  // that only this controller held.
  for (int b = 0; b < buttons::kCount; ++b) RefreshController(b);
}

void InputModule::TextEntered(std::string_view utf8) { pendingText_.append(utf8); }

void InputModule::FocusChanged(bool focused) {
  if (focused) return;
  // Starts at 1 because 0 stands for no key. Going through KeyEvent notes each release, so the
  // next poll reports it.
  for (int k = 1; k < keys::kCount; ++k)
    if (keyHeld_[Key(k)]) KeyEvent(k, false);
  for (int b = 0; b < kMouseButtons; ++b)
    if (mouse_[Mouse(b)].heldNow) PointerButton(0, b, false, pointerPosition_);
  pointers_ = {};
  controllers_ = {};
  for (auto& player : players_) player->ReleaseAll();
}

void InputModule::PollInput() {
  // Scripted events are applied before Latch, so those due this frame are part of it.
  script_.TakeDue(Engine::Get().clock().frameCount, [this](const ScriptedInput::Event& e) {
    if (InputPlayer* player = FindPlayer(e.player)) player->SetHeld(e.button, InputSource::Script, e.press);
  });
  for (auto& player : players_) {
    RefreshKeyboard(*player, 0);  // maps may have changed since the keys went down
    player->Latch();
  }
  firstKeyDown_ = pendingKeyDown_;
  firstPadButtonDown_ = pendingPadButtonDown_;
  pendingKeyDown_ = 0;
  pendingPadButtonDown_ = -1;
  // Presses and releases are kept apart, so a key tapped between two polls is reported as both
  // down and up in the same frame.
  keyDownFrame_ = keyPressed_;
  keyUpFrame_ = keyReleased_;
  keyPressed_ = {};
  keyReleased_ = {};
  for (MouseButtonState& m : mouse_) {
    m.down = m.pressed;
    m.up = m.released;
    m.held = m.heldNow;
    m.pressed = m.released = false;
  }
  // Swapping hands over the typed text without copying and keeps both buffers for reuse; the clear
  // then drops the previous frame's text.
  inputString_.swap(pendingText_);
  pendingText_.clear();
}

}  // namespace dw
