#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Database.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Services.hpp"

namespace dw {

/// What went wrong with the saved data since the game last asked; the game tells the player once.
struct SaveProblem {
  /// The save file could not be read, was kept aside and a new one was started.
  bool databaseReplaced = false;
  /// Where the unreadable file was kept.
  std::filesystem::path keptFile;
  /// The save file could not be used (a disk error, no permission): it is left as it was and nothing is saved
  /// until the game is restarted.
  bool notSaving = false;
  /// The disk refused a save during play; what was saved before is kept.
  bool saveFailed = false;
  /// Keys whose values could not be read; their defaults were used and the values are kept in quarantine.
  std::vector<std::string> unreadableKeys;
};

/// The player's progress: key → JSON value in the edition's save database ("the default save file"). Every
/// save is one transaction and is on disk when the call returns. A value that cannot be read gives the
/// caller's default; the value itself is kept in the quarantine table and reported once.
class SaveStore {
  // First, so it is provided before its members are built and until they are gone.
  ProvidedService<SaveStore> provided_{*this};

 public:
  /// Opens `file` (see Database); an empty path keeps everything in memory.
  explicit SaveStore(std::filesystem::path file);
  ~SaveStore();

  [[nodiscard]] bool Has(std::string_view key);
  /// The stored JSON text, unchecked.
  std::optional<std::string> LoadText(std::string_view key);
  /// The stored value; nullopt when missing or unreadable (unreadable values are quarantined and reported).
  std::optional<Json> LoadJson(std::string_view key);
  bool SaveJson(std::string_view key, const Json& value);
  bool Delete(std::string_view key);

  enum class LoadResult { Loaded, Missing, Unreadable };
  /// Reads the value under `key` into `value` through its Fields list (or as a plain value); `value` keeps
  /// what it held unless the whole value could be read.
  template <class T>
  LoadResult Load(std::string_view key, T& value);
  /// Writes `value` under `key` in one transaction; false (and logged) if the disk refused it.
  template <class T>
  bool Save(std::string_view key, const T& value);

  /// Problems since the last call, once; nullopt when there were none.
  std::optional<SaveProblem> TakeProblem();
  [[nodiscard]] Database& database() { return *db_; }
  [[nodiscard]] const std::filesystem::path& file() const { return db_->file(); }

  /// Reads every element of `list` (a JSON list stored under `key`) as a T: an element that cannot be read is kept
  /// aside on its own, as "key[i]", and logged as the `what` i of the list ("record"); every other one is returned, in
  /// order. Salvages what can be read of a stored list, so the next save loses only what was already unreadable.
  template <class T>
  std::vector<T> SalvageList(std::string_view key, const Json& list, std::string_view what);

  /// Keeps an unreadable value out of the way (quarantine table) and reports it; used by Load and by
  /// Preferences.
  /// `logIt` false leaves the log line to the caller (Preferences writes one line for all its bad rows).
  void Quarantine(std::string_view key, std::string_view value, const std::string& reason, bool logIt = true);
  /// Notes that the disk refused a write, for the player to be told once (the log has a line for each); used by
  /// the saves and by Preferences.
  void NoteSaveFailed();

 private:
  std::unique_ptr<Database> db_;
  Statement select_, upsert_, remove_, exists_, quarantine_;
  SaveProblem pending_;
  bool hasPending_ = false;
  bool saveFailedNoted_ = false;
  std::set<std::string> reported_;
};

template <class T>
SaveStore::LoadResult SaveStore::Load(std::string_view key, T& value) {
  std::optional<std::string> text = LoadText(key);
  if (!text) return LoadResult::Missing;
  std::string error;
  const std::optional<Json> json = ParseJson(*text, error);
  if (!json) {
    Quarantine(key, *text, "malformed JSON: " + error);
    return LoadResult::Unreadable;
  }
  FieldContext context("save value '" + std::string(key) + "'");
  // Members a newer or older version of the game wrote are not errors.
  context.reportUnknown = false;
  T read = value;
  bool shaped = false;
  try {
    shaped = ReadJson(*json, read, context);
  } catch (const Json::exception&) {
    // A value of a type a reader did not expect: the same as any other shape the game does not read.
  }
  if (!shaped) {
    Quarantine(key, *text, "its shape does not match what the game reads");
    return LoadResult::Unreadable;
  }
  value = std::move(read);
  return LoadResult::Loaded;
}

template <class T>
std::vector<T> SaveStore::SalvageList(std::string_view key, const Json& list, std::string_view what) {
  std::vector<T> items;
  if (!list.is_array()) return items;
  items.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string itemKey = std::string(key) + "[" + std::to_string(i) + "]";
    FieldContext context("save value '" + itemKey + "'");
    // Members a newer or older version of the game wrote are not errors.
    context.reportUnknown = false;
    T item;
    bool shaped = false;
    try {
      shaped = list[i].is_object() && ReadJson(list[i], item, context);
    } catch (const Json::exception&) {
    }
    if (shaped) {
      items.push_back(std::move(item));
      continue;
    }
    Quarantine(itemKey, list[i].dump(), "its shape does not match what the game reads");
    Log::Error("save store: ", what, " ", i, " of the saved '", key,
               "' could not be read and is kept aside; the others are kept");
  }
  return items;
}

template <class T>
bool SaveStore::Save(std::string_view key, const T& value) {
  FieldContext context("save value '" + std::string(key) + "'");
  return SaveJson(key, WriteJson(value, context));
}

}  // namespace dw
