/*
 * Keeps teams, best scores and the submission history in an SQLite file, with one connection for
 * writing and a pool of others for reading. Submit and ImportTeams hold writerLock_ and do their
 * work in one transaction, so each takes effect whole or not at all. The list calls borrow a
 * Reader, which hands its connection back when the call ends. Locals are declared in the order
 * connection, then statement, so that statements are finalized before the connection is passed on.
 * SQLite errors surface as std::runtime_error.
 */
#include "SqliteStore.hpp"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace leaderboard {
namespace {

// players holds one row per level and email with the best score, while submissions gains a row for
// each accepted submission. The indexes lead with the columns the player lists filter by and go on
// in their sort order. IF NOT EXISTS lets this run at every start.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS teams (
  id INTEGER PRIMARY KEY,
  sport TEXT NOT NULL,
  name TEXT NOT NULL UNIQUE
);
CREATE TABLE IF NOT EXISTS players (
  level TEXT NOT NULL,
  email TEXT NOT NULL,
  pseudo TEXT NOT NULL,
  birth_date TEXT NOT NULL,
  team_id INTEGER NOT NULL REFERENCES teams(id),
  score INTEGER NOT NULL,
  best_at INTEGER NOT NULL,
  PRIMARY KEY (level, email)
);
CREATE INDEX IF NOT EXISTS players_by_score ON players(level, score DESC, best_at);
CREATE INDEX IF NOT EXISTS players_by_team ON players(level, team_id, score DESC, best_at);
CREATE TABLE IF NOT EXISTS submissions (
  id INTEGER PRIMARY KEY,
  level TEXT NOT NULL,
  email TEXT NOT NULL,
  team_id INTEGER NOT NULL,
  score INTEGER NOT NULL,
  submitted_at INTEGER NOT NULL
);
)sql";

// sqlite3_errmsg describes the latest call on the connection, so this must run before any other
// call on db.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw std::runtime_error("sqlite: " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

void Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    // SQLite allocated the message, so it is copied first and then released with sqlite3_free.
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error(std::string("sqlite: ") + text);
  }
}

sqlite3* Open(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  // NOMUTEX leaves out the connection's own locking, so two threads must not use one connection at
  // once; the writer lock and the reader pool see to that.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    // A failed open can still yield a handle. It holds the error text and has to be closed, in
    // that order.
    std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw std::runtime_error("sqlite: cannot open " + file.string() + ": " + message);
  }
  // Another process (the admin command, a backup) may hold the lock for a moment.
  sqlite3_busy_timeout(db, 5000);
  // SQLite keeps this switch per connection, so it is set on each one opened here.
  Exec(db, "PRAGMA foreign_keys = ON");
  return db;
}

/// One prepared statement with its values bound by position; every value goes through a binding.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail(db, "prepare");
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;

  Statement& Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may go away before the step. Bind
    // positions count from 1, result columns from 0.
    Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(int index, int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value));
    return *this;
  }
  /// Steps once: true while a row is there.
  bool Step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
  }
  int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string Text(int column) const {
    // The text pointer is valid only until the next step, hence the copy. The length is asked for
    // after the text, so that it matches the UTF-8 form; NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) Fail(db_, "bind");
  }
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

/// Rolls back unless committed, so a failure in the middle leaves nothing behind.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at the start. Waiting for another process then happens here,
  // not halfway through when a read turns into a write.
  explicit Transaction(sqlite3* db) : db_(db) { Exec(db_, "BEGIN IMMEDIATE"); }
  ~Transaction() {
    // Calls sqlite3_exec directly and ignores the result, because Exec could throw out of a
    // destructor.
    if (!committed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void Commit() {
    // If COMMIT fails, Exec throws before the flag is set, and the destructor rolls back.
    Exec(db_, "COMMIT");
    committed_ = true;
  }

 private:
  sqlite3* db_;
  bool committed_ = false;
};

int64_t NowMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Expects the query's columns in the order pseudo, email, score.
std::vector<PlayerRow> ReadPlayers(Statement& statement) {
  std::vector<PlayerRow> rows;
  while (statement.Step()) rows.push_back({statement.Text(0), statement.Text(1), statement.Int(2)});
  return rows;
}

}  // namespace

/// A reader connection borrowed from the pool for one call.
class SqliteStore::Reader {
 public:
  Reader(SqliteStore& store, sqlite3* db) : store_(store), db_(db) {}
  ~Reader() {
    std::lock_guard lock(store_.readersLock_);
    store_.idleReaders_.push_back(db_);
  }
  // The destructor puts the connection back in the pool, so a copy would put it there twice and
  // two threads could share it.
  Reader(const Reader&) = delete;
  sqlite3* db() const { return db_; }

 private:
  SqliteStore& store_;
  sqlite3* db_;
};

void SqliteStore::WriterQueue::lock() {
  std::unique_lock lock(mutex_);
  // Tickets serve the waiting threads in order of arrival. With serving_ at 3, a thread that draws
  // ticket 5 waits for two unlocks.
  const uint64_t ticket = next_++;
  turn_.wait(lock, [&] { return serving_ == ticket; });
}

void SqliteStore::WriterQueue::unlock() {
  {
    std::lock_guard lock(mutex_);
    ++serving_;
  }
  // Wakes all waiters because only one holds the matching ticket; notify_one could wake another,
  // which would sleep again and leave the queue stuck.
  turn_.notify_all();
}

SqliteStore::SqliteStore(const std::filesystem::path& file, int readers) : file_(file) {
  writer_ = Open(file);
  try {
    // WAL lets the list reads run while a submission commits; FULL makes every commit reach the disk.
    Exec(writer_, "PRAGMA journal_mode = WAL");
    // The journal mode is stored in the database file, but synchronous belongs to one connection,
    // and the writer is the one that commits.
    Exec(writer_, "PRAGMA synchronous = FULL");
    Exec(writer_, kSchema);
    // The readers open last, when the file and its tables exist.
    for (int i = 0; i < readers; ++i) idleReaders_.push_back(Open(file));
  } catch (...) {
    // The destructor does not run for an object whose constructor threw, so the connections are
    // closed by hand.
    for (sqlite3* reader : idleReaders_) sqlite3_close(reader);
    sqlite3_close(writer_);
    throw;
  }
}

SqliteStore::~SqliteStore() {
  // Closes only idle connections, so no Reader may still be out when the store is destroyed.
  for (sqlite3* reader : idleReaders_) sqlite3_close(reader);
  sqlite3_close(writer_);
}

SqliteStore::Reader SqliteStore::Borrow() {
  {
    std::lock_guard lock(readersLock_);
    if (!idleReaders_.empty()) {
      sqlite3* db = idleReaders_.back();
      idleReaders_.pop_back();
      return Reader(*this, db);
    }
  }
  // More readers than the pool holds at this moment: the pool grows to the server's thread count.
  return Reader(*this, Open(file_));
}

std::optional<Standing> SqliteStore::Submit(const Submission& s) {
  // Declared before the transaction and so released after it: the commit or rollback is done
  // before the next writer starts.
  std::lock_guard lock(writerLock_);
  Transaction transaction(writer_);
  Statement findTeam(writer_, "SELECT id FROM teams WHERE name = ?1");
  // An unknown team ends the call with nothing written, and the open transaction is rolled back on
  // the way out.
  if (!findTeam.Bind(1, s.team).Step()) return std::nullopt;
  const int64_t teamId = findTeam.Int(0);
  const int64_t now = NowMicroseconds();

  // The old row's values are read on the right of each assignment: best_at moves only with a better score.
  Statement upsert(writer_, R"sql(
    INSERT INTO players (level, email, pseudo, birth_date, team_id, score, best_at)
    VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)
    ON CONFLICT (level, email) DO UPDATE SET
      pseudo = excluded.pseudo, birth_date = excluded.birth_date, team_id = excluded.team_id,
      best_at = CASE WHEN excluded.score > players.score THEN excluded.best_at ELSE players.best_at END,
      score = max(players.score, excluded.score)
    RETURNING score)sql");
  // With 500 stored, a submission of 400 still updates the pseudo, birth date and team, but keeps
  // 500 and its time. An equal score keeps the earlier time too.
  upsert.Bind(1, s.level).Bind(2, s.email).Bind(3, s.pseudo).Bind(4, s.birthDate).Bind(5, teamId);
  upsert.Bind(6, s.score).Bind(7, now);
  if (!upsert.Step()) Fail(writer_, "upsert returned no row");
  Standing standing;
  // This is the score kept in the row, which may be higher than the one just submitted.
  standing.bestScore = upsert.Int(0);
  standing.teamId = teamId;
  // Runs the statement to its end, since SQLite refuses a COMMIT while a writing statement is in
  // progress.
  while (upsert.Step()) {
  }

  Statement history(writer_,
                    "INSERT INTO submissions (level, email, team_id, score, submitted_at) VALUES (?1, ?2, ?3, ?4, ?5)");
  // The history records the submitted score, even when it does not beat the best one.
  history.Bind(1, s.level).Bind(2, s.email).Bind(3, teamId).Bind(4, s.score).Bind(5, now).Step();

  Statement playerRank(writer_, "SELECT count(*) + 1 FROM players WHERE level = ?1 AND score > ?2");
  // Equal scores share a rank: among 900, 700, 700 and 500, both 700s are second and 500 is
  // fourth.
  playerRank.Bind(1, s.level).Bind(2, standing.bestScore).Step();
  standing.playerRank = playerRank.Int(0);

  Statement teamRank(writer_, R"sql(
    WITH sums AS (SELECT team_id, sum(score) AS total FROM players WHERE level = ?1 GROUP BY team_id)
    SELECT count(*) + 1 FROM sums WHERE total > (SELECT total FROM sums WHERE team_id = ?2))sql");
  // The upsert above ran in this transaction, so the team has at least one row here and the inner
  // SELECT finds its total.
  teamRank.Bind(1, s.level).Bind(2, teamId).Step();
  standing.teamRank = teamRank.Int(0);

  transaction.Commit();
  return standing;
}

std::vector<Team> SqliteStore::Teams() {
  Reader reader = Borrow();
  Statement statement(reader.db(), "SELECT id, sport, name FROM teams ORDER BY sport, name");
  std::vector<Team> teams;
  while (statement.Step()) teams.push_back({statement.Int(0), statement.Text(1), statement.Text(2)});
  return teams;
}

std::vector<PlayerRow> SqliteStore::Players(const std::string& level, int limit) {
  Reader reader = Borrow();
  Statement statement(reader.db(),
                      "SELECT pseudo, email, score FROM players WHERE level = ?1 "
                      "ORDER BY score DESC, best_at, email LIMIT ?2");
  // Ties go to whoever reached the score first, then by email, so the order stays the same between
  // calls.
  statement.Bind(1, level).Bind(2, int64_t{limit});
  return ReadPlayers(statement);
}

std::vector<TeamRow> SqliteStore::TeamRanking(const std::string& level, int limit) {
  Reader reader = Borrow();
  Statement statement(reader.db(), R"sql(
    SELECT teams.id, teams.name, sum(players.score) AS total FROM players JOIN teams ON teams.id = players.team_id
    WHERE players.level = ?1 GROUP BY teams.id, teams.name ORDER BY total DESC, teams.name LIMIT ?2)sql");
  // The join starts from players, so a team without a player on this level does not appear.
  statement.Bind(1, level).Bind(2, int64_t{limit});
  std::vector<TeamRow> rows;
  while (statement.Step()) rows.push_back({statement.Int(0), statement.Text(1), statement.Int(2)});
  return rows;
}

std::vector<PlayerRow> SqliteStore::TeamPlayers(const std::string& level, int64_t teamId, int limit) {
  Reader reader = Borrow();
  Statement statement(reader.db(),
                      "SELECT pseudo, email, score FROM players WHERE level = ?1 AND team_id = ?2 "
                      "ORDER BY score DESC, best_at, email LIMIT ?3");
  statement.Bind(1, level).Bind(2, teamId).Bind(3, int64_t{limit});
  return ReadPlayers(statement);
}

ImportCounts SqliteStore::ImportTeams(const std::vector<TeamEntry>& teams) {
  std::lock_guard lock(writerLock_);
  Transaction transaction(writer_);
  ImportCounts counts;
  for (const TeamEntry& team : teams) {
    Statement find(writer_, "SELECT sport FROM teams WHERE name = ?1");
    if (find.Bind(1, team.name).Step()) {
      // A team whose sport is unchanged counts as neither added nor updated. A name listed twice
      // with different sports ends with the later one: for a new team that counts one added and
      // one updated.
      if (find.Text(0) == team.sport) continue;
      Statement update(writer_, "UPDATE teams SET sport = ?1 WHERE name = ?2");
      update.Bind(1, team.sport).Bind(2, team.name).Step();
      ++counts.updated;
    } else {
      Statement insert(writer_, "INSERT INTO teams (sport, name) VALUES (?1, ?2)");
      insert.Bind(1, team.sport).Bind(2, team.name).Step();
      ++counts.added;
    }
  }
  // Commits once after the loop, so a failure on any entry undoes the whole import.
  transaction.Commit();
  return counts;
}

int64_t SqliteStore::SubmissionCount() {
  Reader reader = Borrow();
  Statement statement(reader.db(), "SELECT count(*) FROM submissions");
  // count(*) yields a row even for an empty table, so the result of the step needs no test.
  statement.Step();
  return statement.Int(0);
}

}  // namespace leaderboard
