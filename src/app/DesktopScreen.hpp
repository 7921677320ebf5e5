#pragma once
#include "platform/framework/ScreenMode.hpp"

struct SDL_Window;

namespace dw {

class ScaledWindowRenderer;

/// How the desktop answers the game's display requests. A desktop's display mode is never changed: "full
/// screen" is a borderless window over the whole desktop, and a lower resolution is drawn off screen at that
/// share of the desktop's size and stretched over it, which keeps the saving the lower resolution is for. A
/// player who asked for a window (--windowed) keeps it, drawn at its own size.
class DesktopScreen final : public ScreenMode::Backend {
 public:
  /// Serves ScreenMode until destroyed; `window` and `renderer` must outlive it.
  DesktopScreen(SDL_Window* window, ScaledWindowRenderer& renderer, bool windowedByPlayer);
  ~DesktopScreen() override;
  DesktopScreen(const DesktopScreen&) = delete;
  DesktopScreen& operator=(const DesktopScreen&) = delete;

  /// The desktop's display mode on the window's display.
  [[nodiscard]] PixelSize CurrentResolution() const override;
  void SetResolution(PixelSize size, bool fullScreen) override;

 private:
  SDL_Window* window_;
  ScaledWindowRenderer& renderer_;
  bool windowedByPlayer_;
};

}  // namespace dw
