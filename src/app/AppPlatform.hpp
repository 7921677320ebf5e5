#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/render/Renderer.hpp"

struct SDL_Window;

namespace dw {

class AudioModule;
class DesktopScreen;
class InputModule;
class NullRenderer;
class PhysicsPoses;
class PhysicsWorld;
class RenderModule;
class Renderer;
class ScaledWindowRenderer;
class SdlInputSource;
namespace ui {
class UiModule;
}

/// How the app presents the game: headless or in a window, and which frame to capture.
struct PlatformOptions {
  bool headless = false;
  /// A resizable 1280 x 720 window instead of a borderless window over the whole desktop.
  bool windowed = false;
  /// Write the frame numbered `screenshotFrame` (from 1) to this PNG file; empty for none.
  std::string screenshot;
  int64_t screenshotFrame = 1;
  /// The data root (sorting layers, keyboard maps).
  std::string dataDir;
  /// The kiosk's keyboard layout for the main player (1 to 4 from -A, -S, -D, -F); 0 keeps the usual keys.
  int keyboardLayout = 0;
  /// The game view's size in headless runs.
  PixelSize headlessSize{1280, 720};
  /// Draws every headless frame with the software renderer (tests that look at the picture), not only a
  /// screenshot's.
  bool drawHeadless = false;
};

/// The window (or none), the renderer and the physics (on the layer table the data services provide), input,
/// render and audio modules, each provided as a service while it lives, added to the engine in frame
/// order, and the one place SDL's events are pumped. The window covers the desktop without changing its display
/// mode (or is a resizable window with --windowed) and answers the game's display requests (DesktopScreen). Headless
/// runs initialise neither video nor joysticks nor a sound device: they draw with the null renderer (or the software
/// renderer on a surface for a screenshot) and play silently.
class AppPlatform {
 public:
  /// Opens the platform for `engine`; nullptr (with a message on stderr) when the window cannot be opened.
  static std::unique_ptr<AppPlatform> Open(Engine& engine, const PlatformOptions& options);
  ~AppPlatform();
  AppPlatform(const AppPlatform&) = delete;
  AppPlatform& operator=(const AppPlatform&) = delete;

  /// Feeds pending window events to input and the engine (focus, close requests).
  void PumpEvents();
  [[nodiscard]] bool windowed() const { return window_ != nullptr; }
  /// Whether shown frames wait for the display's refresh (false headless).
  [[nodiscard]] bool vsync() const;
  [[nodiscard]] RenderModule& render() { return *render_; }
  [[nodiscard]] InputModule& input() { return *input_; }
  [[nodiscard]] AudioModule& audio() { return *audio_; }
  [[nodiscard]] PhysicsWorld& physics() { return *physics_; }
  /// False if a screenshot was asked for and not written.
  [[nodiscard]] bool screenshotDone() const;

 private:
  explicit AppPlatform(Engine& engine);
  bool OpenWindow(bool windowedByPlayer);
  /// Draws for the window's present size and reads the pointer against it.
  void FollowWindowSize();
  void OpenModules(const PlatformOptions& options);

  Engine& engine_;
  SDL_Window* window_ = nullptr;
  bool sdlVideo_ = false;
  std::unique_ptr<Renderer> renderer_;
  ScaledWindowRenderer* windowRenderer_ = nullptr;  // renderer_ when there is a window
  std::unique_ptr<DesktopScreen> screen_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<PhysicsPoses> poses_;
  std::unique_ptr<RenderModule> render_;
  std::unique_ptr<InputModule> input_;
  std::unique_ptr<AudioModule> audio_;
  std::unique_ptr<SdlInputSource> events_;
  std::unique_ptr<ui::UiModule> ui_;
  bool wantsScreenshot_ = false;
};

}  // namespace dw
