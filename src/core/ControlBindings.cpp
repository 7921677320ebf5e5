/*
 * Lets the player move the three actions to other keys and controller buttons, and keeps the moves
 * in the preferences. BindKey and BindPad check a request, change a copy of the current bindings
 * and hand it to Store, which puts it into use and saves it; ApplyStored brings it back through
 * Read. A key of 0 or a button of -1 means the action was not moved and keeps its usual controls.
 */
#include "ControlBindings.hpp"

#include <algorithm>
#include <cctype>

#include "GameEdition.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Services.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/input/Keys.hpp"
#include "platform/storage/Preferences.hpp"

namespace dw {

namespace {

constexpr BoundAction kActions[] = {BoundAction::MainAction, BoundAction::Pause, BoundAction::Back};

// The action's name is part of the stored preference name, so changing what NameOf returns would
// lose the player's saved choice.
std::string KeyPreference(BoundAction action) { return "BindKey_" + std::string(NameOf(action)); }
std::string PadPreference(BoundAction action) { return "BindPad_" + std::string(NameOf(action)); }

/// The button pressing `action` by default, as the settings show it.
int DefaultPad(BoundAction action) {
  switch (action) {
    case BoundAction::MainAction: return pad::kA;
    case BoundAction::Pause: return pad::kStart;
    case BoundAction::Back: return pad::kB;
  }
  return pad::kA;
}

// The input module gets the bindings first, so a move takes effect even when there are no
// preferences to save it in.
void Store(InputModule& input, const InputBindings& bindings) {
  input.SetBindings(bindings);
  if (Preferences* preferences = Services::Find<Preferences>()) ControlBindings::Write(*preferences, bindings);
}

}  // namespace

InputBindings ControlBindings::Read(const Preferences& preferences) {
  InputBindings bindings;
  for (BoundAction action : kActions) {
    const std::string keyName = preferences.GetString(KeyPreference(action));
    const int key = KeyFromName(keyName);
    if (!keyName.empty() && key == 0)
      Log::Warning("controls: the stored key '", keyName, "' of ", NameOf(action), " is unknown; its usual keys stay");
    // Escape is kept for Back: stored under another action it is dropped to 0, and that action has
    // its usual keys again.
    bindings.key(action) = key == keys::kEscape && action != BoundAction::Back ? 0 : key;
    const std::string padName = preferences.GetString(PadPreference(action));
    const int button = pad::IndexOf(padName);
    if (!padName.empty() && (button < 0 || pad::IsDpad(button)))
      Log::Warning("controls: the stored button '", padName, "' of ", NameOf(action),
                   " is not a controller button an action can have; its usual button stays");
    // A stored D-pad direction is treated like no choice at all, matching BindPad, which refuses
    // one.
    bindings.padButton(action) = pad::IsDpad(button) ? -1 : button;
  }
  return bindings;
}

void ControlBindings::Write(Preferences& preferences, const InputBindings& bindings) {
  for (BoundAction action : kActions) {
    // An unmoved control has its entry deleted instead of stored, so Read finds an empty name and
    // falls back without a warning.
    if (const int key = bindings.key(action); key != 0)
      preferences.SetString(KeyPreference(action), KeyName(key));
    else
      preferences.Delete(KeyPreference(action));
    if (const int button = bindings.padButton(action); button >= 0)
      preferences.SetString(PadPreference(action), pad::NameOf(button));
    else
      preferences.Delete(PadPreference(action));
  }
  if (!preferences.Save())
    Log::Warning("controls: the moved controls could not be saved; they last until the game ends");
}

void ControlBindings::ApplyStored(InputModule& input) {
  if (CurrentGameEdition() == GameEdition::Kiosk) return;
  if (const Preferences* preferences = Services::Find<Preferences>()) input.SetBindings(Read(*preferences));
}

ControlBindings::Result ControlBindings::BindKey(InputModule& input, BoundAction action, int scancode) {
  // Keys are saved by name, so one without a name could not be read back. Zero is refused because
  // it already stands for an unmoved key.
  if (scancode <= 0 || scancode >= keys::kCount || KeyName(scancode).empty()) return Result::NotAllowed;
  if (scancode == keys::kEscape) {
    if (action != BoundAction::Back) return Result::NotAllowed;
  }
  // KeysOf is asked here instead of the bindings because an unmoved action has 0 there, which
  // would hide a clash with its usual keys.
  for (BoundAction other : kActions) {
    if (other == action) continue;
    const std::vector<int> used = input.KeysOf(other);
    if (std::find(used.begin(), used.end(), scancode) != used.end()) return Result::Taken;
  }
  InputBindings bindings = input.bindings();
  // Choosing Escape for Back clears the moved key instead of storing Escape, so Back returns to
  // its usual keys.
  bindings.key(action) = scancode == keys::kEscape ? 0 : scancode;
  Store(input, bindings);
  return Result::Bound;
}

ControlBindings::Result ControlBindings::BindPad(InputModule& input, BoundAction action, int padButton) {
  if (padButton < 0 || padButton >= pad::kCount || pad::IsDpad(padButton)) return Result::NotAllowed;
  for (BoundAction other : kActions)
    if (other != action && input.bindings().PadPresses(other, padButton)) return Result::Taken;
  InputBindings bindings = input.bindings();
  bindings.padButton(action) = padButton;
  Store(input, bindings);
  return Result::Bound;
}

// Fresh bindings hold no moves, so Write deletes both entries of each action and the next start
// finds nothing to apply.
void ControlBindings::ResetToDefaults(InputModule& input) { Store(input, InputBindings{}); }

std::string ControlBindings::KeyLabel(InputModule& input, BoundAction action) {
  const int moved = input.bindings().key(action);
  if (moved != 0) return KeyName(moved);
  // An unmoved action may have several usual keys; the label shows the first, or a dash when there
  // is none.
  const std::vector<int> keys = input.KeysOf(action);
  return keys.empty() ? std::string("-") : KeyName(keys.front());
}

std::string ControlBindings::PadLabel(const InputBindings& bindings, BoundAction action) {
  const int button = bindings.padButton(action) >= 0 ? bindings.padButton(action) : DefaultPad(action);
  std::string name(pad::NameOf(button));
  // SDL's names are lower case ("a", "start"); on screen they begin with a capital, as printed on the pad.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace dw
