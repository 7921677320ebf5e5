/*
 * Builds the game's data services one on another and takes them down in reverse. The data folder
 * yields the layer table, the resources and the default settings; the edition picks the build list
 * and the save file. The scene manager comes last, and OpenScene checks a name against its build
 * list before loading it.
 */
#include "DataServices.hpp"

#include <cstdio>

#include "ComponentTypes.hpp"
#include "DataFolder.hpp"
#include "localization/LocalizedTextKey.hpp"
#include "platform/storage/StoragePaths.hpp"

namespace dw {

// The path is empty when the search finds nothing; the search's failure text is not passed on.
std::filesystem::path DataServices::DataRoot() { return FindDataFolder("").folder; }

// A folder already found is used as it stands, without a new search.
std::filesystem::path DataServices::DataRoot(const CommandLine& options) {
  return options.dataFolder.empty() ? FindDataFolder(options.data).folder : std::filesystem::path(options.dataFolder);
}

namespace {
GameEdition GameEditionOf(Edition edition) {
  switch (edition) {
    case Edition::Phone: return GameEdition::Phone;
    case Edition::Web: return GameEdition::Web;
    case Edition::Kiosk: return GameEdition::Kiosk;
  }
  // Reached when the value is none of the three enumerators, for instance one cast from a number.
  return GameEdition::Phone;
}
}  // namespace

DataServices::DataServices(Engine& engine, const CommandLine& options)
    : edition_(GameEditionOf(options.edition)),
      layers_(LayerTable::FromFile((DataRoot(options) / "physics/Layers.json").string())) {
  RegisterComponentTypes();
  const std::filesystem::path root = DataRoot(options);
  resources_ = std::make_unique<Resources>(root);
  // The edition's own screens stand in for the shared ones before anything is read.
  BuildList scenes = BuildList::Load(EditionName(options.edition));
  resources_->SetReplacements(scenes.replacements());
  // No home folder and no --data-dir: the save store lives in memory and says so.
  saves_ = std::make_unique<SaveStore>(
      StoragePaths::SaveFile(StoragePaths::SaveFolder(EditionName(options.edition), options.dataDir)));
  preferences_ = std::make_unique<Preferences>(*saves_);
  settings_ = std::make_unique<DeploymentSettings>(root / "settings/settings.json", StoragePaths::SettingsFile());
  localization_ = std::make_unique<LocalizationTable>(LocalizedTextKeyNames());
  // This moves the build list away, so its replacements have to be read before this line.
  scenes_ = std::make_unique<SceneManager>(engine, std::move(scenes));
}

DataServices::~DataServices() {
  // The scene manager unplugs from the engine first; the preferences save before their store closes.
  scenes_.reset();
  // These resets follow the reverse of the declaration order. The registry, the layers and the
  // edition are plain members and go after this body.
  localization_.reset();
  settings_.reset();
  preferences_.reset();
  saves_.reset();
  resources_.reset();
}

// Both failures return false and leave exiting to the caller; GameSession turns them into exit
// code 2.
bool DataServices::OpenScene(const std::string& name) {
  if (scenes_->buildList().IndexOf(name) < 0) {
    std::fprintf(stderr, "dashwell: '%s' is not a scene of this edition; its scenes are:", name.c_str());
    for (const std::string& scene : scenes_->buildList().scenes()) std::fprintf(stderr, " %s", scene.c_str());
    std::fputc('\n', stderr);
    return false;
  }
  if (!scenes_->LoadSceneImmediately(name)) {
    std::fprintf(stderr, "dashwell: scene '%s' could not be opened (see the log above)\n", name.c_str());
    return false;
  }
  return true;
}

}  // namespace dw
