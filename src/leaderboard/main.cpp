// dashwell-leaderboard: serves the web edition's scores, or loads teams with --import-teams.
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

#include "AccessLog.hpp"
#include "LeaderboardServer.hpp"
#include "PostgresStore.hpp"
#include "ServiceCommandLine.hpp"
#include "SqliteStore.hpp"
#include "TeamFile.hpp"

using namespace leaderboard;

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "dashwell-leaderboard: %s\n", message.c_str());
  return 1;
}

std::unique_ptr<LeaderboardStore> OpenStore(const ServiceSettings& settings) {
  // A PostgreSQL setting wins over the SQLite file. Either store is given the number of server
  // threads as its connection count.
  const int connections = settings.threads;
  if (!settings.postgres.empty()) return std::make_unique<PostgresStore>(settings.postgres, connections);
  return std::make_unique<SqliteStore>(settings.sqliteFile, connections);
}

int ImportTeams(const ServiceSettings& settings, LeaderboardStore& store, const std::string& file) {
  std::vector<TeamEntry> teams;
  std::vector<std::string> problems;
  if (!ReadTeamFile(file, settings.maxTeamLength, teams, problems)) {
    for (const std::string& problem : problems) std::fprintf(stderr, "%s: %s\n", file.c_str(), problem.c_str());
    return Fail("no team was imported");
  }
  // Reached only when the file had no problems, so a bad row leaves the store untouched.
  const ImportCounts counts = store.ImportTeams(teams);
  // Unchanged is what remains: 10 teams with 3 added and 2 moved print 5.
  std::printf("%s: %d teams added, %d moved to another sport, %zu unchanged\n", file.c_str(), counts.added,
              counts.updated, teams.size() - static_cast<std::size_t>(counts.added + counts.updated));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ServiceSettings settings;
  ServiceCommand command;
  std::string error;
  if (!ParseServiceCommandLine({argv + 1, argv + argc}, settings, command, error)) return Fail(error);
  if (command.action == ServiceCommand::Action::Help) {
    std::fputs(ServiceHelp().c_str(), stdout);
    return 0;
  }
  if (command.action == ServiceCommand::Action::Version) {
    std::puts("dashwell-leaderboard " DASHWELL_VERSION);
    return 0;
  }
  // Checked after help and version, which therefore work with settings that would fail here.
  if (!settings.Check(error)) return Fail(error);

  // SIGINT and SIGTERM are taken by one thread that stops the server; every other thread has them blocked.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads inherit the mask of the one that starts them, so this must come before any is started;
  // sigwait also needs the signals blocked.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection the client has closed then fails with an error instead of ending the
  // process.
  std::signal(SIGPIPE, SIG_IGN);

  try {
    std::unique_ptr<LeaderboardStore> store = OpenStore(settings);
    if (command.action == ServiceCommand::Action::ImportTeams) return ImportTeams(settings, *store, command.teamFile);

    AccessLog log(settings.accessLog);
    // Declared after the store and the log it is given, so it is destroyed before them.
    LeaderboardServer server(settings, *store, log);
    if (!server.Bind(error)) return Fail(error);
    log.Event("listening", {{"address", settings.address},
                            {"port", server.port()},
                            {"tls", settings.tls()},
                            {"storage", settings.postgres.empty() ? "sqlite" : "postgresql"}});
    // Started only after Bind worked: returning with an unjoined std::thread would terminate the
    // process.
    std::thread stopper([&] {
      int signal = 0;
      sigwait(&stopSignals, &signal);
      log.Event("stopping", {{"signal", signal}});
      server.Stop();
    });
    server.Run();
    // Run may also end on its own (the socket failed): wake the stopper so it can be joined.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // When Run ended on its own, the log still shows a stopping event, with SIGTERM as its signal.
    stopper.join();
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return 0;
}
