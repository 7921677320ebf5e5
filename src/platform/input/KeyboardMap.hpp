#pragma once
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/input/Keys.hpp"

namespace dw {

/// Which keys press which named buttons, e.g. {"name": "Layout1", "buttons": {"MainAction": ["A"]}}. Keys are
/// named as SDL names them ("Space", "Left", "A", "Return") and bound by scancode.
class KeyboardMap {
 public:
  KeyboardMap() = default;
  /// Reads a map file; a bad file gives an empty map and a log line.
  static KeyboardMap Load(const std::string& path);
  /// Reads a parsed map; unknown buttons or keys are skipped with a log line naming `source`.
  static KeyboardMap FromJson(const nlohmann::json& json, const std::string& source);

  [[nodiscard]] const std::string& name() const { return name_; }
  /// Binds `scancode` to the button; returns false for a bad scancode or button.
  bool Bind(int button, int scancode);
  /// The scancodes bound to a button.
  [[nodiscard]] const std::vector<int>& KeysOf(int button) const { return keys_[static_cast<std::size_t>(button)]; }
  [[nodiscard]] bool Maps(int button, int scancode) const;
  [[nodiscard]] bool empty() const;

 private:
  std::string name_;
  std::array<std::vector<int>, buttons::kCount> keys_;
};

}  // namespace dw
