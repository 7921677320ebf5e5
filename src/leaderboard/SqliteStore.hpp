#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "LeaderboardStore.hpp"

struct sqlite3;

namespace leaderboard {

/// The store in one SQLite file in WAL mode: one writer connection behind a lock (submissions queue here
/// instead of spinning on the file lock) and a pool of reader connections that run beside it.
class SqliteStore final : public LeaderboardStore {
 public:
  /// Opens or creates the database and its tables; throws std::runtime_error when it cannot.
  explicit SqliteStore(const std::filesystem::path& file, int readers = 4);
  ~SqliteStore() override;

  std::optional<Standing> Submit(const Submission& submission) override;
  std::vector<Team> Teams() override;
  std::vector<PlayerRow> Players(const std::string& level, int limit) override;
  std::vector<TeamRow> TeamRanking(const std::string& level, int limit) override;
  std::vector<PlayerRow> TeamPlayers(const std::string& level, int64_t teamId, int limit) override;
  ImportCounts ImportTeams(const std::vector<TeamEntry>& teams) override;
  int64_t SubmissionCount() override;

 private:
  class Reader;
  Reader Borrow();

  std::filesystem::path file_;
  sqlite3* writer_ = nullptr;
  std::mutex writerLock_;
  std::vector<sqlite3*> idleReaders_;
  std::mutex readersLock_;
};

}  // namespace leaderboard
