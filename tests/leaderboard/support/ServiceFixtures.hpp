#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "AccessLog.hpp"
#include "LeaderboardServer.hpp"
#include "LeaderboardStore.hpp"
#include "ServiceSettings.hpp"

namespace leaderboard::test {

/// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  /// Writes a file in the folder and returns its path.
  std::filesystem::path Write(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

/// A self-signed certificate for localhost and 127.0.0.1 with its key, made by the openssl tool.
struct TestCertificate {
  std::filesystem::path certificate;
  std::filesystem::path key;
  /// Empty paths (and a test failure) when openssl could not make one.
  static TestCertificate Make(const TempDir& folder);
};

/// A throw-away PostgreSQL server of the installed packages: a cluster in a temporary folder, reached only
/// through a Unix socket there, stopped and removed with this object. As root it runs as the postgres user.
class ThrowawayPostgres {
 public:
  /// Starts one, or gives nothing with `whyNot` saying what is missing or what failed.
  static std::unique_ptr<ThrowawayPostgres> Start(std::string& whyNot, bool durable = false);
  ~ThrowawayPostgres();
  /// A connection string for a new, empty database of this server.
  [[nodiscard]] std::string NewDatabase();

 private:
  ThrowawayPostgres() = default;
  std::string Connection(const std::string& database) const;
  std::filesystem::path bin_;
  std::unique_ptr<TempDir> folder_;
  std::string runAs_;
  int databases_ = 0;
};

/// The server shared by one test program (started at its first use), or null with `whyNot`.
ThrowawayPostgres* SharedPostgres(std::string& whyNot);

/// The two stores the service runs on.
enum class Backend { Sqlite, Postgres };
[[nodiscard]] const char* BackendName(Backend backend);
/// A fresh, empty store; null with `whyNot` when PostgreSQL is missing or its server failed.
std::unique_ptr<LeaderboardStore> MakeStore(Backend backend, const TempDir& folder, std::string& whyNot);
/// Whether PostgreSQL's server programs are installed here.
[[nodiscard]] bool PostgresInstalled();

/// A test's fresh store of its backend: skipped where PostgreSQL is not installed, failed where it is but broke.
#define LEADERBOARD_OPEN_STORE(store, backend, folder)                                \
  do {                                                                                \
    std::string whyNot_;                                                              \
    store = ::leaderboard::test::MakeStore(backend, folder, whyNot_);                 \
    if (!store && !::leaderboard::test::PostgresInstalled()) GTEST_SKIP() << whyNot_; \
    if (!store) FAIL() << whyNot_;                                                    \
  } while (false)

/// The service serving on a free loopback port in a thread of its own, until destroyed.
class RunningService {
 public:
  RunningService(const ServiceSettings& settings, LeaderboardStore& store, const std::filesystem::path& logFile);
  ~RunningService();
  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] bool ok() const { return port_ > 0; }

 private:
  ServiceSettings settings_;
  AccessLog log_;
  LeaderboardServer server_;
  std::thread thread_;
  int port_ = -1;
};

}  // namespace leaderboard::test
