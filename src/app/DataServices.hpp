#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "CommandLine.hpp"
#include "core/GameEdition.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/storage/DeploymentSettings.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/SaveStore.hpp"

namespace dw {

/// The data side of the running game, made in dependency order and taken down in reverse, each provided as a
/// service while it lives: the physics layers and the component types the scene files name, the resources of the data
/// folder, the edition's save store and preferences (in the user's data folder, or --data-dir), the deployment settings
/// (data defaults, then the user's settings file), the localization table and the scene manager with the edition's
/// build list; and the edition itself.
class DataServices {
 public:
  DataServices(Engine& engine, const CommandLine& options);
  /// Saves the preferences.
  ~DataServices();
  DataServices(const DataServices&) = delete;

  /// Opens a scene of the edition's build list at once (--scene); false, with a message, when it cannot.
  bool OpenScene(const std::string& name);

  [[nodiscard]] const LayerTable& layers() const { return layers_.get(); }
  [[nodiscard]] ComponentRegistry& components() { return components_; }
  [[nodiscard]] Resources& resources() { return *resources_; }
  [[nodiscard]] SaveStore& saves() { return *saves_; }
  [[nodiscard]] Preferences& preferences() { return *preferences_; }
  [[nodiscard]] DeploymentSettings& settings() { return *settings_; }
  [[nodiscard]] LocalizationTable& localization() { return *localization_; }
  [[nodiscard]] SceneManager& scenes() { return *scenes_; }

  /// The data folder: $DASHWELL_DATA when set, else the one beside the executable (see FindDataFolder).
  static std::filesystem::path DataRoot();
  /// The data folder the app found for `options`, or the search above for options made in code.
  static std::filesystem::path DataRoot(const CommandLine& options);

 private:
  ProvidedValue<GameEdition> edition_;
  ProvidedValue<LayerTable> layers_;
  ComponentRegistry components_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<SaveStore> saves_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<DeploymentSettings> settings_;
  std::unique_ptr<LocalizationTable> localization_;
  std::unique_ptr<SceneManager> scenes_;
};

}  // namespace dw
