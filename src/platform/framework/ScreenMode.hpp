#pragma once
#include "platform/render/Renderer.hpp"

namespace dw {

/// The display as the game asks for it: the device's current resolution, the resolution to render at with or
/// without full screen, and the frame rate to aim for. The app installs what its platform does with the
/// requests; without a backend (headless runs, tests) they are only remembered.
class ScreenMode {
 public:
  /// What a platform does with the requests.
  class Backend {
   public:
    virtual ~Backend() = default;
    /// The device's resolution now (a desktop's own display mode, not the game's window).
    [[nodiscard]] virtual PixelSize CurrentResolution() const = 0;
    /// Renders the game at `size` pixels, full screen or not.
    virtual void SetResolution(PixelSize size, bool fullScreen) = 0;
  };

  /// Makes `backend` serve the requests (not owned; nullptr removes it).
  static void Install(Backend* backend);

  /// The device's resolution: the backend's, else the game view's size.
  [[nodiscard]] static PixelSize CurrentResolution();
  static void SetResolution(int width, int height, bool fullScreen);
  /// Keeps the requested resolution and switches full screen on or off.
  static void SetFullScreen(bool fullScreen);
  /// The last request (0 x 0 before any).
  [[nodiscard]] static PixelSize requestedResolution();
  [[nodiscard]] static bool fullScreen();

  /// Frames per second to aim for; -1 leaves the pace to the platform (the display's refresh).
  static void SetFrameRateCap(int framesPerSecond);
  [[nodiscard]] static int frameRateCap();

  /// Forgets every request and the backend; for tests.
  static void Reset();
};

}  // namespace dw
