#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace leaderboard {

/// How one service instance runs: where it listens, its certificate, its database, its limits. Read from a
/// JSON settings file (every member optional), then from the command line; secrets may come from the
/// environment instead, so that they appear neither in a shared file nor in the process list.
struct ServiceSettings {
  std::string address = "127.0.0.1";
  int port = 8080;
  /// Requests served at once; each open connection holds one while it is kept alive.
  int threads = 16;
  std::string certificateFile;
  std::string keyFile;
  std::filesystem::path sqliteFile = "leaderboard.sqlite3";
  /// A libpq connection string; when set, PostgreSQL is used instead of the SQLite file. A secret.
  std::string postgres;
  std::size_t maxBodyBytes = 8192;
  std::size_t maxPseudoLength = 32;
  std::size_t maxEmailLength = 254;
  std::size_t maxBirthDateLength = 32;
  std::size_t maxTeamLength = 100;
  int64_t maxScore = 100'000'000;
  /// Rows in one ranking reply.
  int listRows = 1000;
  /// Submissions one address may make per minute, after a burst; 0 switches the limit off.
  int submissionsPerMinute = 30;
  int submissionBurst = 10;
  /// Behind a TLS proxy on the loopback: the address to limit is the last one the proxy added to
  /// X-Forwarded-For, not the proxy's own.
  bool behindProxy = false;
  /// The level names a submission or a list may name.
  std::vector<std::string> levels = GameLevels();
  /// Where the access log's JSON lines go; empty for the standard output.
  std::filesystem::path accessLog;
  /// The key that signs CSRF tokens; instances behind one load balancer must share it. A secret; a random one
  /// is made at start when none is given.
  std::string csrfSecret;

  /// The ten levels of the game in normal and endless mode.
  static std::vector<std::string> GameLevels();

  /// Reads a settings file over these values; false with `error` naming the file and the member when it
  /// cannot be read or a member has the wrong type.
  bool ReadFile(const std::filesystem::path& file, std::string& error);
  /// Takes the secrets set in the environment (DASHWELL_LEADERBOARD_POSTGRES, DASHWELL_LEADERBOARD_CSRF_SECRET).
  void ReadEnvironment();
  /// Whether these settings can be served: plain HTTP only on a loopback address, a certificate with its key,
  /// limits that make sense. False with a message.
  [[nodiscard]] bool Check(std::string& error) const;
  [[nodiscard]] bool tls() const { return !certificateFile.empty(); }
};

/// Whether an address given to listen on reaches only this machine.
[[nodiscard]] bool IsLoopbackAddress(const std::string& address);

}  // namespace leaderboard
