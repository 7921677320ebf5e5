/*
 * Keeps teams, best scores and the submission history in PostgreSQL. Each store method borrows a
 * connection, runs one transaction on it and gives it back when its Lease ends. lock_ guards the
 * idle_ list and is not held during queries, so calls run side by side on separate connections. In
 * each method the Lease is declared before the transaction, so the transaction is finished before
 * another thread can take the connection.
 */
#include "PostgresStore.hpp"

#include <chrono>
#include <pqxx/pqxx>

namespace leaderboard {
namespace {

// Run at every start, hence IF NOT EXISTS. Other code relies on two of its keys: the unique team
// name, by which submissions and imports find a team, and (level, email), the conflict target of
// the upsert in Submit. The two player indexes begin with the columns the rankings filter and sort
// by.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS teams (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  sport TEXT NOT NULL,
  name TEXT NOT NULL UNIQUE
);
CREATE TABLE IF NOT EXISTS players (
  level TEXT NOT NULL,
  email TEXT NOT NULL,
  pseudo TEXT NOT NULL,
  birth_date TEXT NOT NULL,
  team_id BIGINT NOT NULL REFERENCES teams(id),
  score BIGINT NOT NULL,
  best_at BIGINT NOT NULL,
  PRIMARY KEY (level, email)
);
CREATE INDEX IF NOT EXISTS players_by_score ON players(level, score DESC, best_at);
CREATE INDEX IF NOT EXISTS players_by_team ON players(level, team_id, score DESC, best_at);
CREATE TABLE IF NOT EXISTS submissions (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  level TEXT NOT NULL,
  email TEXT NOT NULL,
  team_id BIGINT NOT NULL,
  score BIGINT NOT NULL,
  submitted_at BIGINT NOT NULL
);
)sql";

// Instances started together must not create the tables twice.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7301)";

// The unit of best_at and submitted_at. best_at decides the order of equal scores, so it is finer
// than a second.
int64_t NowMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Columns are read by position: a query passed here must select pseudo, email and score in that
// order.
std::vector<PlayerRow> ReadPlayers(const pqxx::result& result) {
  std::vector<PlayerRow> rows;
  rows.reserve(result.size());
  for (const auto& row : result)
    rows.push_back({row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<int64_t>()});
  return rows;
}

}  // namespace

/// One libpq connection of the pool.
class PostgresStore::Connection {
 public:
  explicit Connection(const std::string& options) : connection(options) {}
  pqxx::connection connection;
};

/// A pooled connection for one call; goes back to the pool unless it broke.
class PostgresStore::Lease {
 public:
  Lease(PostgresStore& store, std::unique_ptr<Connection> connection)
      : store_(store), connection_(std::move(connection)) {}
  ~Lease() {
    // A connection that has closed is not returned; it is destroyed with the Lease.
    if (!connection_ || !connection_->connection.is_open()) return;
    std::lock_guard lock(store_.lock_);
    store_.idle_.push_back(std::move(connection_));
  }
  // Borrow can still return a Lease by value: it is built directly in the caller's variable,
  // without a copy or a move.
  Lease(const Lease&) = delete;
  pqxx::connection& operator*() const { return connection_->connection; }

 private:
  PostgresStore& store_;
  std::unique_ptr<Connection> connection_;
};

// `connections` is the number opened at the start, not a ceiling: Borrow opens more when none is
// idle, and those join the pool afterwards.
PostgresStore::PostgresStore(std::string connection, int connections) : connection_(std::move(connection)) {
  try {
    auto first = std::make_unique<Connection>(connection_);
    pqxx::work work(first->connection);
    work.exec(kSchemaLock);
    work.exec(kSchema);
    // The advisory lock belongs to the transaction, so this commit releases it and another
    // instance waiting for it can go on, finding the tables already made.
    work.commit();
    // Only the pointer moves; the connection object stays where it is, so `work` still refers to a
    // live one until the block ends.
    idle_.push_back(std::move(first));
    for (int i = 1; i < connections; ++i) idle_.push_back(std::make_unique<Connection>(connection_));
  } catch (const std::exception& e) {
    // libpq's messages name the server and the failure, never the password.
    throw std::runtime_error(std::string("postgresql: ") + e.what());
  }
}

PostgresStore::~PostgresStore() = default;

PostgresStore::Lease PostgresStore::Borrow() {
  {
    std::lock_guard lock(lock_);
    // Takes the connection returned last and discards closed ones until an open one turns up.
    while (!idle_.empty()) {
      std::unique_ptr<Connection> connection = std::move(idle_.back());
      idle_.pop_back();
      if (connection->connection.is_open()) return Lease(*this, std::move(connection));
    }
  }
  // Outside the locked block, so a slow connection attempt does not hold up threads that borrow or
  // return others.
  return Lease(*this, std::make_unique<Connection>(connection_));
}

std::optional<Standing> PostgresStore::Submit(const Submission& s) {
  Lease connection = Borrow();
  pqxx::work work(*connection);
  pqxx::result team = work.exec_params("SELECT id FROM teams WHERE name = $1", s.team);
  // Leaving without a commit rolls the transaction back; nothing has been written yet.
  if (team.empty()) return std::nullopt;
  Standing standing;
  standing.teamId = team[0][0].as<int64_t>();
  const int64_t now = NowMicroseconds();
  // The right-hand sides read the old row: best_at moves only with a better score.
  pqxx::result best = work.exec_params(R"sql(
    INSERT INTO players (level, email, pseudo, birth_date, team_id, score, best_at)
    VALUES ($1, $2, $3, $4, $5, $6, $7)
    ON CONFLICT (level, email) DO UPDATE SET
      pseudo = excluded.pseudo, birth_date = excluded.birth_date, team_id = excluded.team_id,
      best_at = CASE WHEN excluded.score > players.score THEN excluded.best_at ELSE players.best_at END,
      score = GREATEST(players.score, excluded.score)
    RETURNING score)sql",
                                       s.level, s.email, s.pseudo, s.birthDate, standing.teamId, s.score, now);
  // The score after the upsert, not the one sent: with 900 stored and 700 sent this is 900 and
  // best_at stays, while pseudo, birth date and team still take the new values. The history row
  // below records the 700.
  standing.bestScore = best[0][0].as<int64_t>();
  work.exec_params("INSERT INTO submissions (level, email, team_id, score, submitted_at) VALUES ($1, $2, $3, $4, $5)",
                   s.level, s.email, standing.teamId, s.score, now);
  // Counting strictly better scores makes equal ones share a rank: 900, 900 and 700 rank 1, 1 and
  // 3.
  standing.playerRank = work.exec_params("SELECT count(*) + 1 FROM players WHERE level = $1 AND score > $2", s.level,
                                         standing.bestScore)[0][0]
                            .as<int64_t>();
  // The player's row was just written with this team, so the team is sure to have a total to
  // compare with. A player who changed team counts, best score included, for the new one.
  standing.teamRank = work.exec_params(R"sql(
    WITH sums AS (SELECT team_id, sum(score) AS total FROM players WHERE level = $1 GROUP BY team_id)
    SELECT count(*) + 1 FROM sums WHERE total > (SELECT total FROM sums WHERE team_id = $2))sql",
                                       s.level, standing.teamId)[0][0]
                          .as<int64_t>();
  // Last, so that a failure in any step above, the ranks included, leaves neither the score nor
  // the history row behind.
  work.commit();
  return standing;
}

std::vector<Team> PostgresStore::Teams() {
  Lease connection = Borrow();
  pqxx::read_transaction read(*connection);
  std::vector<Team> teams;
  for (const auto& row : read.exec("SELECT id, sport, name FROM teams ORDER BY sport, name"))
    teams.push_back({row[0].as<int64_t>(), row[1].as<std::string>(), row[2].as<std::string>()});
  return teams;
}

std::vector<PlayerRow> PostgresStore::Players(const std::string& level, int limit) {
  Lease connection = Borrow();
  pqxx::read_transaction read(*connection);
  // Of equal scores the one reached first leads; the e-mail, unique within a level, settles what
  // is left, so the order is the same on every call.
  return ReadPlayers(read.exec_params(
      "SELECT pseudo, email, score FROM players WHERE level = $1 ORDER BY score DESC, best_at, email LIMIT $2", level,
      limit));
}

std::vector<TeamRow> PostgresStore::TeamRanking(const std::string& level, int limit) {
  Lease connection = Borrow();
  pqxx::read_transaction read(*connection);
  std::vector<TeamRow> rows;
  // The inner join leaves out teams with no player on this level. Equal totals are ordered by team
  // name.
  for (const auto& row : read.exec_params(R"sql(
    SELECT teams.id, teams.name, sum(players.score) AS total FROM players JOIN teams ON teams.id = players.team_id
    WHERE players.level = $1 GROUP BY teams.id, teams.name ORDER BY total DESC, teams.name LIMIT $2)sql",
                                          level, limit))
    rows.push_back({row[0].as<int64_t>(), row[1].as<std::string>(), row[2].as<int64_t>()});
  return rows;
}

std::vector<PlayerRow> PostgresStore::TeamPlayers(const std::string& level, int64_t teamId, int limit) {
  Lease connection = Borrow();
  pqxx::read_transaction read(*connection);
  return ReadPlayers(
      read.exec_params("SELECT pseudo, email, score FROM players WHERE level = $1 AND team_id = $2 "
                       "ORDER BY score DESC, best_at, email LIMIT $3",
                       level, teamId, limit));
}

// Teams are matched by name alone. Each lookup sees the earlier writes of the same transaction, so
// a name listed twice with different sports is added, then updated, and counts once in each field.
// A known name with the same sport counts in neither.
ImportCounts PostgresStore::ImportTeams(const std::vector<TeamEntry>& teams) {
  Lease connection = Borrow();
  pqxx::work work(*connection);
  ImportCounts counts;
  for (const TeamEntry& team : teams) {
    pqxx::result found = work.exec_params("SELECT sport FROM teams WHERE name = $1", team.name);
    if (found.empty()) {
      work.exec_params("INSERT INTO teams (sport, name) VALUES ($1, $2)", team.sport, team.name);
      ++counts.added;
    } else if (found[0][0].as<std::string>() != team.sport) {
      work.exec_params("UPDATE teams SET sport = $1 WHERE name = $2", team.sport, team.name);
      ++counts.updated;
    }
  }
  // One commit for the whole list: if an entry fails, none of the changes is kept.
  work.commit();
  return counts;
}

int64_t PostgresStore::SubmissionCount() {
  Lease connection = Borrow();
  pqxx::read_transaction read(*connection);
  // Counts history rows of all levels, including submissions that did not improve a best score.
  return read.exec("SELECT count(*) FROM submissions")[0][0].as<int64_t>();
}

}  // namespace leaderboard
