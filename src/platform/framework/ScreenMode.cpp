/*
 * Keeps the display requests in one state shared by the program and forwards resolution and
 * full-screen changes to the backend when one is installed; the frame rate cap is only stored, to
 * be read back.
 */
#include "ScreenMode.hpp"

#include "platform/render/Screen.hpp"

namespace dw {
namespace {
struct State {
  ScreenMode::Backend* backend = nullptr;
  PixelSize requested;
  bool fullScreen = false;
  int frameRateCap = -1;
};

State& Shared() {
  static State state;
  return state;
}
}  // namespace

// Earlier requests are not replayed to a new backend; it hears only of later ones.
void ScreenMode::Install(Backend* backend) { Shared().backend = backend; }

PixelSize ScreenMode::CurrentResolution() {
  if (Shared().backend) return Shared().backend->CurrentResolution();
  return Screen::size();
}

void ScreenMode::SetResolution(int width, int height, bool fullScreen) {
  State& state = Shared();
  state.requested = {width, height};
  state.fullScreen = fullScreen;
  if (state.backend) state.backend->SetResolution(state.requested, fullScreen);
}

void ScreenMode::SetFullScreen(bool fullScreen) {
  State& state = Shared();
  // Before any request the width is 0, so the device's current size is taken and becomes the
  // request.
  const PixelSize size = state.requested.width > 0 ? state.requested : CurrentResolution();
  SetResolution(size.width, size.height, fullScreen);
}

PixelSize ScreenMode::requestedResolution() { return Shared().requested; }
bool ScreenMode::fullScreen() { return Shared().fullScreen; }

void ScreenMode::SetFrameRateCap(int framesPerSecond) {
  // Zero and negative values all become -1: 60 stays 60, 0 is stored as -1.
  Shared().frameRateCap = framesPerSecond > 0 ? framesPerSecond : -1;
}
int ScreenMode::frameRateCap() { return Shared().frameRateCap; }

void ScreenMode::Reset() { Shared() = State{}; }

}  // namespace dw
