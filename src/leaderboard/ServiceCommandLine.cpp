/*
 * Turns the argument list into settings and an action in two passes: the first loads settings
 * files, the second lays the other options over them. Secrets from the environment come last and
 * win over both. Parsing stops at the first error and leaves in place what was already stored.
 * Ranges are not judged here, since ServiceSettings::Check does that on the finished values.
 */
#include "ServiceCommandLine.hpp"

#include <charconv>

namespace leaderboard {

std::string ServiceHelp() {
  return R"(dashwell-leaderboard: the online leaderboard of Dashwell's web edition

Usage: dashwell-leaderboard [options]
       dashwell-leaderboard [options] --import-teams FILE

  --settings FILE       read the settings from a JSON file (see the README); the options below override it
  --listen ADDRESS      the address to listen on (default 127.0.0.1)
  --port N              the port (default 8080; 0 picks a free one, shown in the "listening" log line)
  --certificate FILE    serve HTTPS with this PEM certificate (chain)...
  --key FILE            ...and this PEM private key; without them plain HTTP is served on the loopback only
  --database FILE       the SQLite database file (default leaderboard.sqlite3)
  --threads N           requests served at once (default 16)
  --access-log FILE     append the JSON access log to FILE instead of the standard output
  --import-teams FILE   load teams from a CSV (sport,name) or JSON file into the database and exit
  --help, --version

PostgreSQL instead of SQLite: give a libpq connection string in DASHWELL_LEADERBOARD_POSTGRES or as
storage.postgres in the settings file (not on the command line, where other users could read it).
Several instances sharing one database also share the CSRF key: DASHWELL_LEADERBOARD_CSRF_SECRET or csrfSecret.
)";
}

bool ParseServiceCommandLine(const std::vector<std::string>& args, ServiceSettings& settings, ServiceCommand& command,
                             std::string& error) {
  // The settings file comes first wherever it stands, so that the other options override it.
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--settings" && !settings.ReadFile(args[i + 1], error)) return false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i past the value, so the loop does not take it for an option. arg stays bound to the
    // option itself, which is why messages can still name it afterwards.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    auto number = [&](int& out) {
      std::string text;
      if (!value(text)) return false;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
      // The whole text must be used up: "80x" stops at the x and is refused, as are an empty text
      // and a number too large for an int.
      if (ec != std::errc() || end != text.data() + text.size()) {
        error = arg + " needs a whole number, not '" + text + "'";
        return false;
      }
      return true;
    };
    // For --settings the value is read only to step over the file name, as the first pass has
    // already loaded that file.
    std::string text;
    bool ok = true;
    // An action does not end the loop, so a bad option after --help still fails, and the last
    // action given wins. The options that read their value inside the condition fall through when
    // it is missing; the last branch excludes them by name, so they keep the "needs a value"
    // message.
    if (arg == "--help" || arg == "-h")
      command.action = ServiceCommand::Action::Help;
    else if (arg == "--version")
      command.action = ServiceCommand::Action::Version;
    else if (arg == "--settings")
      ok = value(text);
    else if (arg == "--listen")
      ok = value(settings.address);
    else if (arg == "--port")
      ok = number(settings.port);
    else if (arg == "--threads")
      ok = number(settings.threads);
    else if (arg == "--certificate")
      ok = value(settings.certificateFile);
    else if (arg == "--key")
      ok = value(settings.keyFile);
    else if (arg == "--database" && (ok = value(text)))
      settings.sqliteFile = text;
    else if (arg == "--access-log" && (ok = value(text)))
      settings.accessLog = text;
    else if (arg == "--import-teams" && (ok = value(command.teamFile)))
      command.action = ServiceCommand::Action::ImportTeams;
    else if (arg != "--database" && arg != "--access-log" && arg != "--import-teams") {
      error = "unknown option " + arg + " (see --help)";
      return false;
    }
    if (!ok) return false;
  }
  settings.ReadEnvironment();
  return true;
}

}  // namespace leaderboard
