/*
 * Gives the tests real surroundings to run in: temporary folders, a certificate, a PostgreSQL
 * server, a store of either backend and the service itself in a thread. External programs are run
 * through the shell, and only their exit status is looked at. MakeStore leads to SharedPostgres,
 * which starts one server at its first use, and each PostgreSQL store then gets a new database on
 * it. Cleanup is left to destructors, so the order in which members and locals are destroyed
 * matters.
 */
#include "ServiceFixtures.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <pqxx/pqxx>

#include "PostgresStore.hpp"
#include "SqliteStore.hpp"

namespace leaderboard::test {
namespace {

// Makes the text one shell word. It does no escaping, so the text must not contain a single quote.
std::string Quote(const std::string& text) { return "'" + text + "'"; }

bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

/// The newest installed PostgreSQL's programs folder, empty when there is none.
std::filesystem::path PostgresPrograms() {
  std::filesystem::path best;
  std::error_code ec;
  // With the error code, a missing folder gives an empty loop instead of an exception. The
  // folder's order is not fixed, so the greatest path is kept: 16 wins over 15.
  for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
    const auto bin = entry.path() / "bin";
    if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl") && bin > best) best = bin;
  }
  return best;
}

}  // namespace

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dashwell-lb-XXXXXX").string();
  // mkdtemp writes the name it chose over the six X characters, so it needs a string that can be
  // changed.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(const std::string& name, const std::string& text) const {
  const auto file = path_ / name;
  // The stream is a temporary that closes at the end of this statement, so the text is on file
  // before the path is returned. Binary mode keeps line endings as given.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

TestCertificate TestCertificate::Make(const TempDir& folder) {
  TestCertificate made{folder.path() / "certificate.pem", folder.path() / "key.pem"};
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
      "-subj /CN=localhost -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
      Quote(made.key.string()) + " -out " + Quote(made.certificate.string());
  if (!Run(command)) {
    ADD_FAILURE() << "openssl could not make a test certificate: " << command;
    return {};
  }
  return made;
}

std::unique_ptr<ThrowawayPostgres> ThrowawayPostgres::Start(std::string& whyNot, bool durable) {
  const std::filesystem::path bin = PostgresPrograms();
  if (bin.empty()) {
    whyNot =
        "PostgreSQL is not installed here (no initdb under /usr/lib/postgresql/*/bin; scripts/install-deps "
        "installs the postgresql package)";
    return nullptr;
  }
  // The constructor is private, which std::make_unique cannot call. On every early return below,
  // this pointer's destructor runs and uses bin_ and folder_, so both are set first.
  std::unique_ptr<ThrowawayPostgres> server(new ThrowawayPostgres());
  server->bin_ = bin;
  server->folder_ = std::make_unique<TempDir>();
  const std::string folder = server->folder_->path().string();
  // The server refuses to run as root: then the cluster belongs to the packages' postgres user.
  if (geteuid() == 0) {
    server->runAs_ = "runuser -u postgres -- ";
    // Must come before initdb, which runs as postgres and creates the data folder inside this one.
    if (!Run("chown postgres " + Quote(folder))) {
      whyNot = "cannot hand " + folder + " to the postgres user";
      return nullptr;
    }
  }
  const std::string data = folder + "/data";
  if (!Run(server->runAs_ + Quote((bin / "initdb").string()) + " -D " + Quote(data) +
           " -U postgres -A trust -E UTF8 --locale=C --no-sync")) {
    whyNot = "initdb failed in " + folder;
    return nullptr;
  }
  // No TCP port at all: the socket lives in the folder, so parallel test programs never meet.
  std::string options = "-k " + folder + " -c listen_addresses= -c max_connections=200";
  // The cluster is thrown away anyway, so surviving a crash is given up for speed unless the
  // caller asks for it.
  if (!durable) options += " -c fsync=off -c synchronous_commit=off -c full_page_writes=off";
  // -w waits up to 30 seconds until the server is ready, so a caller can connect at once. The
  // options are quoted as one word because pg_ctl passes them on to the server.
  if (!Run(server->runAs_ + Quote((bin / "pg_ctl").string()) + " -D " + Quote(data) + " -l " +
           Quote(folder + "/server.log") + " -w -t 30 -o " + Quote(options) + " start")) {
    whyNot = "the throw-away PostgreSQL server did not start (see " + folder + "/server.log)";
    return nullptr;
  }
  return server;
}

ThrowawayPostgres::~ThrowawayPostgres() {
  // Immediate mode skips the orderly shutdown, as the data is not needed. The wait matters:
  // folder_ is removed after this body, when the server must no longer be using it.
  Run(runAs_ + Quote((bin_ / "pg_ctl").string()) + " -D " + Quote((folder_->path() / "data").string()) +
      " -m immediate -w stop");
}

std::string ThrowawayPostgres::Connection(const std::string& database) const {
  // A host that starts with a slash is a socket folder to libpq. The port is then only part of the
  // socket file's name, so several servers can all use 5432.
  return "host=" + folder_->path().string() + " port=5432 user=postgres dbname=" + database;
}

std::string ThrowawayPostgres::NewDatabase() {
  const std::string name = "board" + std::to_string(++databases_);
  pqxx::connection admin(Connection("postgres"));
  // PostgreSQL refuses CREATE DATABASE inside a transaction, hence the nontransaction.
  pqxx::nontransaction work(admin);
  work.exec("CREATE DATABASE " + work.quote_name(name));
  return Connection(name);
}

ThrowawayPostgres* SharedPostgres(std::string& whyNot) {
  // Both statics are set once, so a failed start is not tried again and later callers get the same
  // reason.
  static std::string failure;
  static std::unique_ptr<ThrowawayPostgres> server = ThrowawayPostgres::Start(failure);
  whyNot = failure;
  return server.get();
}

bool PostgresInstalled() { return !PostgresPrograms().empty(); }

const char* BackendName(Backend backend) { return backend == Backend::Sqlite ? "Sqlite" : "Postgres"; }

std::unique_ptr<LeaderboardStore> MakeStore(Backend backend, const TempDir& folder, std::string& whyNot) {
  // The file name is fixed, so a second SQLite store in the same folder would open the same
  // database.
  if (backend == Backend::Sqlite) return std::make_unique<SqliteStore>(folder.path() / "board.sqlite3");
  ThrowawayPostgres* server = SharedPostgres(whyNot);
  if (!server) return nullptr;
  return std::make_unique<PostgresStore>(server->NewDatabase());
}

RunningService::RunningService(const ServiceSettings& settings, LeaderboardStore& store,
                               const std::filesystem::path& logFile)
    : settings_(settings), log_(logFile), server_(settings_, store, log_) {
  // Port 0 lets the system pick a free one; it has to be set before Bind, and the number chosen is
  // read back after it.
  settings_.port = 0;
  std::string error;
  // On failure port_ stays -1, ok() is false and no thread is started.
  if (!server_.Bind(error)) {
    ADD_FAILURE() << "the service did not start: " << error;
    return;
  }
  port_ = server_.port();
  thread_ = std::thread([this] { server_.Run(); });
  // A stop that comes before the server runs would be lost.
  while (!server_.running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

RunningService::~RunningService() {
  server_.Stop();
  // Destroying a thread that is still joinable ends the program. After a failed Bind there is none
  // to join.
  if (thread_.joinable()) thread_.join();
}

}  // namespace leaderboard::test
