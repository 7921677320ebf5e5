/*
 * Builds the save and config folders from the environment, with an explicit data folder taking
 * precedence for saves. An empty path means no usable base was found.
 */
#include "StoragePaths.hpp"

#include <cstdlib>
#include <system_error>

namespace dw {
namespace {
// An XDG variable counts only when it holds an absolute path; otherwise the default under $HOME applies.
std::filesystem::path BaseFolder(const char* variable, const char* homeDefault) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return std::filesystem::path(home) / homeDefault;
  return {};
}
}  // namespace

std::filesystem::path StoragePaths::SaveFolder(std::string_view edition, const std::string& dataDir) {
  if (!dataDir.empty()) {
    std::error_code ec;
    // Fixes a relative folder against the current working directory; if that fails, the path is
    // used as given.
    std::filesystem::path folder = std::filesystem::absolute(dataDir, ec);
    return ec ? std::filesystem::path(dataDir) : folder;
  }
  const std::filesystem::path base = BaseFolder("XDG_DATA_HOME", ".local/share");
  // Appending to an empty base would yield a relative path, so emptiness is passed on.
  return base.empty() ? base : base / "dashwell" / std::string(edition);
}

std::filesystem::path StoragePaths::ConfigFolder() {
  const std::filesystem::path base = BaseFolder("XDG_CONFIG_HOME", ".config");
  return base.empty() ? base : base / "dashwell";
}

}  // namespace dw
