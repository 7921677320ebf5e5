#pragma once
#include <string>
#include <vector>

#include "ServiceSettings.hpp"

namespace leaderboard {

/// What the command line asks for: serve (the default), import teams, or print the help.
struct ServiceCommand {
  enum class Action { Serve, ImportTeams, Help, Version };
  Action action = Action::Serve;
  std::string teamFile;
};

/// The text of --help.
[[nodiscard]] std::string ServiceHelp();

/// Reads the options into `settings` (a --settings file first, then the other options over it, then the
/// environment's secrets); false with a message on a bad option.
bool ParseServiceCommandLine(const std::vector<std::string>& args, ServiceSettings& settings, ServiceCommand& command,
                             std::string& error);

}  // namespace leaderboard
