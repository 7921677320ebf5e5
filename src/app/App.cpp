/*
 * Picks one job from the parsed command line, runs it and returns the process exit code. Help,
 * version and the password command are handled first, since they need no data folder. The other
 * two jobs, checking levels and playing, start only after the folder has been found and written
 * into a copy of the options. A game run is a loop over GameSession's frames followed by checks
 * that decide the exit code.
 */
#include "App.hpp"

#include <cstdio>
#include <memory>

#include "AdminPasswordCommand.hpp"
#include "ComponentTypes.hpp"
#include "DataFolder.hpp"
#include "DataServices.hpp"
#include "GameSession.hpp"
#include "Version.hpp"
#include "generation/LevelValidator.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/storage/StoragePaths.hpp"

namespace dw {
namespace {

// --validate-levels: reads every level's scenes and prints each problem with its segments on one line, then each
// scene of the edition's build list that has no file.
int RunValidateLevels(const CommandLine& options) {
  Engine engine;
  const std::filesystem::path dataRoot = DataServices::DataRoot(options);
  const ProvidedValue<LayerTable> layers(LayerTable::FromFile((dataRoot / "physics/Layers.json").string()));
  ComponentRegistry components;
  RegisterComponentTypes();
  Resources resources(dataRoot);
  LevelValidation result = ValidateLevels(resources);
  const std::string edition(EditionName(options.edition));
  const LevelValidation listed = ValidateBuildList(resources, BuildList::Load(edition), edition);
  // The build list's problems join the scenes' own, so one list feeds the printing, the count and
  // the exit code.
  result.problems.insert(result.problems.end(), listed.problems.begin(), listed.problems.end());
  for (const LevelProblem& problem : result.problems) std::printf("%s\n", problem.ToString().c_str());
  // The summary goes to stderr, which leaves stdout with problem lines only, ready to be piped or
  // counted.
  std::fprintf(stderr, "dashwell: %d level scenes and %d segments checked, %zu problem(s)\n", result.scenesChecked,
               result.segmentsChecked, result.problems.size());
  return result.problems.empty() ? 0 : 1;
}

int RunGame(const CommandLine& options) {
  // Open reports through exitCode when it gives no session; the value is returned as it stands, so
  // 0 remains unless Open changes it.
  int exitCode = 0;
  std::unique_ptr<GameSession> session = GameSession::Open(options, exitCode);
  if (!session) return exitCode;
  while (session->RunOneFrame()) session->PaceFrame();
  // Statistics are printed before the exit checks, so a run that ends in failure still shows them.
  // A failed essential scene is tested ahead of the screenshot, and its exit code wins when both
  // went wrong.
  if (options.stats) session->stats().Print(session->engine());
  if (session->data().scenes().essentialSceneFailed()) return SceneManager::kBrokenShippedFileExit;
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
  // The options arrive const, so the folder that was found is recorded in a copy, and both jobs
  // below receive that copy.
  CommandLine located = options;
  const DataFolderSearch data = FindDataFolder(options.data);
  if (!data.found()) {
    std::fprintf(stderr, "dashwell: %s\n", data.Failure().c_str());
    // Exit code 2 sets a missing data folder apart from the 1 returned for level problems or an
    // unwritten screenshot.
    return 2;
  }
  located.dataFolder = data.folder.string();
  if (options.validateLevels) return RunValidateLevels(located);
  return RunGame(located);
}

}  // namespace dw
