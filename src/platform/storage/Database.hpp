#pragma once
#include <filesystem>
#include <string>

#include "Statement.hpp"

struct sqlite3;

namespace dw {

/// The save database: one SQLite file with the save, preferences and quarantine tables. It is opened with a
/// write-ahead journal and full synchronisation, so a save that returned survives the process being killed.
/// A file that SQLite reads as damaged or as no database (or as another program's) is moved aside under a dated
/// name and a fresh one is started. A file that cannot be used for any other reason (no permission, held by
/// another copy of the game, a full disk, an I/O error, a read-only mount) is left exactly where it is and the
/// game runs on a database in memory until it is restarted. Either way the game runs, and the report says what
/// happened.
class Database {
 public:
  /// What opening found; `problem` is empty when the file opened cleanly.
  struct OpenReport {
    std::string problem;
    /// Where the unreadable file was kept, when it was moved aside.
    std::filesystem::path keptFile;
    bool inMemory = false;
  };

  /// Opens (or creates, with its folders) `file`; an empty path gives a database in memory.
  explicit Database(std::filesystem::path file);
  ~Database();
  Database(const Database&) = delete;

  [[nodiscard]] sqlite3* handle() const { return db_; }
  [[nodiscard]] const std::filesystem::path& file() const { return file_; }
  [[nodiscard]] const OpenReport& report() const { return report_; }
  /// Runs SQL without parameters (schema, transactions); logs and returns false on error.
  bool Exec(const char* sql);
  Statement Prepare(const char* sql) const { return Statement(db_, sql); }
  [[nodiscard]] std::string lastError() const;

 private:
  enum class Outcome { Open, Unreadable, Unavailable };
  Outcome TryOpen(const std::string& path, std::string& reason);
  void Close();
  bool MoveAside(std::string& reason);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  OpenReport report_;
};

/// Creates `folder` and its parents if needed; the folders made are readable by their owner only.
bool EnsureFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace dw
