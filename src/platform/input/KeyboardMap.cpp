/*
 * Builds the table of scancodes that press each named button, from JSON or by single Bind calls.
 * Load hands the parsed file to FromJson, which turns button names into indices and SDL key names
 * into scancodes and stores them through Bind. A bad entry is skipped on its own, so the rest of
 * the map still loads.
 */
#include "platform/input/KeyboardMap.hpp"

#include <SDL.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/DataFile.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

// Keys.hpp repeats SDL's numbers without including SDL, so a mismatch must stop the build here;
// otherwise the constants would mean other keys than the events carry.
static_assert(keys::kA == SDL_SCANCODE_A && keys::kEscape == SDL_SCANCODE_ESCAPE && keys::kTab == SDL_SCANCODE_TAB &&
              keys::kSpace == SDL_SCANCODE_SPACE && keys::kUp == SDL_SCANCODE_UP && keys::kP == SDL_SCANCODE_P &&
              keys::kRightShift == SDL_SCANCODE_RSHIFT && keys::kCount == SDL_NUM_SCANCODES);

int buttons::IndexOf(std::string_view name) {
  for (int i = 0; i < kCount; ++i)
    if (name == kNames[i]) return i;
  return -1;
}

KeyboardMap KeyboardMap::Load(const std::string& path) {
  const std::optional<Json> json = ReadJsonFile(path, path, "the keyboard map is empty");
  return json ? FromJson(*json, path) : KeyboardMap{};
}

KeyboardMap KeyboardMap::FromJson(const nlohmann::json& json, const std::string& source) {
  KeyboardMap map;
  if (!json.is_object() || !json.contains("buttons") || !json["buttons"].is_object()) {
    Log::Warning("input: the keyboard map '", source, "' needs a \"buttons\" object");
    return map;
  }
  map.name_ = json.value("name", source);
  for (const auto& [buttonName, keyList] : json["buttons"].items()) {
    const int button = buttons::IndexOf(buttonName);
    if (button < 0) {
      Log::Warning("input: the keyboard map '", source, "' names no button '", buttonName, "'");
      continue;
    }
    if (!keyList.is_array()) continue;
    for (const auto& key : keyList) {
      // An entry that is not a string becomes an empty name and takes the unknown-key path below,
      // since get<std::string>() would throw on a number.
      const std::string keyName = key.is_string() ? key.get<std::string>() : std::string();
      const SDL_Scancode code = keyName.empty() ? SDL_SCANCODE_UNKNOWN : SDL_GetScancodeFromName(keyName.c_str());
      if (code == SDL_SCANCODE_UNKNOWN) {
        Log::Warning("input: the keyboard map '", source, "' names an unknown key '", key.dump(), "'");
        continue;
      }
      map.Bind(button, static_cast<int>(code));
    }
  }
  return map;
}

bool KeyboardMap::Bind(int button, int scancode) {
  if (button < 0 || button >= buttons::kCount || scancode <= 0 || scancode >= keys::kCount) return false;
  auto& list = keys_[static_cast<std::size_t>(button)];
  // A key listed twice is stored once, and the call still returns true.
  if (std::find(list.begin(), list.end(), scancode) == list.end()) list.push_back(scancode);
  return true;
}

bool KeyboardMap::Maps(int button, int scancode) const {
  // The button is not checked here: callers pass 0 to kCount - 1, as InputPlayer::Binds does.
  const auto& list = keys_[static_cast<std::size_t>(button)];
  return std::find(list.begin(), list.end(), scancode) != list.end();
}

bool KeyboardMap::empty() const {
  return std::all_of(keys_.begin(), keys_.end(), [](const auto& list) { return list.empty(); });
}

}  // namespace dw
