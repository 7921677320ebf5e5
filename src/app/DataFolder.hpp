#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace dw {

/// Where the game's data folder was found, or every place that was tried.
struct DataFolderSearch {
  std::filesystem::path folder;
  std::vector<std::filesystem::path> looked;
  [[nodiscard]] bool found() const { return !folder.empty(); }
  /// The one-line message for a search that found nothing: the places tried and how to name another.
  [[nodiscard]] std::string Failure() const;
};

/// Finds the data folder: the one given (--data DIR), else `fromEnvironment` (DASHWELL_DATA), else beside the
/// executable: the installed layout (share/dashwell above its bin/, wherever the tree was moved) or the build
/// tree's link to the sources' data. A named folder that is not one is reported, never passed over.
DataFolderSearch FindDataFolder(const std::string& given, const std::string& fromEnvironment,
                                const std::filesystem::path& executableFolder);

/// The same for this process: DASHWELL_DATA and the folder of the running executable.
DataFolderSearch FindDataFolder(const std::string& given);

}  // namespace dw
