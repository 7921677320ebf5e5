#include "GameSession.hpp"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "StartChecks.hpp"
#include "characters/Autopilot.hpp"
#include "core/ControlBindings.hpp"
#include "core/LevelList.hpp"
#include "menus/main/Info.hpp"
#include "menus/startup/DWLoadingSceneManager.hpp"
#include "menus/startup/PlayerSettingsLoad.hpp"
#include "multiplayer/LobbyAutopilot.hpp"
#include "platform/framework/ScreenMode.hpp"
#include "platform/ui/UiGallery.hpp"

namespace dw {
namespace {
constexpr double kHeadlessFrameTime = 1.0 / 60.0;
// The scene every start opens unless the command line names another.
constexpr const char* kStartupScene = "Startup";
// The UI toolkit's gallery, built in code: a development scene of every edition, outside the build lists.
constexpr const char* kUiGalleryScene = "UiGallery";

// The online service's client trusts the system's authorities, or the settings' online.caFile for a
// private service.
CurlHttpClient::Options HttpOptions(const DeploymentSettings& settings) {
  CurlHttpClient::Options http;
  const Json& online = settings.Section("online");
  if (auto it = online.find("caFile"); it != online.end() && it->is_string()) http.caFile = it->get<std::string>();
  return http;
}
}  // namespace

PlatformOptions GameSession::PlatformOptionsFor(const CommandLine& options) {
  PlatformOptions platform;
  platform.headless = options.headless;
  platform.windowed = options.windowed;
  platform.screenshot = options.screenshot;
  platform.screenshotFrame = options.frames.value_or(1);
  platform.dataDir = DataServices::DataRoot(options).string();
  platform.keyboardLayout = options.keyboardLayout;
  return platform;
}

namespace {

// How many frames to run: --frames, else until the run ends with --until-end, else one for a screenshot or a
// headless run, else until the game quits.
long long FrameLimit(const CommandLine& options) {
  if (options.frames) return *options.frames;
  if (options.untilEnd) return -1;
  return options.headless || !options.screenshot.empty() ? 1 : -1;
}

// The scene a level is played in: its name, plus "Endless" for endless mode.
std::string LevelScene(const CommandLine& options) {
  if (options.level.empty()) return {};
  // The level's short name ("City") or its full name ("LevelCity").
  const std::string level =
      options.level.starts_with(kLevelNamePrefix) ? options.level : std::string(kLevelNamePrefix) + options.level;
  return level + (options.endless ? "Endless" : "");
}
}  // namespace

GameSession::GameSession(const CommandLine& options) : options_(options), engine_(std::make_unique<Engine>()) {}

GameSession::~GameSession() {
  // The data services outlive the platform, whose end takes the scene down: objects may still save then.
  platform_.reset();
  if (http_) engine_->RemoveModule(*http_);
  http_.reset();
  if (smtp_) engine_->RemoveModule(*smtp_);
  smtp_.reset();
  data_.reset();
  engine_.reset();
}

std::unique_ptr<GameSession> GameSession::Open(const CommandLine& options, int& exitCode) {
  return Open(options, PlatformOptionsFor(options), exitCode);
}

std::unique_ptr<GameSession> GameSession::Open(const CommandLine& options, const PlatformOptions& platform,
                                               int& exitCode) {
  // Nothing is written (the save file is made with the data services) before the options are known to work.
  const std::string firstScene = options.scene == kUiGalleryScene ? std::string()
                                 : !options.scene.empty()         ? options.scene
                                                                  : LevelScene(options);
  if (const std::string problem = CheckStartOptions(options, firstScene); !problem.empty()) {
    std::fprintf(stderr, "dashwell: %s\n", problem.c_str());
    exitCode = 2;
    return nullptr;
  }
  std::unique_ptr<GameSession> session(new GameSession(options));
  if (options.seed) session->engine_->random().Seed(*options.seed);
  session->data_ = std::make_unique<DataServices>(*session->engine_, options);
  // Without these the game would wait on its loading screen for ever; a broken one ends it with a clear line.
  session->data_->scenes().SetEssentialScenes(
      {kStartupScene, DWLoadingSceneManager::kFallbackScene, LoadingSceneManager::kDefaultLoadingScene});
  session->http_ = std::make_unique<CurlHttpClient>(HttpOptions(session->data_->settings()));
  session->engine_->AddModule(*session->http_);
  session->smtp_ = std::make_unique<CurlSmtpClient>(CurlSmtpClient::Options{});
  session->engine_->AddModule(*session->smtp_);
  session->platform_ = AppPlatform::Open(*session->engine_, platform);
  if (!session->platform_) {
    exitCode = 1;
    return nullptr;
  }
  // The controls the player moved in the settings, before the first screen names any of them.
  ControlBindings::ApplyStored(session->platform_->input());
  if (!session->BuildFirstScene()) {
    exitCode = 2;
    return nullptr;
  }
  // --autoplay: the autopilot plays the player's runner of whichever level opens.
  if (options.autoplay) Autopilot::StartPersistent(session->engine_->scene());
  // In the kiosk it also says ready in the race's lobby.
  if (options.autoplay && options.edition == Edition::Kiosk) LobbyAutopilot::StartPersistent(session->engine_->scene());
  session->stats_.Loaded(*session->engine_);
  session->frames_ = FrameLimit(options);
  session->last_ = SDL_GetPerformanceCounter();
  exitCode = 0;
  return session;
}

bool GameSession::BuildFirstScene() {
  // Whichever scene opens first, the progress and the language are those the player has: a level opened
  // directly must not save a fresh list over the stored one.
  LoadPlayerSettings();
  // The kiosk's menu reads the command line itself (its keyboard layouts).
  Info::commandLine = options_.raw;
  if (options_.scene == kUiGalleryScene) {
    ui::BuildUiGallery(engine_->scene(), DataServices::DataRoot(options_).string());
    return true;
  }
  if (!options_.scene.empty()) return data_->OpenScene(options_.scene);
  if (!options_.level.empty()) return data_->OpenScene(LevelScene(options_));
  return data_->OpenScene(kStartupScene);
}

double GameSession::FrameSeconds() {
  if (!platform_->windowed()) return kHeadlessFrameTime;
  const uint64_t now = SDL_GetPerformanceCounter();
  const double seconds = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
  last_ = now;
  return seconds;
}

bool GameSession::RunOneFrame() {
  if (engine_->quitRequested() || (frames_ >= 0 && frame_ >= frames_)) return false;
  if (options_.untilEnd && RunHasEnded()) return false;
  frameStart_ = SDL_GetPerformanceCounter();
  platform_->PumpEvents();
  engine_->RunFrame(FrameSeconds());
  ++frame_;
  return true;
}

void GameSession::PaceFrame() {
  const int framesPerSecond = ScreenMode::frameRateCap();
  if (!platform_->windowed() || framesPerSecond <= 0 || platform_->vsync()) return;
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  const double rest = 1.0 / framesPerSecond - spent;
  if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
}

}  // namespace dw
