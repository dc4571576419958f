#include "support/faulty_storage.h"

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "platform/files.h"

namespace {

struct Counter {
  FaultyStorage::Mode mode = FaultyStorage::Mode::Count;
  int at = 0;
  int steps = 0;
  bool armed = false;
  bool struck = false;
};

Counter counter;

// Counts a step, and says whether it fails.
bool Fails() {
  if (!counter.armed) return false;
  ++counter.steps;
  if (counter.mode == FaultyStorage::Mode::Count || counter.steps < counter.at) return false;
  if (counter.mode == FaultyStorage::Mode::Kill) raise(SIGKILL);
  counter.struck = true;
  return true;
}

sqlite3_vfs* real = nullptr;

struct File {
  sqlite3_file base;
  sqlite3_file* inner;
};

sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->inner; }

int Close(sqlite3_file* file) { return Inner(file)->pMethods->xClose(Inner(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  return Inner(file)->pMethods->xRead(Inner(file), data, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (Fails()) return SQLITE_FULL;
  return Inner(file)->pMethods->xWrite(Inner(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (Fails()) return SQLITE_IOERR_TRUNCATE;
  return Inner(file)->pMethods->xTruncate(Inner(file), size);
}
int Sync(sqlite3_file* file, int flags) {
  if (Fails()) return SQLITE_IOERR_FSYNC;
  return Inner(file)->pMethods->xSync(Inner(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Inner(file)->pMethods->xFileSize(Inner(file), size);
}
int Lock(sqlite3_file* file, int level) { return Inner(file)->pMethods->xLock(Inner(file), level); }
int Unlock(sqlite3_file* file, int level) { return Inner(file)->pMethods->xUnlock(Inner(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Inner(file)->pMethods->xCheckReservedLock(Inner(file), out);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
  return Inner(file)->pMethods->xFileControl(Inner(file), op, argument);
}
int SectorSize(sqlite3_file* file) { return Inner(file)->pMethods->xSectorSize(Inner(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
  return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file));
}

// Version 1 of the methods: no shared memory and no mapping, so SQLite neither uses a write-ahead log nor
// writes past the counted calls.
const sqlite3_io_methods METHODS = {1,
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
                                    DeviceCharacteristics};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  File* wrapped = reinterpret_cast<File*>(file);
  wrapped->inner = reinterpret_cast<sqlite3_file*>(wrapped + 1);
  wrapped->base.pMethods = nullptr;
  const int result = real->xOpen(real, name, wrapped->inner, flags, out_flags);
  if (wrapped->inner->pMethods != nullptr) wrapped->base.pMethods = &METHODS;
  return result;
}
int Delete(sqlite3_vfs*, const char* name, int sync_folder) {
  if (Fails()) return SQLITE_IOERR_DELETE;
  return real->xDelete(real, name, sync_folder);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return real->xFullPathname(real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); }
void DlError(sqlite3_vfs*, int size, char* out) { real->xDlError(real, size, out); }
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
  return real->xDlSym(real, library, symbol);
}
void DlClose(sqlite3_vfs*, void* library) { real->xDlClose(real, library); }
int Randomness(sqlite3_vfs*, int size, char* out) { return real->xRandomness(real, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return real->xSleep(real, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return real->xGetLastError(real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); }

}  // namespace

void FaultyStorage::Install() {
  static sqlite3_vfs vfs = [] {
    real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs made{};
    made.iVersion = 2;
    made.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    made.mxPathname = real->mxPathname;
    made.zName = "faulty";
    made.xOpen = Open;
    made.xDelete = Delete;
    made.xAccess = Access;
    made.xFullPathname = FullPathname;
    made.xDlOpen = DlOpen;
    made.xDlError = DlError;
    made.xDlSym = DlSym;
    made.xDlClose = DlClose;
    made.xRandomness = Randomness;
    made.xSleep = Sleep;
    made.xCurrentTime = CurrentTime;
    made.xGetLastError = GetLastError;
    made.xCurrentTimeInt64 = CurrentTimeInt64;
    return made;
  }();
  if (sqlite3_vfs_find(nullptr) != &vfs && sqlite3_vfs_register(&vfs, 1) != SQLITE_OK) {
    throw std::runtime_error("cannot register the counting file system");
  }
}

FaultyStorage::FaultyStorage(Mode mode, int at) {
  Install();
  counter = {.mode = mode, .at = at, .armed = true};
  files::CheckSteps([](files::Step, const std::filesystem::path&) { return Fails() ? ENOSPC : 0; });
}

FaultyStorage::~FaultyStorage() {
  counter.armed = false;
  files::CheckSteps({});
}

int FaultyStorage::steps() { return counter.steps; }

bool FaultyStorage::struck() { return counter.struck; }
