#include "AppPlatform.hpp"

#include <SDL.h>

#include <cstdio>

#include "DesktopScreen.hpp"
#include "PhysicsPoses.hpp"
#include "ScaledWindowRenderer.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/input/sdl/SdlInputSource.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/null/NullRenderer.hpp"
#include "platform/render/sdl/SdlRenderer.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/UiModule.hpp"

namespace dw {
namespace {
constexpr PixelSize kDefaultSize{1280, 720};
}

AppPlatform::AppPlatform(Engine& engine) : engine_(engine) {}

std::unique_ptr<AppPlatform> AppPlatform::Open(Engine& engine, const PlatformOptions& options) {
  std::unique_ptr<AppPlatform> platform(new AppPlatform(engine));
  if (options.headless) {
    // The software renderer on a surface needs neither a display nor SDL's video subsystem.
    if (!options.screenshot.empty() || options.drawHeadless)
      platform->renderer_ = SdlRenderer::ForSurface(options.headlessSize);
    if (!platform->renderer_) platform->renderer_ = std::make_unique<NullRenderer>(options.headlessSize);
  } else if (!platform->OpenWindow(options.windowed)) {
    return nullptr;
  }
  platform->OpenModules(options);
  return platform;
}

bool AppPlatform::OpenWindow(bool windowedByPlayer) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "dashwell: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  sdlVideo_ = true;
  // Full screen is a borderless window over the desktop: the display keeps its mode.
  const Uint32 look = windowedByPlayer ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Without a window manager nobody resizes a window to cover the desktop: a full-screen one is made at the
  // desktop's place and size from the start.
  SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), kDefaultSize.width,
                 kDefaultSize.height};
  SDL_Rect desktop;
  if (!windowedByPlayer && SDL_GetDisplayBounds(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) place = desktop;
  window_ = SDL_CreateWindow("Dashwell", place.x, place.y, place.w, place.h, look | SDL_WINDOW_ALLOW_HIGHDPI);
  std::unique_ptr<SdlRenderer> drawing = window_ ? SdlRenderer::ForWindow(window_) : nullptr;
  if (!drawing) {
    std::fprintf(stderr, "dashwell: cannot draw in the window: %s\n", SDL_GetError());
    return false;
  }
  auto scaled = std::make_unique<ScaledWindowRenderer>(window_, std::move(drawing));
  windowRenderer_ = scaled.get();
  renderer_ = std::move(scaled);
  screen_ = std::make_unique<DesktopScreen>(window_, *windowRenderer_, windowedByPlayer);
  return true;
}

bool AppPlatform::vsync() const { return windowRenderer_ && windowRenderer_->vsync(); }

void AppPlatform::OpenModules(const PlatformOptions& options) {
  SortingLayers::Load(options.dataDir + "/render/SortingLayers.json");
  physics_ = std::make_unique<PhysicsWorld>(LayerTable::Provided());
  poses_ = std::make_unique<PhysicsPoses>();
  input_ = std::make_unique<InputModule>();
  input_->LoadPlayers(options.dataDir + "/input/Players.json");
  if (options.keyboardLayout > 0) {
    InputPlayer& player = input_->mainPlayer();
    player.ClearMaps();
    player.LoadLayout(options.keyboardLayout);
    player.SetMapsEnabled(true);
  }
  if (window_) events_ = std::make_unique<SdlInputSource>(*input_);
  render_ = std::make_unique<RenderModule>(*renderer_);
  render_->SetPoseInterpolator(poses_.get());
  ui_ = std::make_unique<ui::UiModule>(*render_, input_.get());  // canvases drawn over the world
  // Without a window nobody sees a frame: a headless run draws only the frame it captures, if any, unless it
  // was asked to draw every frame (tests that grab frames).
  render_->SetDrawOnlyCapturedFrames(!window_ && (!options.screenshot.empty() || !options.drawHeadless));
  if (!options.screenshot.empty()) {
    render_->RequestScreenshot(options.screenshot, options.screenshotFrame);
    wantsScreenshot_ = true;
  }
  audio_ = std::make_unique<AudioModule>(window_ ? AudioModule::Device::TryToOpen : AudioModule::Device::Silent);
  // The frame's order: physics steps, input before Update, drawing after LateUpdate, sound keeping time at the end.
  engine_.AddModule(*physics_);
  engine_.AddModule(*input_);
  engine_.AddModule(*render_);
  engine_.AddModule(*audio_);
}

AppPlatform::~AppPlatform() {
  // The scene's sprites, bodies and sources live in these modules: take the scene down while they still exist.
  engine_.scene().DestroyAll();
  if (audio_) engine_.RemoveModule(*audio_);
  if (render_) engine_.RemoveModule(*render_);
  if (input_) engine_.RemoveModule(*input_);
  if (physics_) engine_.RemoveModule(*physics_);
  events_.reset();
  ui_.reset();      // it leaves the render pass and the input's pointer filter
  render_.reset();  // its textures go before the renderer
  poses_.reset();
  screen_.reset();
  windowRenderer_ = nullptr;
  renderer_.reset();
  input_.reset();
  audio_.reset();
  physics_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (sdlVideo_) SDL_Quit();
}

void AppPlatform::FollowWindowSize() {
  // The size the window really has, which may not be the one asked for (full screen without a window manager):
  // the picture is drawn for it, and the pointer is read against it.
  windowRenderer_->FitWindow();
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const PixelSize output = renderer_->OutputSize();
  events_->SetView(windowWidth, windowHeight, output.width, output.height);
  Screen::SetSize(output);  // the frame's updates already lay out for it
}

void AppPlatform::PumpEvents() {
  if (!window_) return;
  FollowWindowSize();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) engine_.RequestQuit();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowWindowSize();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.SetFocus(false);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.SetFocus(true);
    if (event.type == SDL_MOUSEWHEEL) ui::EventSystem::AddScrollDelta({event.wheel.preciseX, event.wheel.preciseY});
    events_->Handle(event);
  }
}

bool AppPlatform::screenshotDone() const { return !wantsScreenshot_ || render_->screenshotWritten(); }

}  // namespace dw
