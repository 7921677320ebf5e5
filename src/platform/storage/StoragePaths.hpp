#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace dw {

/// Where the game keeps what it writes: saves under the user's data folder, settings under the user's config
/// folder (the XDG base directories). Nothing is written anywhere else.
struct StoragePaths {
  /// `dataDir` when given (`--data-dir`), else $XDG_DATA_HOME/dashwell/<edition>, else
  /// ~/.local/share/dashwell/<edition>. Empty when there is no home to put it in.
  static std::filesystem::path SaveFolder(std::string_view edition, const std::string& dataDir = {});
  /// $XDG_CONFIG_HOME/dashwell, else ~/.config/dashwell; empty when there is no home.
  static std::filesystem::path ConfigFolder();
  /// The user's settings file, which overrides the deployment defaults.
  static std::filesystem::path SettingsFile() {
    const std::filesystem::path folder = ConfigFolder();
    return folder.empty() ? folder : folder / "settings.json";
  }
  /// The save database in a save folder.
  static std::filesystem::path SaveFile(const std::filesystem::path& saveFolder) {
    return saveFolder.empty() ? saveFolder : saveFolder / "save.sqlite3";
  }
};

}  // namespace dw
