/*
 * Turns sorting layer names into positions through one process-wide list, which starts as the
 * built-in names and is replaced whole when a load succeeds. Input is checked completely before
 * the swap, so a rejected list changes nothing. Both sources contain "Default", the layer that
 * unknown names fall back to.
 */
#include "platform/render/SortingLayers.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine/DataFile.hpp"
#include "platform/engine/Log.hpp"

namespace dw {
namespace {

std::vector<std::string> BuiltIn() { return {"Background", "Default", "Platforms", "actors", "Foreground", "GUI"}; }

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers = BuiltIn();
  return layers;
}

// The transparent comparator lets IndexOf search with a string_view without building a string.
std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}

}  // namespace

bool SortingLayers::Load(const std::string& path) {
  const std::optional<Json> json = ReadJsonFile(path, path, "keeping the built-in sorting layers");
  return json && FromJson(*json, path);
}

bool SortingLayers::FromJson(const nlohmann::json& json, const std::string& source) {
  std::vector<std::string> names;
  const auto* list = json.is_object() && json.contains("layers") ? &json["layers"] : nullptr;
  if (list && list->is_array()) {
    for (const auto& entry : *list) {
      if (!entry.is_string() || entry.get<std::string>().empty()) {
        // One bad entry rejects everything: ["Default", 3] ends up empty and fails the check below
        // instead of loading as one layer.
        names.clear();
        break;
      }
      names.push_back(entry.get<std::string>());
    }
  }
  if (names.empty() || std::find(names.begin(), names.end(), "Default") == names.end()) {
    Log::Warning("render: ", source, " needs {\"layers\": [names...]} including \"Default\"; keeping the current list");
    return false;
  }
  Layers() = std::move(names);
  // Starts the warnings afresh, since a name's absence was judged against the old list.
  Reported().clear();
  return true;
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto& layers = Layers();
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  if (Reported().find(name) == Reported().end()) {
    Reported().emplace(name);
    Log::Warning("render: no sorting layer named '", name, "'; drawing on \"Default\"");
  }
  // Recurses only once, because "Default" is in the list; with the built-in names this gives 1.
  return IndexOf("Default");
}

bool SortingLayers::Contains(std::string_view name) {
  const auto& layers = Layers();
  return std::find(layers.begin(), layers.end(), name) != layers.end();
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

void SortingLayers::Reset() {
  Layers() = BuiltIn();
  Reported().clear();
}

}  // namespace dw
