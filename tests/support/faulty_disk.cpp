/*
 * Counts the disk operations of the process and makes chosen ones fail, or kills the process just
 * before one. Two routes feed the one count: SQLite's files, through a layer over its "unix" VFS
 * and a replaced open call, and the game's own file steps, through the hook that Install sets.
 * Both end in Decide, which numbers the step and answers from the shared Faults record. The
 * setters only change that record, so they can be called between operations, but Install has to
 * come before SQLite opens a database for the layer to be in place.
 */
#include "support/faulty_disk.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <cerrno>
#include <csignal>

#include "engine/core/file_faults.h"

namespace belay::test {
namespace {

// Operations are numbered from 1, as Decide adds one before it compares, so 0 in `first` or
// `killAt` matches none. Nothing sets `operations`, `steps` or `hasFailed` back; they cover the
// whole life of the process.
struct Faults {
  int operations = 0;
  std::string steps;
  int first = 0;
  bool lasts = false;
  std::optional<FileStep> only;
  bool databaseOnly = false;
  bool full = false;
  bool hasFailed = false;
  int killAt = 0;
  std::function<void()> lastWords;
};

// Built at first use, so no order of static initialisation matters.
Faults& State() {
  static Faults faults;
  return faults;
}

// Answers 0 to let the step through, or the errno value to fail it with. With `first` at 3 and
// `lasts` false, operations 1 and 2 pass, 3 fails and 4 passes; with `lasts` true, 4 and later
// ones fail too.
int Decide(FileStep step, bool fromDatabase) {
  Faults& faults = State();
  const int number = ++faults.operations;
  // The letter is picked by the enumerator's numeric value, so the string has to keep the order of
  // FileStep.
  faults.steps += "owsrlu"[static_cast<int>(step)];
  // As the power or the process may go at any step: before it is taken.
  if (number == faults.killAt) {
    // The count has already moved on, so file steps taken by the last words get higher numbers and
    // can't set off the kill again.
    if (faults.lastWords) faults.lastWords();
    raise(SIGKILL);
  }
  if (faults.first == 0 || number < faults.first || (number > faults.first && !faults.lasts)) return 0;
  // A step that the filters spare has still used up its number. If only syncs may fail, `first` is
  // 3 and operation 3 is a write, then nothing fails unless the fault lasts.
  if ((faults.only && step != *faults.only) || (faults.databaseOnly && !fromDatabase)) return 0;
  if (faults.full && step != FileStep::write && step != FileStep::sync) return 0;
  faults.hasFailed = true;
  // A full disk reports ENOSPC for a sync as well; otherwise only a write does, and other steps
  // get EIO.
  return step == FileStep::write || faults.full ? ENOSPC : EIO;
}

// SQLite's own open, so that a failure takes the path that a real one would.
int OpenForSqlite(const char* path, int flags, int mode) {
  // Opens that can only read are neither counted nor failed.
  if ((flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0) {
    if (const int fault = Decide(FileStep::open, true)) {
      errno = fault;
      return -1;
    }
  }
  return open(path, flags, static_cast<mode_t>(mode));
}

// Found by name, since the default VFS is the wrapping one once Install has run.
sqlite3_vfs* Inner() { return sqlite3_vfs_find("unix"); }

// A file of the wrapping layer: its own header, and the inner file right after it.
struct File {
  // Has to stay the first member: SQLite holds a pointer to it, and Of casts that pointer back to
  // the whole File.
  sqlite3_file base;
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Of(file)->Real(); }

// Turns the errno value into a result code that SQLite's file methods may return. It goes by the
// step alone, so a sync on a full disk reaches SQLite as SQLITE_IOERR.
int Fails(FileStep step) {
  return Decide(step, true) ? (step == FileStep::write ? SQLITE_FULL : SQLITE_IOERR) : SQLITE_OK;
}

// Writes, truncations and syncs ask for a fault before the inner file is touched, so a failed one
// leaves it as it was. The rest are passed straight on. Version 3 tells SQLite that the
// shared-memory and fetch methods are there, which the inner file must then have too.
const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); },
    .xRead = [](sqlite3_file* file, void* buffer, int amount,
                sqlite3_int64 offset) { return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
          if (const int fault = Fails(FileStep::write)) return fault;
          return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
          // A truncation is counted and failed as a write.
          if (const int fault = Fails(FileStep::write)) return fault;
          return Real(file)->pMethods->xTruncate(Real(file), size);
        },
    .xSync =
        [](sqlite3_file* file, int flags) {
          if (const int fault = Fails(FileStep::sync)) return fault;
          return Real(file)->pMethods->xSync(Real(file), flags);
        },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xLock(Real(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xUnlock(Real(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* out) { return Real(file)->pMethods->xCheckReservedLock(Real(file), out); },
    .xFileControl = [](sqlite3_file* file, int op,
                       void* arg) { return Real(file)->pMethods->xFileControl(Real(file), op, arg); },
    .xSectorSize = [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); },
    .xShmMap = [](sqlite3_file* file, int page, int size, int extend,
                  void volatile** out) { return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, out); },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return Real(file)->pMethods->xShmUnmap(Real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount,
                 void** out) { return Real(file)->pMethods->xFetch(Real(file), offset, amount, out); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* page) { return Real(file)->pMethods->xUnfetch(Real(file), offset, page); },
};

// Counts nothing itself: the inner xOpen calls OpenForSqlite, which does. SQLite calls xClose
// whenever pMethods is set, even after a failed open, so it is set here exactly when the inner
// file has set its own.
int OpenFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  file->pMethods = nullptr;
  const int result = Inner()->xOpen(Inner(), name, Of(file)->Real(), flags, outFlags);
  if (Of(file)->Real()->pMethods) file->pMethods = &kMethods;
  return result;
}

}  // namespace

void FaultyDisk::Install() {
  // Static because SQLite keeps the pointer after registration. Apart from its name, file size and
  // xOpen, the copy keeps what the inner VFS has.
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs wrapper = *Inner();
    wrapper.zName = "faulty";
    // SQLite allocates this many bytes for each file, which makes the room behind File that Real()
    // points into.
    wrapper.szOsFile = static_cast<int>(sizeof(File)) + Inner()->szOsFile;
    wrapper.xOpen = OpenFile;
    return wrapper;
  }();
  Inner()->xSetSystemCall(Inner(), "open", reinterpret_cast<sqlite3_syscall_ptr>(OpenForSqlite));
  sqlite3_vfs_register(&vfs, /*makeDflt=*/1);
  SetFileFaultHook([](FileStep step) { return Decide(step, false); });
}

// `first` is compared with the count since the process began, not since this call: after 40
// operations, 41 fails the next one. A kill that was set stays set.
void FaultyDisk::Fail(int first, bool lasts, std::optional<FileStep> only, bool databaseOnly) {
  State().first = first;
  State().lasts = lasts;
  State().only = only;
  State().databaseOnly = databaseOnly;
  State().full = false;
}

// Leaves the faults that were set as they are, unlike the form with last words.
void FaultyDisk::KillAt(int operation) { State().killAt = operation; }

void FaultyDisk::Fill(int first) {
  // Fail clears `full`, so the flag has to be set after it.
  Fail(first, true);
  State().full = true;
}

void FaultyDisk::KillAt(int first, std::function<void()> lastWords) {
  // Clears earlier faults, so that the operations before the kill go through.
  Heal();
  State().killAt = first;
  State().lastWords = std::move(lastWords);
}

const std::string& FaultyDisk::Steps() { return State().steps; }

int FaultyDisk::Operations() { return State().operations; }

bool FaultyDisk::HasFailed() { return State().hasFailed; }

}  // namespace belay::test
