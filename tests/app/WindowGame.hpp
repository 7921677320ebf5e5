#pragma once
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "GameSession.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "menus/startup/DWLoadingSceneManager.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/DeviceLanguage.hpp"
#include "platform/framework/ScreenMode.hpp"
#include "platform/render/RenderModule.hpp"

namespace dw::test {

/// The game as it ships, in a real window on SDL's offscreen driver: full screen over its 1024 x 768 desktop,
/// SDL's event queue pumped every frame, saves in a fresh folder, English as the device's language. Keys and
/// controller buttons go through SDL's queue, as a player's do.
class WindowGame {
 public:
  explicit WindowGame(std::string firstScene, Edition edition = Edition::Phone) {
    Open(std::move(firstScene), edition);
  }
  /// The game quits and starts again on the same saves, as a player closing and reopening it.
  void Restart(std::string firstScene, Edition edition = Edition::Phone) {
    Unplug();
    session.reset();
    DWLoadingSceneManager::ResetSharedState();
    Open(std::move(firstScene), edition);
  }
  ~WindowGame() {
    Unplug();
    session.reset();
    DeviceLanguage::SetOverride("");
    DWLoadingSceneManager::ResetSharedState();
  }
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  [[nodiscard]] Scene& scene() { return session->engine().scene(); }
  [[nodiscard]] SDL_Window* window() const { return SDL_GetWindowFromID(windowId()); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->RunOneFrame();
  }
  /// Runs frames until `done` holds (checked after each frame); false after `seconds` of real time. A window's
  /// frames take their real length, however short.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000.0);
    while (SDL_GetTicks64() < end) {
      if (!session->RunOneFrame()) return false;
      if (done()) return true;
    }
    return false;
  }
  /// Runs frames for `seconds` of real time.
  void StepSeconds(double seconds) {
    StepUntil([] { return false; }, seconds);
  }
  /// A quick press of a key: down in one frame, up in the next.
  void TapKey(SDL_Scancode code) {
    PushKey(SDL_KEYDOWN, code);
    Step();
    PushKey(SDL_KEYUP, code);
    Step();
  }
  /// Plugs in a virtual game controller (once) and gives SDL a few frames to report it.
  bool PlugController() {
    if (controller_) return true;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    controllerDevice_ = SDL_JoystickAttachVirtualEx(&desc);
    if (controllerDevice_ < 0) return false;
    controller_ = SDL_JoystickOpen(controllerDevice_);
    Step(2);
    return controller_ != nullptr && SDL_IsGameController(controllerDevice_);
  }
  /// A quick press of a controller button.
  void TapButton(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(controller_, button, SDL_PRESSED);
    Step();
    SDL_JoystickSetVirtualButton(controller_, button, SDL_RELEASED);
    Step();
  }

  /// With DASHWELL_SCREENSHOTS naming a folder, writes the next frame there as NAME_WxH.png, for a person to look
  /// at; DASHWELL_SCREENSHOT_WINDOW ("1920x1080") gives the window that size, drawn at its own size.
  void Keep(const std::string& name) {
    const char* folder = std::getenv("DASHWELL_SCREENSHOTS");
    if (!folder || !session) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window(), &w, &h);
    session->platform().render().RequestScreenshot(
        std::string(folder) + "/" + name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png",
        Time::FrameCount() + 1);
    Step();
  }

  TempFolder saves;
  std::unique_ptr<GameSession> session;

 private:
  void Open(std::string firstScene, Edition edition) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL's software renderer, with no GL-backed window surface behind it: the offscreen driver's GL stack is
    // unloaded before exit with allocations the leak checker can no longer attribute, so the sanitizer build
    // would count them as ours. What the tests look at (input, focus, layout, window size) is the same.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    // An offscreen window never gets the keyboard focus, and SDL holds back controllers without it.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    DWLoadingSceneManager::ResetSharedState();
    MenuGuiManager::firstTime = true;
    ScreenMode::Reset();
    DeviceLanguage::SetOverride("English");
    CommandLine options;
    options.frames = 1'000'000;
    options.seed = 7;
    options.dataDir = saves.path().string();
    options.scene = std::move(firstScene);
    options.edition = edition;
    int exitCode = 0;
    session = GameSession::Open(options, exitCode);
    if (session && std::getenv("DASHWELL_SCREENSHOTS")) KeepWindowSize();
  }

  void Unplug() {
    if (controller_) SDL_JoystickClose(controller_);
    if (controllerDevice_ >= 0) SDL_JoystickDetachVirtual(controllerDevice_);
    controller_ = nullptr;
    controllerDevice_ = -1;
  }
  void KeepWindowSize() {
    int w = 0, h = 0;
    const char* size = std::getenv("DASHWELL_SCREENSHOT_WINDOW");
    if (!size || std::sscanf(size, "%dx%d", &w, &h) != 2) return;
    SDL_SetWindowFullscreen(window(), 0);
    SDL_SetWindowSize(window(), w, h);
    ScreenMode::SetResolution(w, h, false);
    Step();
  }
  [[nodiscard]] static Uint32 windowId() {
    // The game's only window.
    for (Uint32 id = 1; id < 16; ++id)
      if (SDL_GetWindowFromID(id)) return id;
    return 0;
  }
  void PushKey(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = windowId();
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    SDL_PushEvent(&e);
  }

  SDL_Joystick* controller_ = nullptr;
  int controllerDevice_ = -1;
};

}  // namespace dw::test
