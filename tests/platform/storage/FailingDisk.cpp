/*
 * An SQLite VFS that hands its work to the default one and can make a chosen operation fail on the
 * way. Constructing a FailingDisk makes it the default, so databases opened afterwards without
 * naming a VFS go through it. Open puts this method table in front of each real file. Writes,
 * truncations, syncs, creating opens and growth of the shared-memory index ask Next() first, while
 * the rest is passed straight on. Open files point back to the disk, so it must outlive their
 * connections.
 */
#include "FailingDisk.hpp"

#include <cstring>

namespace dw::test {
namespace {

constexpr const char* kName = "failing-disk";

// Our file: the real one follows it in the same block SQLite allocates.
struct File {
  // Has to stay the first member: SQLite only knows a sqlite3_file pointer, and Of() casts that
  // same address back to File.
  sqlite3_file base;
  FailingDisk* disk;
  sqlite3_file* real;
};

File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
sqlite3_file* RealOf(sqlite3_file* file) { return Of(file)->real; }
FailingDisk* DiskOf(sqlite3_file* file) { return Of(file)->disk; }

// Only the real file has something to release. Our part lies in memory that SQLite owns.
int Close(sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); }
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  return RealOf(f)->pMethods->xRead(RealOf(f), out, amount, offset);
}
// Next() is asked before the real file is touched, so a failing write leaves no bytes behind. A
// plain SQLITE_IOERR becomes the code SQLite uses for writes, and another error such as
// SQLITE_FULL is returned as it is.
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  if (const int error = DiskOf(f)->Next()) return error == SQLITE_IOERR ? SQLITE_IOERR_WRITE : error;
  return RealOf(f)->pMethods->xWrite(RealOf(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (const int error = DiskOf(f)->Next()) return error == SQLITE_IOERR ? SQLITE_IOERR_TRUNCATE : error;
  return RealOf(f)->pMethods->xTruncate(RealOf(f), size);
}
// A failure here comes after the writes, which have already reached the real file. Only the sync
// is left undone.
int Sync(sqlite3_file* f, int flags) {
  if (const int error = DiskOf(f)->Next()) return error == SQLITE_IOERR ? SQLITE_IOERR_FSYNC : error;
  return RealOf(f)->pMethods->xSync(RealOf(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealOf(f)->pMethods->xFileSize(RealOf(f), size); }
int Lock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xLock(RealOf(f), level); }
int Unlock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg); }
int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); }
// With extend at 0 the call only asks for a region that may already exist, so it is not counted
// and cannot be made to fail.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  // Growing the shared-memory index writes to the -shm file: a full disk refuses it.
  if (extend)
    if (const int error = DiskOf(f)->Next()) return error == SQLITE_IOERR ? SQLITE_IOERR_SHMSIZE : error;
  return RealOf(f)->pMethods->xShmMap(RealOf(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return RealOf(f)->pMethods->xShmUnmap(RealOf(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return RealOf(f)->pMethods->xFetch(RealOf(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return RealOf(f)->pMethods->xUnfetch(RealOf(f), offset, page);
}

// Filled by position, so the order must be that of sqlite3_io_methods. Version 3 tells SQLite that
// the shared-memory and the fetch entries are there. They forward without checking, so the real
// file's methods must have them too.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

// pAppData is set to the FailingDisk in its constructor. These two overloads do for the VFS what
// the ones above do for a file.
FailingDisk* DiskOf(sqlite3_vfs* vfs) { return static_cast<FailingDisk*>(vfs->pAppData); }
sqlite3_vfs* RealOf(sqlite3_vfs* vfs) { return DiskOf(vfs)->real(); }

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  File* ours = Of(file);
  // SQLite calls xClose after a failed open only if pMethods is set. Null keeps it from closing a
  // real file that was never opened.
  ours->base.pMethods = nullptr;
  ours->disk = DiskOf(vfs);
  // The address just behind our struct, where szOsFile has reserved room for the real file.
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  // Only opens that may create a file are counted. A plain SQLITE_IOERR is turned into
  // SQLITE_CANTOPEN, and the real open is not tried.
  if (flags & SQLITE_OPEN_CREATE)
    if (const int error = DiskOf(vfs)->Next()) return error == SQLITE_IOERR ? SQLITE_CANTOPEN : error;
  const int code = RealOf(vfs)->xOpen(RealOf(vfs), name, ours->real, flags, outFlags);
  // Our methods go in only when the real file has its own, since each of them calls through those.
  if (code == SQLITE_OK && ours->real->pMethods) ours->base.pMethods = &kMethods;
  return code;
}
// Deleting is not counted, so it never uses up a number given to FailAt.
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) { return RealOf(vfs)->xDelete(RealOf(vfs), name, syncDir); }
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  return RealOf(vfs)->xAccess(RealOf(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return RealOf(vfs)->xFullPathname(RealOf(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) { return RealOf(vfs)->xDlOpen(RealOf(vfs), name); }
void DlError(sqlite3_vfs* vfs, int size, char* out) { RealOf(vfs)->xDlError(RealOf(vfs), size, out); }
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
  return RealOf(vfs)->xDlSym(RealOf(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) { RealOf(vfs)->xDlClose(RealOf(vfs), handle); }
int Randomness(sqlite3_vfs* vfs, int size, char* out) { return RealOf(vfs)->xRandomness(RealOf(vfs), size, out); }
int Sleep(sqlite3_vfs* vfs, int micros) { return RealOf(vfs)->xSleep(RealOf(vfs), micros); }
int CurrentTime(sqlite3_vfs* vfs, double* out) { return RealOf(vfs)->xCurrentTime(RealOf(vfs), out); }
int GetLastError(sqlite3_vfs* vfs, int size, char* out) { return RealOf(vfs)->xGetLastError(RealOf(vfs), size, out); }
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) { return RealOf(vfs)->xCurrentTimeInt64(RealOf(vfs), out); }

}  // namespace

// The default VFS is looked up before ours is registered as the default, or the lookup would
// return this object.
FailingDisk::FailingDisk() : real_(sqlite3_vfs_find(nullptr)) {
  // Version 2 is what makes SQLite use xCurrentTimeInt64. The members added in version 3 are not
  // filled in.
  vfs_.iVersion = 2;
  // SQLite allocates this many bytes per file, ours first and the real one behind it. With 24
  // bytes for File and, say, 120 for the real file it is 144, and the real file starts at byte 24.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
  vfs_.mxPathname = real_->mxPathname;
  vfs_.zName = kName;
  vfs_.pAppData = this;
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  vfs_.xAccess = Access;
  vfs_.xFullPathname = FullPathname;
  vfs_.xDlOpen = DlOpen;
  vfs_.xDlError = DlError;
  vfs_.xDlSym = DlSym;
  vfs_.xDlClose = DlClose;
  vfs_.xRandomness = Randomness;
  vfs_.xSleep = Sleep;
  vfs_.xCurrentTime = CurrentTime;
  vfs_.xGetLastError = GetLastError;
  vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes it the default. SQLite keeps the pointer, so vfs_ must stay at this address until
  // it is unregistered.
  sqlite3_vfs_register(&vfs_, 1);
}

FailingDisk::~FailingDisk() {
  sqlite3_vfs_unregister(&vfs_);
  // Registering the real VFS again makes it the default once more. Without this, SQLite would
  // choose the next default itself.
  sqlite3_vfs_register(real_, 1);
}

// Counting starts afresh with each call, and n is 1 for the next counted operation. FailAt(3,
// SQLITE_FULL, Mode::Once) lets two pass, fails the third and lets the fourth pass, while the
// other mode fails the third and all after it. With n at 0 nothing fails.
void FailingDisk::FailAt(int n, int error, Mode mode) {
  count_ = 0;
  failAt_ = n;
  error_ = error;
  mode_ = mode;
  failed_ = false;
}

// Counts first and compares afterwards, so the first operation has number 1. SQLITE_OK is 0, which
// lets callers test the result directly in an if.
int FailingDisk::Next() {
  ++count_;
  const bool fails = failAt_ > 0 && (mode_ == Mode::Once ? count_ == failAt_ : count_ >= failAt_);
  if (!fails) return SQLITE_OK;
  // Stays set until the next FailAt, even when later operations succeed, so it records whether the
  // chosen one was ever reached.
  failed_ = true;
  return error_;
}

}  // namespace dw::test
