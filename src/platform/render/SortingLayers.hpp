#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

/// The named sorting layers, drawn in list order (the list lives in data/render/SortingLayers.json). Until a
/// list is loaded the game's usual list is in force.
class SortingLayers {
 public:
  /// Reads {"layers": [...]} from a file; on a bad file keeps the current list and logs why.
  static bool Load(const std::string& path);
  static bool FromJson(const nlohmann::json& json, const std::string& source = "sorting layers");
  /// The layer's position in the list, or the index of "Default" for a name not in it (logged once per name).
  static int IndexOf(std::string_view name);
  /// Whether the name is in the list.
  static bool Contains(std::string_view name);
  static const std::vector<std::string>& Names();
  /// Restores the built-in list (tests).
  static void Reset();
};

}  // namespace dw
