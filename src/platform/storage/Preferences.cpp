/*
 * Keeps the preferences in a map that is filled once from the table, so reads never touch the
 * disk. Setters and Delete change the map and note the key in changed_; DeleteAll sets clearAll_
 * instead. Save turns those two into SQL within one transaction and clears them only after the
 * commit. The database, the quarantine and the notice of a failed save belong to the SaveStore.
 */
#include "Preferences.hpp"

#include <sqlite3.h>

#include "platform/engine/Log.hpp"

namespace dw {
namespace {
// The kind column: what the value column holds.
enum Kind : int64_t { kInt = 1, kFloat = 2, kString = 3 };
}  // namespace

Preferences::Preferences(SaveStore& store) : store_(store) {
  struct BadRow {
    std::string key, value;
  };
  // Bad rows are collected first and written to the quarantine only after the SELECT's block has
  // ended.
  std::vector<BadRow> bad;
  {
    Statement all = store_.database().Prepare("SELECT key, kind, value FROM preferences");
    while (all.Next() == Statement::Step::Row) {
      std::string key = all.Text(0);
      const int64_t kind = all.Integer(1);
      const int type = all.Type(2);
      // The kind and the type actually stored must agree: kind 3 holding an integer is a bad row.
      // Only a float also accepts an integer, which converts.
      if (kind == kInt && type == SQLITE_INTEGER)
        values_[key] = static_cast<int>(all.Integer(2));
      else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
        values_[key] = static_cast<float>(all.Real(2));
      else if (kind == kString && type == SQLITE_TEXT)
        values_[key] = all.Text(2);
      else
        bad.push_back({std::move(key), all.Text(2)});
    }
  }
  if (bad.empty()) return;
  // However many rows are bad, they are kept in one transaction (one synced write) and named in one line.
  Database& db = store_.database();
  // If no transaction could be started, each row is still quarantined by a statement of its own,
  // and there is nothing to commit.
  const bool inTransaction = db.Exec("BEGIN IMMEDIATE");
  // The rows also stay in the preferences table, so the next start may find them again; the
  // quarantine insert skips a key and value it already has.
  for (const BadRow& row : bad)
    store_.Quarantine("preference " + row.key, row.value, "unknown kind of preference", false);
  if (inTransaction && !db.Exec("COMMIT")) db.Exec("ROLLBACK");
  Log::Error("preferences: ", bad.size(), bad.size() == 1 ? " row" : " rows", " cannot be read (the first is '",
             ShortForLog(bad.front().key), "'); their defaults are used and the rows are kept in the quarantine table");
}

// The result is dropped, but a failure has by then been logged and noted in the store.
Preferences::~Preferences() { Save(); }

bool Preferences::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : defaultValue;
}

// Kinds are not converted: after SetInt("x", 3), GetFloat("x", 1.5f) gives 1.5.
float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                : std::string(defaultValue);
}

// Only the key is noted, so several changes before a Save cost one write, with the last value and
// kind.
void Preferences::Set(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_.emplace(key);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// The key is noted even when the map lacks it, so Save also removes a row that was too bad to
// load.
void Preferences::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  changed_.emplace(key);
}

// Earlier changes no longer matter once the table is emptied; keys set after this are noted anew.
void Preferences::DeleteAll() {
  values_.clear();
  changed_.clear();
  clearAll_ = true;
}

bool Preferences::Save() {
  if (changed_.empty() && !clearAll_) return true;
  Database& db = store_.database();
  // IMMEDIATE takes the write lock now, so another writer is met here and not halfway through the
  // changes.
  if (!db.Exec("BEGIN IMMEDIATE")) {
    store_.NoteSaveFailed();
    return false;
  }
  bool ok = true;
  // Must come before the loop, or it would delete the values just written.
  if (clearAll_) ok = db.Prepare("DELETE FROM preferences").Run();
  Statement upsert = db.Prepare(
      "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  Statement erase = db.Prepare("DELETE FROM preferences WHERE key = ?1");
  for (const std::string& key : changed_) {
    if (!ok) break;
    auto it = values_.find(key);
    // A noted key without a value was deleted.
    if (it == values_.end()) {
      ok = erase.Bind(1, key).Run();
      continue;
    }
    upsert.Bind(1, key);
    if (const int* i = std::get_if<int>(&it->second))
      upsert.Bind(2, int64_t{kInt}).Bind(3, int64_t{*i});
    else if (const float* f = std::get_if<float>(&it->second))
      upsert.Bind(2, int64_t{kFloat}).Bind(3, double{*f});
    else
      upsert.Bind(2, int64_t{kString}).Bind(3, std::get<std::string>(it->second));
    ok = upsert.Run();
  }
  if (!ok) {
    // Logged before the rollback, which would replace the connection's last error.
    Log::Error("preferences: cannot save: ", db.lastError());
    db.Exec("ROLLBACK");
    store_.NoteSaveFailed();
    return false;
  }
  if (!db.Exec("COMMIT")) {
    // A commit refused as busy leaves the transaction open, and the next BEGIN would then fail.
    db.Exec("ROLLBACK");
    store_.NoteSaveFailed();
    return false;
  }
  // Reached only after the commit. On the failing paths both stay set, so the next Save tries the
  // same changes again.
  changed_.clear();
  clearAll_ = false;
  return true;
}

}  // namespace dw
