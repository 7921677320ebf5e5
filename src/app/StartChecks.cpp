#include "StartChecks.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "DataServices.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/scene/BuildList.hpp"

namespace dw {
namespace {
// Whether a file can be made in `folder`: asked by making (and removing) one, since a permission check alone
// does not see a disk mounted read-only or the exemptions of the superuser.
bool CanWriteIn(const std::filesystem::path& folder) {
  std::string probe = (folder / ".dashwell-write-check-XXXXXX").string();
  const int fd = mkstemp(probe.data());
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}
}  // namespace

std::string CheckDataFolder(const std::string& folder) {
  if (folder.empty()) return {};
  const std::filesystem::path path(folder);
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
    return "--data-dir " + folder + " is not a folder";
  if (!std::filesystem::exists(status)) {
    std::filesystem::create_directories(path, ec);
    if (ec) return "--data-dir " + folder + " does not exist and cannot be made (" + ec.message() + ")";
  }
  if (!CanWriteIn(path)) return "--data-dir " + folder + " is a folder the game cannot write in";
  return {};
}

std::string CheckStartOptions(const CommandLine& options, const std::string& firstScene) {
  if (std::string problem = CheckDataFolder(options.dataDir); !problem.empty()) return problem;
  if (firstScene.empty()) return {};
  // The build list is read from the data folder alone; nothing of the player's is opened for it.
  Resources resources(DataServices::DataRoot(options));
  const BuildList list = BuildList::Load(EditionName(options.edition));
  if (list.IndexOf(firstScene) >= 0) return {};
  std::string problem = "'" + firstScene + "' is not a scene of this edition; its scenes are:";
  for (const std::string& scene : list.scenes()) problem += " " + scene;
  return problem;
}

}  // namespace dw
