#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Date.hpp"
#include "localization/LocalizedTextKey.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/framework/SceneLoading.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/SaveStore.hpp"
#include "platform/ui/UiWorld.hpp"
#include "progress/PlayerData.hpp"

namespace dw::test {

/// A start of the menu for the map's tests: the game's data, a save file and preferences in `folder` (a
/// second MapWorld on the same folder is a restart), the localization table, a UI world with input and the
/// software renderer, and a record of the scenes asked for through the loading screen.
class MapWorld {
 public:
  explicit MapWorld(const TempFolder& folder, PixelSize size = {640, 360})
      : ui(size), store(folder / "save.sqlite3"), preferences(store) {
    ui.world().engine().AddModule(audio);
    PlayerData::LoadSaveData();
    CaptureSceneLoads();
  }
  /// Records the scenes asked for instead of loading them (again, after something installed the real loading
  /// screen).
  void CaptureSceneLoads() {
    SetLoadingSceneHandler([this](const std::string& scene, int index) {
      loadedScenes.push_back(scene);
      loadedIndexes.push_back(index);
    });
  }
  ~MapWorld() {
    SetLoadingSceneHandler({});
    ui.scene().DestroyAll();
    ui.world().engine().RemoveModule(audio);
  }
  MapWorld(const MapWorld&) = delete;

  Scene& scene() { return ui.scene(); }
  void Step(int frames = 1) { ui.Step(frames); }

  /// Effects playing `clip` now.
  int Playing(const std::shared_ptr<const AudioClip>& clip) {
    int n = 0;
    for (AudioSource* source : scene().FindObjectsOfType<AudioSource>())
      n += !source->gameObject().destroying() && source->clip == clip;
    return n;
  }

  /// Records the finish line as passed in the first `count` levels of `levels`.
  static void Finish(const std::vector<std::string>& levels) {
    for (const std::string& level : levels) {
      PlayerLevelData* record = PlayerData::GetPlayerLevelData(level);
      record->hasPassedFinishLine = true;
      PlayerData::SetPlayerLevelData(*record);
    }
  }

  // The engine comes first and goes last: loaded prefabs keep scenes of their own that the engine tears down.
  UiWorld ui;
  Resources resources{DASHWELL_TEST_DATA_DIR};
  SaveStore store;
  Preferences preferences;
  LocalizationTable localization{LocalizedTextKeyNames()};
  AudioModule audio{AudioModule::Device::Silent};
  std::vector<std::string> loadedScenes;
  std::vector<int> loadedIndexes;
};

/// The ten level names in map order.
inline const std::vector<std::string>& MapLevels() {
  static const std::vector<std::string> levels = {"LevelCity",  "LevelMountain",    "LevelCountry", "LevelLake",
                                                  "LevelWork",  "LevelHouse",       "LevelStore",   "LevelOrvane",
                                                  "LevelLutte", "LevelIndoorSports"};
  return levels;
}

/// Noon of a day, local time: safely inside that day whatever summer time does.
inline std::time_t Noon(int year, int month, int day) { return Date{year, month, day}.Midnight() + 12 * 3600; }

}  // namespace dw::test
