#include "App.hpp"

#include <SDL.h>

#include <cstdio>

#include "DemoScene.hpp"
#include "Version.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

namespace dw {
namespace {
constexpr double kHeadlessFrameTime = 1.0 / 60.0;

int RunHeadless(Engine& engine, long long frames) {
  for (long long i = 0; i < frames && !engine.quitRequested(); ++i) engine.RunFrame(kHeadlessFrameTime);
  return 0;
}

// Draws each root object as a block until the renderer takes over the demo scene.
void DrawDemo(SDL_Renderer* renderer, Scene& scene, int width, int height) {
  SDL_SetRenderDrawColor(renderer, 38, 50, 72, 255);
  SDL_RenderClear(renderer);
  const float pixelsPerUnit = static_cast<float>(height) / 10.0f;
  SDL_SetRenderDrawColor(renderer, 92, 160, 80, 255);
  const SDL_Rect ground{0, height / 2 + static_cast<int>(4.0f * pixelsPerUnit), width, height};
  SDL_RenderFillRect(renderer, &ground);
  Uint8 shade = 0;
  for (GameObject* object : scene.roots()) {
    const Vector3 p = object->transform().position();
    SDL_SetRenderDrawColor(renderer, 240, static_cast<Uint8>(180 + shade), 60, 255);
    shade = static_cast<Uint8>(shade + 20);
    const SDL_FRect body{width / 2.0f + (p.x - 0.5f) * pixelsPerUnit, height / 2.0f - (p.y + 2.0f) * pixelsPerUnit,
                         pixelsPerUnit, 2.0f * pixelsPerUnit};
    SDL_RenderFillRectF(renderer, &body);
  }
  SDL_RenderPresent(renderer);
}

int RunWindowed(Engine& engine, const CommandLine& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "dashwell: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Dashwell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "dashwell: cannot draw in the window: %s\n", SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  Uint64 last = SDL_GetPerformanceCounter();
  long long frame = 0;
  while (!engine.quitRequested() && (!options.frames || frame < *options.frames)) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) engine.RequestQuit();
      if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) engine.RequestQuit();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    engine.RunFrame(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
    last = now;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    DrawDemo(renderer, engine.scene(), w, h);
    ++frame;
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
}  // namespace

int RunApp(const CommandLine& options) {
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("dashwell %s\n", kDashwellVersion);
    return 0;
  }
  Engine engine;
  if (options.seed) engine.random().Seed(*options.seed);
  BuildDemoScene(engine.scene());
  if (options.headless) return RunHeadless(engine, options.frames.value_or(1));
  return RunWindowed(engine, options);
}

}  // namespace dw
