/*
 * Registers itself as the ScreenMode backend for its lifetime and turns a requested size into a
 * window state and a drawing scale. In full screen the scale is measured against the desktop's
 * size; a plain window is drawn at scale 1.
 */
#include "DesktopScreen.hpp"

#include <SDL.h>

#include "ScaledWindowRenderer.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

DesktopScreen::DesktopScreen(SDL_Window* window, ScaledWindowRenderer& renderer, bool windowedByPlayer)
    : window_(window), renderer_(renderer), windowedByPlayer_(windowedByPlayer) {
  ScreenMode::Install(this);
}

DesktopScreen::~DesktopScreen() { ScreenMode::Install(nullptr); }

PixelSize DesktopScreen::CurrentResolution() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // When SDL cannot tell the display or its mode, the window's own size stands in.
  if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
  }
  return {mode.w, mode.h};
}

void DesktopScreen::SetResolution(PixelSize size, bool fullScreen) {
  if (windowedByPlayer_) {
    Log::Info("display: playing in a window as asked; ", size.width, "x", size.height, fullScreen ? " full screen" : "",
              " is not applied");
    return;
  }
  const PixelSize desktop = CurrentResolution();
  if (!fullScreen) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, size.width, size.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    renderer_.SetScale(1.0f);
    return;
  }
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Warning("display: cannot cover the desktop: ", SDL_GetError());
  // Only the width sets the scale: 1280 asked for on a desktop 1920 wide gives about 0.67. A
  // desktop width of 0 cannot be divided by, so the scale is then 1.
  const float scale = desktop.width > 0 ? static_cast<float>(size.width) / static_cast<float>(desktop.width) : 1.0f;
  renderer_.SetScale(scale);
}

}  // namespace dw
