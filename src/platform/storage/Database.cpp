/*
 * Opens the SQLite file behind the saves and falls back to a database in memory when the file
 * cannot be used. The constructor makes the folder, then TryOpen checks the file and sets up its
 * tables. An Unreadable outcome leads to MoveAside and a second TryOpen on the same path, while an
 * Unavailable one goes straight to memory. All steps share the one connection in db_, which
 * TryOpen and MoveAside close before they start, and pass the cause of a failure along in
 * `reason`.
 */
#include "Database.hpp"

#include <sqlite3.h>

#include <ctime>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/engine/Log.hpp"

namespace dw {
namespace {
// How long SQLite retries a lock held by another connection before it reports busy, which TryOpen
// turns into Unavailable.
constexpr int kBusyTimeoutMs = 200;

const char* const kSchema = R"(
CREATE TABLE IF NOT EXISTS save (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS quarantine (id INTEGER PRIMARY KEY, key TEXT NOT NULL, value TEXT NOT NULL,
                                       reason TEXT NOT NULL, at TEXT NOT NULL);
)";
// Our tables, and a statement naming the columns the stores use: a file whose tables lack them is not ours.
const char* const kTables[] = {"save", "preferences", "quarantine"};
// Same order as kTables, since TryOpen uses one index for both. With LIMIT 0 no row is wanted:
// preparing the statement already fails when a column is missing.
const char* const kProbes[] = {"SELECT key, value FROM save LIMIT 0",
                               "SELECT key, kind, value FROM preferences LIMIT 0",
                               "SELECT id, key, value, reason, at FROM quarantine LIMIT 0"};

// Extended result codes keep the primary code in their low eight bits: 267 (SQLITE_CORRUPT_VTAB) &
// 0xff is 11, SQLITE_CORRUPT.
bool IsDamagedFile(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Local time as eight digits, a hyphen and six digits: 15 characters, without colons or spaces, so
// it fits the buffer and suits a file name.
std::string DatedSuffix() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}
}  // namespace

// A folder that already exists is accepted as it is and keeps its permissions.
bool EnsureFolder(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  std::vector<std::filesystem::path> made;
  // Collects the missing folders from the innermost outwards, before they are created, because
  // afterwards they could not be told from older ones. For /a/b/c where only /a exists, it records
  // /a/b/c and /a/b.
  for (std::filesystem::path p = folder; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
    made.push_back(p);
    // A root is its own parent, so without this the walk would not end there.
    if (p == p.parent_path()) break;
  }
  // create_directories also returns false when there was nothing to create, so only `ec` tells a
  // failure.
  if (!std::filesystem::create_directories(folder, ec) && ec) {
    error = "cannot create " + folder.string() + ": " + ec.message();
    return false;
  }
  // Replaces the whole mode, which drops group and other access. An error here is not reported:
  // the folder exists and can still be used.
  for (const auto& p : made) std::filesystem::permissions(p, std::filesystem::perms::owner_all, ec);
  return true;
}

Database::Database(std::filesystem::path file) : file_(std::move(file)) {
  std::string reason;
  // Memory was asked for, so `problem` stays empty and SaveStore raises no notice.
  if (file_.empty()) {
    TryOpen(":memory:", reason);
    report_.inMemory = true;
    return;
  }
  if (!EnsureFolder(file_.parent_path(), reason)) {
    report_.problem = reason;
  } else {
    const Outcome first = TryOpen(file_.string(), reason);
    if (first == Outcome::Open) return;
    if (first == Outcome::Unreadable) {
      // MoveAside and the second TryOpen may overwrite `reason`; the report needs the first
      // diagnosis.
      const std::string unreadable = reason;
      if (MoveAside(reason) && TryOpen(file_.string(), reason) == Outcome::Open) {
        report_.problem = unreadable;
        Log::Error("save store: ", file_.string(), " could not be read (", unreadable, "); it is kept as ",
                   report_.keptFile.string(), " and a new save file was started");
        return;
      }
    }
    // Holds the latest failure: the first open's, or that of the move or the second open if the
    // recovery failed.
    report_.problem = reason;
  }
  Close();
  TryOpen(":memory:", reason);
  report_.inMemory = true;
  Log::Error("save store: ", file_.string(), " cannot be used (", report_.problem,
             "); progress made in this session will not be kept");
}

Database::~Database() { Close(); }

void Database::Close() {
  // Unlike sqlite3_close, this accepts a connection with unfinalized statements and frees it once
  // the last of them is finalized.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::string Database::lastError() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

bool Database::Exec(const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (code != SQLITE_OK) {
    Log::Error("save store: ", message ? message : sqlite3_errstr(code));
    sqlite3_free(message);
    return false;
  }
  return true;
}

// Checks first and writes last: integrity, then table columns, then journal mode and schema. Every
// outcome but Open sets `reason`. A failure after the file was opened leaves db_ open until the
// next Close.
Database::Outcome Database::TryOpen(const std::string& path, std::string& reason) {
  Close();
  const int openCode = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (openCode != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and it must still be closed;
    // it is null only when memory ran out.
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(openCode);
    Close();
    return Outcome::Unavailable;
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Only a file SQLite itself reads as damaged or as no database is replaced. Anything else (busy, locked, no
  // permission, a full disk, an I/O error, a read-only mount) says nothing about the file, which may be a healthy
  // save on a disk that fails for now: it is left where it is.
  auto classify = [&](int code) {
    reason = sqlite3_errmsg(db_);
    return IsDamagedFile(code) ? Outcome::Unreadable : Outcome::Unavailable;
  };
  {
    Statement check(db_, "PRAGMA integrity_check");
    if (!check.valid()) return classify(check.lastCode());
    std::vector<std::string> rows;
    Statement::Step step;
    while ((step = check.Next()) == Statement::Step::Row) rows.push_back(check.Text(0));
    if (step == Statement::Step::Error) return classify(check.lastCode());
    // A sound database answers with the single row "ok", a damaged one with a row for each problem
    // found. The first is enough for the reason.
    if (rows.size() != 1 || rows[0] != "ok") {
      reason = "integrity check failed: " + (rows.empty() ? std::string("no answer") : rows[0]);
      return Outcome::Unreadable;
    }
  }
  // Tables that already exist must be ours before anything is written to the file.
  for (std::size_t i = 0; i < std::size(kTables); ++i) {
    Statement exists(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    exists.Bind(1, std::string_view(kTables[i]));
    const Statement::Step found = exists.Next();
    if (found == Statement::Step::Error) return classify(exists.lastCode());
    // A missing table is no fault: a new file has none of the three, and the schema below creates
    // them.
    if (found == Statement::Step::Done) continue;
    Statement probe(db_, kProbes[i]);
    if (!probe.valid()) {
      // A plain SQL error is a table without our columns; anything else is the disk speaking.
      const int code = sqlite3_errcode(db_);
      if (code != SQLITE_ERROR) return classify(code);
      reason = std::string("not a save file of this game (") + sqlite3_errmsg(db_) + ")";
      return Outcome::Unreadable;
    }
  }
  char* message = nullptr;
  // A database in memory keeps its own journal mode without an error, so ":memory:" passes here
  // too.
  const int pragmaCode =
      sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, &message);
  sqlite3_free(message);
  if (pragmaCode != SQLITE_OK) return classify(pragmaCode);
  const int schemaCode = sqlite3_exec(db_, kSchema, nullptr, nullptr, &message);
  sqlite3_free(message);
  if (schemaCode != SQLITE_OK) return classify(schemaCode);
  return Outcome::Open;
}

bool Database::MoveAside(std::string& reason) {
  Close();
  const std::string base = file_.string() + ".unreadable-" + DatedSuffix();
  std::filesystem::path kept = base;
  std::error_code ec;
  // Two moves within the same second would get the same name, so the later ones end in -2, -3 and
  // so on.
  for (int n = 2; std::filesystem::exists(kept, ec); ++n) kept = base + "-" + std::to_string(n);
  std::filesystem::rename(file_, kept, ec);
  if (ec) {
    reason = "cannot move it aside: " + ec.message();
    return false;
  }
  // The journal files belong with the database they journal.
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    // SQLite finds a journal by the database's name plus this suffix. Left behind, it would sit
    // beside the new file; renamed alike, it still matches the kept one. A failed rename here does
    // not undo the move.
    const std::filesystem::path from = file_.string() + side;
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, kept.string() + side, ec);
  }
  report_.keptFile = kept;
  return true;
}

}  // namespace dw
