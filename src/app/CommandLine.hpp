#pragma once
#include <optional>
#include <string>
#include <vector>

namespace dw {

/// The edition to start: scenes and settings differ, the code is the same.
enum class Edition { Phone, Web, Kiosk };

const char* EditionName(Edition edition);

/// Everything the command line can ask for.
struct CommandLine {
  Edition edition = Edition::Phone;
  std::string scene;
  std::string level;
  bool endless = false;
  bool windowed = false;
  std::optional<unsigned long long> seed;
  std::string dataDir;
  /// --data DIR: the game's data folder, as given.
  std::string data;
  /// The data folder the app found (from --data, DASHWELL_DATA or beside the executable) before the game opens;
  /// empty in options made in code, which then search the same way.
  std::string dataFolder;
  bool headless = false;
  std::optional<long long> frames;
  bool autoplay = false;
  bool untilEnd = false;
  bool stats = false;
  std::string screenshot;
  bool validateLevels = false;
  bool setAdminPassword = false;
  bool help = false;
  bool version = false;
  /// Kiosk keyboard layout chosen by "-A", "-S", "-D" or "-F" (1 to 4); 0 when none was given.
  int keyboardLayout = 0;
  bool lanServer = false;
  bool lanClient = false;
  /// The arguments as given, for the parts of the game that read the command line themselves.
  std::vector<std::string> raw;
};

/// The outcome of parsing: the options, or a message that names the bad argument.
struct ParseResult {
  CommandLine options;
  std::string error;
  [[nodiscard]] bool ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
/// The text of --help.
std::string UsageText();

}  // namespace dw
