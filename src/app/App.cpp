#include "App.hpp"

#include <cstdio>
#include <memory>

#include "AdminPasswordCommand.hpp"
#include "GameSession.hpp"
#include "Version.hpp"
#include "platform/storage/StoragePaths.hpp"

namespace dw {
namespace {

// Options the command line knows whose features come with the first playable level.
const char* NotYetAvailable(const CommandLine& options) {
  if (options.autoplay) return "--autoplay";
  if (options.validateLevels) return "--validate-levels";
  return nullptr;
}

int RunGame(const CommandLine& options) {
  int exitCode = 0;
  std::unique_ptr<GameSession> session = GameSession::Open(options, exitCode);
  if (!session) return exitCode;
  while (session->RunOneFrame()) session->PaceFrame();
  if (options.stats) session->stats().Print(session->engine());
  if (!session->platform().screenshotDone()) {
    std::fprintf(stderr, "dashwell: the screenshot '%s' was not written\n", options.screenshot.c_str());
    return 1;
  }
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
  if (options.setAdminPassword) return RunSetAdminPassword(stdin, StoragePaths::SettingsFile());
  if (const char* option = NotYetAvailable(options)) {
    std::fprintf(stderr, "dashwell: %s comes with the first playable level and is not in this build yet\n", option);
    return 2;
  }
  return RunGame(options);
}

}  // namespace dw
