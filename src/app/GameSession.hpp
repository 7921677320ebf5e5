#pragma once
#include <cstdint>
#include <memory>

#include "AppPlatform.hpp"
#include "CommandLine.hpp"
#include "DataServices.hpp"
#include "RunStats.hpp"
#include "SystemWebPageOpener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "platform/net/CurlSmtpClient.hpp"

namespace dw {

/// One run of the game as the command line asks: the engine, the data services, the platform and the first
/// scene (the start-up scene unless --scene or --level names another), and the frames that follow. The browser
/// calls RunOneFrame once per animation frame; the desktop calls it in a loop with PaceFrame between.
class GameSession {
 public:
  /// Everything open and the first scene built; nullptr, with `exitCode` set and a message on stderr, when the
  /// platform or the first scene cannot be opened.
  static std::unique_ptr<GameSession> Open(const CommandLine& options, int& exitCode);
  /// The same on a platform set up as `platform` says (tests: a headless view of another size, drawn).
  static std::unique_ptr<GameSession> Open(const CommandLine& options, const PlatformOptions& platform, int& exitCode);
  /// How the command line sets the platform up.
  [[nodiscard]] static PlatformOptions PlatformOptionsFor(const CommandLine& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// Runs one frame; false once the run is over (quit, --frames reached, --until-end and the run ended).
  bool RunOneFrame();
  /// Waits out the rest of the frame when the game aims at a frame rate the display's refresh does not set.
  void PaceFrame();

  [[nodiscard]] Engine& engine() { return *engine_; }
  [[nodiscard]] DataServices& data() { return *data_; }
  [[nodiscard]] AppPlatform& platform() { return *platform_; }
  [[nodiscard]] long long frame() const { return frame_; }
  [[nodiscard]] const RunStats& stats() const { return stats_; }

 private:
  explicit GameSession(const CommandLine& options);
  bool BuildFirstScene();
  double FrameSeconds();

  const CommandLine options_;
  RunStats stats_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<DataServices> data_;
  std::unique_ptr<CurlHttpClient> http_;
  /// The kiosk's export mail.
  std::unique_ptr<CurlSmtpClient> smtp_;
  std::unique_ptr<SystemWebPageOpener> pages_ = std::make_unique<SystemWebPageOpener>();
  std::unique_ptr<AppPlatform> platform_;
  long long frames_ = -1;
  long long frame_ = 0;
  uint64_t last_ = 0;
  uint64_t frameStart_ = 0;
};

}  // namespace dw
