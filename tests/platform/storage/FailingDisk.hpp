#pragma once
#include <sqlite3.h>

namespace dw::test {

/// A disk that fails on request, under SQLite's own file layer: while installed it is the default file system
/// of every database opened, and it passes every call to the real one except the operations that change the disk
/// (opening a file to create it, writing, truncating, syncing, mapping the shared-memory index), of which it
/// counts each and makes the chosen ones fail with the chosen error, as a full disk (SQLITE_FULL, ENOSPC) or a
/// failing one (SQLITE_IOERR, EIO) does.
class FailingDisk {
 public:
  enum class Mode {
    /// Only the failing operation fails (a disk that hiccups once).
    Once,
    /// The failing operation and every one after it fail (a disk that stays full).
    FromThenOn,
  };

  FailingDisk();
  ~FailingDisk();
  FailingDisk(const FailingDisk&) = delete;

  /// The `n`-th operation from now (1 = the next) fails with `error`; 0 fails none.
  void FailAt(int n, int error, Mode mode);
  /// Operations counted since the last FailAt.
  [[nodiscard]] int operations() const { return count_; }
  /// Whether an operation has failed since the last FailAt.
  [[nodiscard]] bool failed() const { return failed_; }

  /// Counts one operation; the error it must fail with, or SQLITE_OK.
  int Next();
  [[nodiscard]] sqlite3_vfs* real() const { return real_; }

 private:
  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  int count_ = 0;
  int failAt_ = 0;
  int error_ = SQLITE_OK;
  Mode mode_ = Mode::Once;
  bool failed_ = false;
};

}  // namespace dw::test
