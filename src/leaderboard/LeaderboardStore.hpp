#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace leaderboard {

/// A team players can choose: loaded by the admin command, never created by a submission.
struct Team {
  int64_t id = 0;
  std::string sport;
  std::string name;
};

/// A team as read from an admin file, before it has an identifier.
struct TeamEntry {
  std::string sport;
  std::string name;
};

/// One score sent by a registered player, already checked against the service's limits.
struct Submission {
  std::string pseudo;
  std::string email;
  std::string birthDate;
  std::string team;
  std::string level;
  int64_t score = 0;
};

/// Where a player stands once a submission is stored (ranks start at 1; equal scores share a rank).
struct Standing {
  int64_t playerRank = 0;
  int64_t bestScore = 0;
  int64_t teamId = 0;
  int64_t teamRank = 0;
};

/// A row of the player ranking or of one team's players.
struct PlayerRow {
  std::string pseudo;
  std::string email;
  int64_t score = 0;
};

/// A row of the team ranking: the sum of its players' best scores on the level.
struct TeamRow {
  int64_t id = 0;
  std::string name;
  int64_t score = 0;
};

/// What an import changed.
struct ImportCounts {
  int added = 0;
  int updated = 0;
};

/// The service's storage. A player is one row per level and e-mail that keeps the best score and the
/// registration data of the latest submission; every accepted submission is also kept in a history.
/// A team's score on a level is the sum of its players' best scores there. Rankings are best first; equal
/// scores go to whoever reached them first. Failures of the database throw std::runtime_error.
/// Every method may be called from several threads at once.
class LeaderboardStore {
 public:
  virtual ~LeaderboardStore() = default;

  /// Stores one submission in one durable transaction; nothing (and nothing stored) when the team is unknown.
  virtual std::optional<Standing> Submit(const Submission& submission) = 0;
  /// Every team, by sport then name.
  virtual std::vector<Team> Teams() = 0;
  virtual std::vector<PlayerRow> Players(const std::string& level, int limit) = 0;
  virtual std::vector<TeamRow> TeamRanking(const std::string& level, int limit) = 0;
  virtual std::vector<PlayerRow> TeamPlayers(const std::string& level, int64_t teamId, int limit) = 0;
  /// Adds the new teams and moves known names to the given sport, in one transaction; never removes a team.
  virtual ImportCounts ImportTeams(const std::vector<TeamEntry>& teams) = 0;
  /// Accepted submissions kept in the history (for audits and the load benchmark).
  virtual int64_t SubmissionCount() = 0;
};

}  // namespace leaderboard
