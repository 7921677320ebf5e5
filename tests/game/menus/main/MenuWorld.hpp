#pragma once
#include <memory>
#include <string>

#include "localization/LocalizedTextKey.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/storage/SaveStore.hpp"
#include "platform/ui/UiWorld.hpp"
#include "progress/PlayerData.hpp"

namespace dw::test {

/// One start of the program for the menus: the game's data folder, the save file in `folder` (so a second
/// MenuWorld on the same folder is a restart), the localization table, silent audio, and a UI world with input
/// and the software renderer.
class MenuWorld {
 public:
  explicit MenuWorld(const TempFolder& folder, PixelSize size = {640, 360}) : store(folder / "save.sqlite3"), ui(size) {
    ui.world().engine().AddModule(audio);
    PlayerData::LoadSaveData();
  }
  ~MenuWorld() {
    ui.scene().DestroyAll();
    ui.world().engine().RemoveModule(audio);
  }
  MenuWorld(const MenuWorld&) = delete;

  Scene& scene() { return ui.scene(); }
  void Step(int frames = 1) { ui.Step(frames); }

  /// Effects still playing that play `clipName`.
  int Playing(const std::string& clipName) {
    int n = 0;
    for (AudioSource* source : scene().FindObjectsOfType<AudioSource>())
      n += source->gameObject().name == "TempAudio" && !source->gameObject().destroying() && source->clip &&
           source->clip->name() == clipName;
    return n;
  }

  Resources resources{DASHWELL_TEST_DATA_DIR};
  SaveStore store;
  LocalizationTable localization{LocalizedTextKeyNames()};
  AudioModule audio{AudioModule::Device::Silent};
  UiWorld ui;
};

/// Short silent clips that tell the menu's two sounds apart.
inline std::shared_ptr<const AudioClip> SelectClip() {
  static const std::shared_ptr<const AudioClip> clip = AudioClip::Silent("select", 0.2f);
  return clip;
}
inline std::shared_ptr<const AudioClip> BackClip() {
  static const std::shared_ptr<const AudioClip> clip = AudioClip::Silent("back", 0.2f);
  return clip;
}

}  // namespace dw::test
