#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LeaderboardStore.hpp"

namespace leaderboard {

/// The store in a PostgreSQL database, so that several service instances behind a load balancer share one
/// leaderboard. Each call borrows a connection from a pool; a connection that broke is replaced.
class PostgresStore final : public LeaderboardStore {
 public:
  /// Connects with a libpq connection string and creates the tables when missing; throws std::runtime_error.
  explicit PostgresStore(std::string connection, int connections = 4);
  ~PostgresStore() override;

  std::optional<Standing> Submit(const Submission& submission) override;
  std::vector<Team> Teams() override;
  std::vector<PlayerRow> Players(const std::string& level, int limit) override;
  std::vector<TeamRow> TeamRanking(const std::string& level, int limit) override;
  std::vector<PlayerRow> TeamPlayers(const std::string& level, int64_t teamId, int limit) override;
  ImportCounts ImportTeams(const std::vector<TeamEntry>& teams) override;
  int64_t SubmissionCount() override;

 private:
  class Connection;
  class Lease;
  Lease Borrow();

  std::string connection_;
  std::vector<std::unique_ptr<Connection>> idle_;
  std::mutex lock_;
};

}  // namespace leaderboard
