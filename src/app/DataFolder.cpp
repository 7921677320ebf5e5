#include "DataFolder.hpp"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#ifndef DASHWELL_DATA_FROM_BINARY
#define DASHWELL_DATA_FROM_BINARY "../share/dashwell"
#endif

namespace dw {
namespace {
// Every data folder has the physics layers: they are the first file the game reads.
bool IsDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(folder / "physics/Layers.json", error);
}

std::filesystem::path Normal(const std::filesystem::path& folder) { return folder.lexically_normal(); }
}  // namespace

std::string DataFolderSearch::Failure() const {
  std::string message = "no data folder found (looked in";
  for (std::size_t i = 0; i < looked.size(); ++i) message += (i == 0 ? " " : ", ") + looked[i].string();
  return message + "); name one with --data DIR or DASHWELL_DATA";
}

DataFolderSearch FindDataFolder(const std::string& given, const std::string& fromEnvironment,
                                const std::filesystem::path& executableFolder) {
  DataFolderSearch search;
  auto tried = [&](const std::filesystem::path& folder) {
    search.looked.push_back(Normal(folder));
    if (IsDataFolder(folder)) search.folder = Normal(folder);
    return search.found();
  };
  // A folder the player names is the only one tried: falling back elsewhere would hide the mistake.
  if (!given.empty()) {
    tried(given);
    return search;
  }
  if (!fromEnvironment.empty()) {
    tried(fromEnvironment);
    return search;
  }
  if (executableFolder.empty()) return search;
  if (tried(executableFolder / DASHWELL_DATA_FROM_BINARY)) return search;
  tried(executableFolder / "data");
  return search;
}

DataFolderSearch FindDataFolder(const std::string& given) {
  const char* environment = std::getenv("DASHWELL_DATA");
  std::filesystem::path executableFolder;
  // SDL asks the system where the running program is (/proc/self/exe here); it needs no SDL_Init.
  if (char* base = SDL_GetBasePath()) {
    executableFolder = base;
    SDL_free(base);
  }
  return FindDataFolder(given, environment ? environment : "", executableFolder);
}

}  // namespace dw
