#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "LeaderboardStore.hpp"

struct sqlite3;

namespace leaderboard {

/// The store in one SQLite file in WAL mode: one writer connection that submissions take in the order they
/// came (they queue here instead of spinning on the file lock, and none waits behind later ones), and a pool
/// of reader connections that run beside it.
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

  /// A lock taken first come, first served.
  class WriterQueue {
   public:
    void lock();
    void unlock();

   private:
    std::mutex mutex_;
    std::condition_variable turn_;
    uint64_t next_ = 0;
    uint64_t serving_ = 0;
  };

  std::filesystem::path file_;
  sqlite3* writer_ = nullptr;
  WriterQueue writerLock_;
  std::vector<sqlite3*> idleReaders_;
  std::mutex readersLock_;
};

}  // namespace leaderboard
