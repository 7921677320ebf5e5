/*
 * Reads and writes the save table through statements prepared once in the constructor and reused
 * by binding new values. Values that cannot be parsed go to the quarantine table. Troubles, from
 * opening the database to a failed save, gather in pending_ until TakeProblem hands them over as
 * one notice; Preferences reports through the same route.
 */
#include "SaveStore.hpp"

#include <sqlite3.h>

#include <ctime>

#include "platform/engine/Log.hpp"

namespace dw {
namespace {
std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
  return buffer;
}
}  // namespace

SaveStore::SaveStore(std::filesystem::path file) : db_(std::make_unique<Database>(std::move(file))) {
  select_ = db_->Prepare("SELECT value FROM save WHERE key = ?1");
  upsert_ = db_->Prepare(
      "INSERT INTO save (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  remove_ = db_->Prepare("DELETE FROM save WHERE key = ?1");
  exists_ = db_->Prepare("SELECT 1 FROM save WHERE key = ?1");
  // Inserts nothing when this key and value are already kept, so a bad value met at every start
  // takes one row, whatever its reason or time.
  quarantine_ = db_->Prepare(
      "INSERT INTO quarantine (key, value, reason, at) SELECT ?1, ?2, ?3, ?4 "
      "WHERE NOT EXISTS (SELECT 1 FROM quarantine WHERE key = ?1 AND value = ?2)");
  const Database::OpenReport& report = db_->report();
  // Both flags can be set together: the old file was moved aside, but no new one could be opened
  // in its place.
  if (!report.problem.empty()) {
    pending_.databaseReplaced = !report.keptFile.empty();
    pending_.keptFile = report.keptFile;
    pending_.notSaving = report.inMemory;
    hasPending_ = true;
  }
}

SaveStore::~SaveStore() = default;

// A read error counts as not found.
bool SaveStore::Has(std::string_view key) {
  exists_.Bind(1, key);
  const bool found = exists_.Next() == Statement::Step::Row;
  exists_.Reset();
  return found;
}

// nullopt means either no such key or a failed read; only the latter is logged.
std::optional<std::string> SaveStore::LoadText(std::string_view key) {
  select_.Bind(1, key);
  std::optional<std::string> value;
  const Statement::Step step = select_.Next();
  if (step == Statement::Step::Row)
    value = select_.Text(0);
  else if (step == Statement::Step::Error)
    Log::Error("save store: cannot read '", key, "': ", db_->lastError());
  // The text was copied before this, as SQLite's column memory does not outlast a reset. A SELECT
  // left on its row would keep a read transaction open.
  select_.Reset();
  return value;
}

std::optional<Json> SaveStore::LoadJson(std::string_view key) {
  std::optional<std::string> text = LoadText(key);
  if (!text) return std::nullopt;
  std::string error;
  std::optional<Json> json = ParseJson(*text, error);
  // The row in the save table stays until the key is saved or deleted, so a later load comes
  // through here again.
  if (!json) Quarantine(key, *text, "malformed JSON: " + error);
  return json;
}

bool SaveStore::SaveJson(std::string_view key, const Json& value) {
  const std::string text = value.dump();
  upsert_.Bind(1, key).Bind(2, text);
  const bool ok = upsert_.Run();
  if (!ok) {
    Log::Error("save store: cannot save '", key, "': ", db_->lastError());
    NoteSaveFailed();
  }
  return ok;
}

bool SaveStore::Delete(std::string_view key) {
  remove_.Bind(1, key);
  const bool ok = remove_.Run();
  // Logged only: unlike SaveJson, this raises no notice for the player.
  if (!ok) Log::Error("save store: cannot delete '", key, "': ", db_->lastError());
  return ok;
}

void SaveStore::Quarantine(std::string_view key, std::string_view value, const std::string& reason, bool logIt) {
  quarantine_.Bind(1, key).Bind(2, value).Bind(3, reason).Bind(4, Now());
  // Runs before the check for repeats, so a second, different bad value of the same key is kept as
  // well.
  const bool kept = quarantine_.Run();
  const std::string name(key);
  // One notice and one log line per key for the life of the store.
  if (!reported_.insert(name).second) return;
  pending_.unreadableKeys.push_back(name);
  hasPending_ = true;
  // The caller logs for itself, but the key is already in the notice.
  if (!logIt) return;
  if (kept)
    Log::Error("save store: the value of '", name, "' cannot be read (", reason,
               "); its default is used and the value is kept in the quarantine table of ", file().string());
  else
    Log::Error("save store: the value of '", name, "' cannot be read (", reason, "); its default is used");
}

void SaveStore::NoteSaveFailed() {
  // TakeProblem does not clear this flag, so a disk that keeps failing raises one notice, not one
  // per save.
  if (saveFailedNoted_) return;
  saveFailedNoted_ = true;
  pending_.saveFailed = true;
  hasPending_ = true;
}

std::optional<SaveProblem> SaveStore::TakeProblem() {
  if (!hasPending_) return std::nullopt;
  hasPending_ = false;
  SaveProblem problem = std::move(pending_);
  // A move only copies plain flags such as saveFailed; without a fresh object they would show up
  // again in the next notice.
  pending_ = SaveProblem();
  return problem;
}

}  // namespace dw
