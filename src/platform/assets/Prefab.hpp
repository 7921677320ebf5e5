#pragma once
#include <memory>
#include <string>

#include "AssetRef.hpp"
#include "Fields.hpp"
#include "platform/engine/GameObject.hpp"

namespace dw {

/// A template tree loaded from a prefab file. It stays asleep in a scene of its own, never running a hook;
/// Instantiate copies it into the current scene (components by copy, references re-pointed into the copy).
class Prefab {
 public:
  /// Builds the template from `source`, one object node (see ObjectTreeReader); nullptr if it is not one.
  static std::unique_ptr<Prefab> Build(std::string file, Json source);
  /// An empty template; Build fills it.
  Prefab(std::string file, Json source);
  ~Prefab();
  Prefab(const Prefab&) = delete;

  /// The template's root; pass it to Instantiate.
  [[nodiscard]] const GameObject& root() const { return *root_; }
  /// The file it came from, as log lines name it.
  [[nodiscard]] const std::string& file() const { return file_; }
  /// The parsed file (scene files that place this prefab build from it).
  [[nodiscard]] const Json& source() const { return source_; }

 private:
  std::string file_;
  Json source_;
  std::unique_ptr<Scene> holder_;
  GameObject* root_ = nullptr;
};

/// A copy of the prefab in the current scene (under `parent`, else at the template's pose), awake and enabled;
/// nullptr when the asset could not be loaded.
GameObject* Instantiate(const AssetRef<Prefab>& prefab, Transform* parent = nullptr);

/// Lets Resources load Prefab from .json files (Resources does this itself).
void RegisterPrefabLoader();

}  // namespace dw
