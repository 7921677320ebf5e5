#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Fields.hpp"

namespace dw {

/// The scenes of one edition in build order: a scene's build index is its place in the list. Each scene is
/// the file <folder>/<name>.json under the data root, unless the edition reads it from a file of its own
/// ("sceneFiles": {"kiosk": {"Menu": "MenuStandAlone"}}: the kiosk's "Menu" is <folder>/MenuStandAlone.json).
class BuildList {
 public:
  BuildList() = default;
  explicit BuildList(std::vector<std::string> scenes, std::string folder = "scenes");

  /// The list of `edition` from a build-list file: {"sceneFolder": "scenes", "editions": {"phone": [...]},
  /// "replacements": {"web": {"prefabs/ui/LevelGUI": "prefabs/ui/web/LevelGUIWebgl"}}}.
  /// Problems are logged with `source`; what is usable is kept.
  static BuildList FromJson(const Json& json, std::string_view edition, const std::string& source);
  /// The list of `edition` from the resource `resourceName` of the current Resources.
  static BuildList Load(std::string_view edition, std::string_view resourceName = "BuildList");

  /// The build index of `name`, or -1.
  [[nodiscard]] int IndexOf(std::string_view name) const;
  /// The scene at `index`, or nullptr.
  [[nodiscard]] const std::string* NameAt(int index) const;
  [[nodiscard]] int count() const { return static_cast<int>(scenes_.size()); }
  [[nodiscard]] const std::vector<std::string>& scenes() const { return scenes_; }
  /// The resource name of a scene's file ("scenes/Menu").
  [[nodiscard]] std::string FileOf(std::string_view name) const;
  /// The files this edition reads in place of the shared ones (see Resources::SetReplacements).
  [[nodiscard]] const std::map<std::string, std::string, std::less<>>& replacements() const { return replacements_; }

 private:
  std::vector<std::string> scenes_;
  std::string folder_ = "scenes";
  /// Scene name to the edition's own file name, for the scenes it does not share.
  std::map<std::string, std::string, std::less<>> files_;
  std::map<std::string, std::string, std::less<>> replacements_;
};

}  // namespace dw
