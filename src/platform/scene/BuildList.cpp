/*
 * Holds one edition's ordered list of scenes, with the folder and file names they are loaded from.
 * Load fetches and parses the JSON text and hands it to FromJson, which reports bad entries
 * through a FieldContext and keeps the good ones. A scene's position in the list is its index,
 * which IndexOf and NameAt translate to and from its name.
 */
#include "BuildList.hpp"

#include <algorithm>

#include "platform/assets/TextAsset.hpp"

namespace dw {

// Takes names and folder as given, without the checks FromJson makes.
BuildList::BuildList(std::vector<std::string> scenes, std::string folder)
    : scenes_(std::move(scenes)), folder_(std::move(folder)) {}

BuildList BuildList::FromJson(const Json& json, std::string_view edition, const std::string& source) {
  BuildList list;
  FieldContext context(source);
  if (!json.is_object()) {
    context.Error(std::string("expected an object, got ") + JsonKind(json));
    return list;
  }
  if (auto it = json.find("sceneFolder"); it != json.end()) {
    FieldContext::Scope member(context, "sceneFolder");
    std::string folder;
    ReadValue(*it, folder, context);
    // A missing or refused folder leaves the list's initial one in place.
    if (IsValidResourceName(folder))
      list.folder_ = folder;
    else
      context.Error("'" + folder + "' is not a folder inside the data root");
  }
  // Without this object reading stops, and the list goes back with no more than its folder read.
  auto editions = json.find("editions");
  if (editions == json.end() || !editions->is_object()) {
    context.Error("expected \"editions\": {edition: [scene names]}");
    return list;
  }
  if (auto all = json.find("replacements"); all != json.end()) {
    FieldContext::Scope member(context, "replacements");
    if (!all->is_object()) {
      // An edition with no entry here is no error; it simply replaces nothing.
      context.Error("expected {edition: {shared file: edition's file}}");
    } else if (auto own = all->find(std::string(edition)); own != all->end()) {
      FieldContext::Scope inner(context, edition);
      std::map<std::string, std::string> read;
      ReadValue(*own, read, context);
      for (auto& [shared, replacement] : read) {
        // Both names must pass, or the pair is dropped; the other pairs still count.
        if (IsValidResourceName(shared) && IsValidResourceName(replacement))
          list.replacements_.emplace(shared, replacement);
        else
          context.Error("'" + shared + "' -> '" + replacement + "' names a file outside the data root");
      }
    }
  }
  auto scenes = editions->find(std::string(edition));
  FieldContext::Scope member(context, "editions");
  FieldContext::Scope inner(context, edition);
  // Checked only after both scopes are open, so that the error is reported within them.
  if (scenes == editions->end()) {
    context.Error("no scene list for this edition");
    return list;
  }
  if (auto files = json.find("sceneFiles"); files != json.end()) {
    FieldContext::Scope filesMember(context, "sceneFiles");
    if (auto own = files->find(std::string(edition)); own != files->end()) {
      std::map<std::string, std::string> read;
      ReadValue(*own, read, context);
      for (const auto& [scene, file] : read) {
        if (IsValidResourceName(scene) && IsValidResourceName(file))
          list.files_.emplace(scene, file);
        else
          context.Error("'" + scene + "': '" + file + "' is not a scene file name");
      }
    }
  }
  std::vector<std::string> names;
  ReadValue(*scenes, names, context);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The scope carries the position in the JSON, which can differ from the final index: of A, A,
    // B the second A is refused, and B, element 2, gets index 1.
    FieldContext::Scope element(context, static_cast<int>(i));
    if (!IsValidResourceName(names[i]))
      context.Error("'" + names[i] + "' is not a scene name");
    else if (std::find(list.scenes_.begin(), list.scenes_.end(), names[i]) != list.scenes_.end())
      context.Error("'" + names[i] + "' is listed twice");
    else
      list.scenes_.push_back(names[i]);
  }
  return list;
}

BuildList BuildList::Load(std::string_view edition, std::string_view resourceName) {
  AssetRef<TextAsset> text = Resources::Load<TextAsset>(resourceName);
  // A resource that cannot be loaded or parsed gives a default list, so callers get no separate
  // failure signal.
  if (!text) return BuildList();
  std::optional<Json> json = ParseJsonText(text->text, std::string(resourceName));
  if (!json) return BuildList();
  return FromJson(*json, edition, std::string(resourceName));
}

// With folder "Scenes", "Menu" gives "Scenes/Menu", or "Scenes/Main" if files_ maps Menu to Main.
// The name need not be in the scene list.
std::string BuildList::FileOf(std::string_view name) const {
  auto own = files_.find(name);
  return folder_ + "/" + (own != files_.end() ? own->second : std::string(name));
}

int BuildList::IndexOf(std::string_view name) const {
  auto it = std::find(scenes_.begin(), scenes_.end(), name);
  return it == scenes_.end() ? -1 : static_cast<int>(it - scenes_.begin());
}

const std::string* BuildList::NameAt(int index) const {
  // The pointer leads into scenes_, so it lasts only while the list lives unchanged. The -1
  // IndexOf gives for an unknown name yields null here.
  return index >= 0 && index < count() ? &scenes_[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace dw
