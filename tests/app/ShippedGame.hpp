#pragma once
#include <functional>
#include <memory>
#include <string>

#include "GameSession.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "menus/startup/DWLoadingSceneManager.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/framework/DeviceLanguage.hpp"
#include "platform/framework/ScreenMode.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/input/Keys.hpp"
#include "platform/ui/UiWorld.hpp"

namespace dw::test {

/// The game as it ships, headless: the data folder's scenes, saves in a fresh folder, English as the device's
/// language, and (unless asked not to) every frame drawn with the software renderer at `size` and kept for the test
/// to read.
class ShippedGame {
 public:
  /// Whether the frames are drawn for the test to read; a test of what the player does needs no pictures, and a
  /// whole run drawn in software takes over a minute.
  /// Captured: only the frames a test asks a picture of are drawn (with the software renderer).
  enum class Frames { Drawn, NotDrawn, Captured };

  /// `prepareSaves` (if any) runs on the fresh save folder before the game starts.
  explicit ShippedGame(PixelSize size = {1280, 720}, std::string firstScene = {}, Frames frames = Frames::Drawn,
                       const std::function<void(const TempFolder&)>& prepareSaves = {}, Edition edition = Edition::Phone) {
    if (prepareSaves) prepareSaves(saves);
    DWLoadingSceneManager::ResetSharedState();
    // A fresh start opens the menu on its start view; an earlier game of the process left it opening on the map.
    MenuGuiManager::firstTime = true;
    ScreenMode::Reset();
    DeviceLanguage::SetOverride("English");
    CommandLine options;
    options.headless = true;
    options.frames = 1'000'000;
    options.seed = 7;
    options.dataDir = saves.path().string();
    options.scene = std::move(firstScene);
    options.edition = edition;
    PlatformOptions platform = GameSession::PlatformOptionsFor(options);
    platform.headlessSize = size;
    platform.drawHeadless = frames == Frames::Drawn;
    if (frames == Frames::Captured) {
      platform.screenshot = (saves.path() / "no-picture-yet.png").string();
      platform.screenshotFrame = -1;
    }
    int exitCode = 0;
    session = GameSession::Open(options, platform, exitCode);
    if (session) session->platform().render().AddPass(grab);
  }
  ~ShippedGame() {
    if (session) session->platform().render().RemovePass(grab);
    session.reset();
    DeviceLanguage::SetOverride("");
    DWLoadingSceneManager::ResetSharedState();
  }
  ShippedGame(const ShippedGame&) = delete;
  ShippedGame& operator=(const ShippedGame&) = delete;

  [[nodiscard]] Scene& scene() { return session->engine().scene(); }
  [[nodiscard]] InputModule& input() { return session->platform().input(); }

  /// Runs frames until `done` holds (checked after each frame); false if that takes more than `limit` frames.
  bool StepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (!session->RunOneFrame()) return false;
      if (done()) return true;
    }
    return false;
  }
  bool StepUntilScene(const std::string& name, int limit = 600) {
    return StepUntil([&] { return scene().name() == name; }, limit);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->RunOneFrame();
  }
  /// Presses a key for one frame and lets it go, as a player's quick press.
  void TapKey(int scancode) {
    input().KeyEvent(scancode, true);
    Step();
    input().KeyEvent(scancode, false);
    Step();
  }
  /// The loading scene's manager, or nullptr outside the loading scene.
  DWLoadingSceneManager* loading() { return scene().FindObjectOfType<DWLoadingSceneManager>(); }

  TempFolder saves;
  FrameGrab grab;
  std::unique_ptr<GameSession> session;
};

}  // namespace dw::test
