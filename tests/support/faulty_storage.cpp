#include "support/faulty_storage.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace fs = std::filesystem;
using Fault = FaultyStorage::Fault;

namespace {

std::string Normal(const fs::path& path) { return fs::absolute(path).lexically_normal().string(); }
std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

void Overwrite(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

// What of the disk would not outlast a power cut: of each file, the writes since it was last synced, and of
// each folder, the names made, renamed and removed since it was last synced, with what it takes to undo them.
// Everything on the disk counts as synced when the faults begin.
class Unsynced final {
 public:
  // Before the bytes of a file change.
  void Changing(const std::string& file) {
    if (!_synced.contains(file)) _synced[file] = files::ReadIfExists(file).value_or("");
  }
  void Synced(const std::string& file) { _synced.erase(file); }
  void FolderSynced(const std::string& folder) { _changes.erase(folder); }

  void Made(const std::string& file) {
    _synced[file] = "";
    _changes[FolderOf(file)].push_back({.kind = Change::Made, .name = file});
  }
  // With what stood at the new name before, if anything did.
  void Renamed(const std::string& from, const std::string& to, std::optional<std::string> replaced) {
    if (FolderOf(from) != FolderOf(to)) throw std::logic_error("a rename across folders: " + to);
    _changes[FolderOf(to)].push_back(
        {.kind = Change::Renamed, .name = from, .to = to, .bytes = std::move(replaced), .synced = Take(to)});
    if (std::optional<std::string> moved = Take(from)) _synced[to] = std::move(*moved);
  }
  // With the bytes it had.
  void Removed(const std::string& file, std::optional<std::string> bytes) {
    _changes[FolderOf(file)].push_back(
        {.kind = Change::Removed, .name = file, .bytes = std::move(bytes), .synced = Take(file)});
  }

  // Leaves the disk as the cut would: in each folder only the oldest of the changes since its sync may
  // stand, then each file keeps all, none or some sectors of its unsynced writes.
  void Cut(std::mt19937& random) {
    for (auto& [folder, changes] : _changes) {
      const std::size_t kept = std::uniform_int_distribution<std::size_t>(0, changes.size())(random);
      while (changes.size() > kept) {
        Undo(changes.back());
        changes.pop_back();
      }
    }
    for (const auto& [file, synced] : _synced) {
      const std::optional<std::string> now = files::ReadIfExists(file);
      if (!now) continue;
      switch (std::uniform_int_distribution(0, 2)(random)) {
        case 0:
          break;
        case 1:
          Overwrite(file, synced);
          break;
        default:
          Overwrite(file, Torn(synced, *now, random));
      }
    }
  }

 private:
  struct Change {
    enum Kind { Made, Renamed, Removed } kind;
    std::string name, to;
    // What a removed file held, or the one that a rename replaced.
    std::optional<std::string> bytes;
    // Of that file, when it had writes that were not synced, its bytes as last synced.
    std::optional<std::string> synced;
  };

  std::optional<std::string> Take(const std::string& file) {
    const auto found = _synced.find(file);
    if (found == _synced.end()) return std::nullopt;
    std::string bytes = std::move(found->second);
    _synced.erase(found);
    return bytes;
  }

  void Undo(Change& change) {
    const std::string& back = change.kind == Change::Renamed ? change.to : change.name;
    switch (change.kind) {
      case Change::Made:
        fs::remove(change.name);
        _synced.erase(change.name);
        return;
      case Change::Renamed:
        if (fs::exists(change.to)) fs::rename(change.to, change.name);
        if (std::optional<std::string> moved = Take(change.to)) _synced[change.name] = std::move(*moved);
        break;
      case Change::Removed:
        break;
    }
    if (change.bytes) Overwrite(back, *change.bytes);
    if (change.synced) _synced[back] = std::move(*change.synced);
  }

  // By 512-byte sectors, each as synced or as written, and the length of either.
  static std::string Torn(const std::string& synced, const std::string& written, std::mt19937& random) {
    std::bernoulli_distribution coin;
    std::string torn(coin(random) ? written.size() : synced.size(), '\0');
    for (std::size_t at = 0; at < torn.size(); at += 512) {
      const std::string& first = coin(random) ? written : synced;
      const std::string& second = &first == &written ? synced : written;
      for (std::size_t i = at; i < std::min(at + 512, torn.size()); ++i) {
        torn[i] = i < first.size() ? first[i] : i < second.size() ? second[i] : '\0';
      }
    }
    return torn;
  }

  std::map<std::string, std::string> _synced;
  std::map<std::string, std::vector<Change>> _changes;
};

enum class Kind { Change, Read, Open, Access, Deletion };

Kind CountedKind(Fault fault) {
  switch (fault) {
    case Fault::Read:
      return Kind::Read;
    case Fault::Open:
      return Kind::Open;
    case Fault::Access:
      return Kind::Access;
    case Fault::Deletion:
      return Kind::Deletion;
    default:
      return Kind::Change;
  }
}

// What becomes of a step.
enum class Verdict { Go, Fail, FailWhenDone };

sqlite3_vfs* real = nullptr;

struct State {
  Fault fault = Fault::Count;
  int at = 0;
  int steps = 0;
  bool armed = false;
  bool struck = false;
  // Every step fails from here on.
  bool gone = false;
  std::mt19937 random;
  Unsynced unsynced;
  // The databases opened for writing, and the readers that hold them.
  std::set<std::string> databases;
  std::vector<std::unique_ptr<SQLite::Database>> readers;
  // Of the files' step under way: what becomes of it, and what stood where it renames or deletes.
  Verdict fileStep = Verdict::Go;
  std::optional<std::string> replaced;
};

State state;

// Whether the steps are recorded for a power cut to come.
bool Recording() { return state.armed && state.fault == Fault::PowerCut; }

// Another program that reads each database, if it can get in: it cannot while the game is writing there.
void BeginReading() {
  for (const std::string& file : state.databases) {
    try {
      auto reader = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READONLY, 0, real->zName);
      reader->exec("BEGIN");
      reader->execAndGet("SELECT count(*) FROM sqlite_master");
      state.readers.push_back(std::move(reader));
    } catch (const SQLite::Exception&) {
      // Locked out, it waits until the game has written.
    }
  }
}

Verdict Before(Kind kind) {
  if (!state.armed) return Verdict::Go;
  if (state.gone) return Verdict::Fail;
  const Kind counted = CountedKind(state.fault);
  if (kind != counted && !(kind == Kind::Deletion && counted == Kind::Change)) return Verdict::Go;
  ++state.steps;
  if (state.fault == Fault::Count || state.steps < state.at) return Verdict::Go;
  if (state.steps > state.at) {
    return state.fault == Fault::Full || state.fault == Fault::Deletion ? Verdict::Fail : Verdict::Go;
  }
  state.struck = true;
  switch (state.fault) {
    case Fault::Full:
    case Fault::Read:
    case Fault::Open:
    case Fault::Access:
    case Fault::Deletion:
      return Verdict::Fail;
    case Fault::FailedAfter:
    case Fault::GoneAfter:
      return Verdict::FailWhenDone;
    case Fault::PowerCut:
      state.unsynced.Cut(state.random);
      [[fallthrough]];
    case Fault::Kill:
      raise(SIGKILL);
      return Verdict::Fail;
    case Fault::Reader:
    case Fault::ReaderLetsGo:
      BeginReading();
      return Verdict::Go;
    case Fault::Count:
      break;
  }
  return Verdict::Go;
}

// After a step that was done, with the error it is reported failed with, or 0.
int Done(Verdict verdict, int error) {
  if (verdict != Verdict::FailWhenDone) return 0;
  if (state.fault == Fault::GoneAfter) state.gone = true;
  return error;
}

// The failure of a step that was not done.
int FailureOf(int error) {
  return state.fault == Fault::Full && error == SQLITE_IOERR_WRITE ? SQLITE_FULL : error;
}

struct File {
  sqlite3_file base;
  sqlite3_file* inner;
  // Valid until the file is closed; none for SQLite's temporary files.
  const char* name;
  // Whether its first sync syncs its folder too, as the real file system does for a new journal.
  bool syncsFolder;
};

File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* Inner(sqlite3_file* file) { return Of(file).inner; }

void Changing(sqlite3_file* file) {
  if (Recording() && Of(file).name != nullptr) state.unsynced.Changing(Of(file).name);
}

int Close(sqlite3_file* file) { return Inner(file)->pMethods->xClose(Inner(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  if (Before(Kind::Read) != Verdict::Go) return SQLITE_IOERR_READ;
  return Inner(file)->pMethods->xRead(Inner(file), data, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  const Verdict verdict = Before(Kind::Change);
  if (verdict == Verdict::Fail) return FailureOf(SQLITE_IOERR_WRITE);
  Changing(file);
  const int result = Inner(file)->pMethods->xWrite(Inner(file), data, amount, offset);
  return result != SQLITE_OK ? result : Done(verdict, SQLITE_IOERR_WRITE);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  const Verdict verdict = Before(Kind::Change);
  if (verdict == Verdict::Fail) return SQLITE_IOERR_TRUNCATE;
  Changing(file);
  const int result = Inner(file)->pMethods->xTruncate(Inner(file), size);
  return result != SQLITE_OK ? result : Done(verdict, SQLITE_IOERR_TRUNCATE);
}
int Sync(sqlite3_file* file, int flags) {
  const Verdict verdict = Before(Kind::Change);
  if (verdict == Verdict::Fail) return SQLITE_IOERR_FSYNC;
  const int result = Inner(file)->pMethods->xSync(Inner(file), flags);
  if (result != SQLITE_OK) return result;
  File& wrapped = Of(file);
  if (Recording() && wrapped.name != nullptr) {
    state.unsynced.Synced(wrapped.name);
    if (wrapped.syncsFolder) state.unsynced.FolderSynced(FolderOf(wrapped.name));
  }
  wrapped.syncsFolder = false;
  return Done(verdict, SQLITE_IOERR_FSYNC);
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
  File& wrapped = Of(file);
  wrapped.inner = reinterpret_cast<sqlite3_file*>(&wrapped + 1);
  wrapped.base.pMethods = nullptr;
  wrapped.name = name;
  const bool journal = (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL)) != 0;
  wrapped.syncsFolder = (flags & SQLITE_OPEN_CREATE) != 0 && journal;
  if (journal && Before(Kind::Open) != Verdict::Go) return SQLITE_CANTOPEN;
  const bool made = name != nullptr && Recording() && !fs::exists(name);
  const int result = real->xOpen(real, name, wrapped.inner, flags, out_flags);
  if (wrapped.inner->pMethods != nullptr) wrapped.base.pMethods = &METHODS;
  if (result != SQLITE_OK) return result;
  if (made && fs::exists(name)) state.unsynced.Made(name);
  if (name != nullptr && (flags & SQLITE_OPEN_MAIN_DB) != 0 && (flags & SQLITE_OPEN_READWRITE) != 0) {
    state.databases.insert(name);
  }
  return result;
}
int Delete(sqlite3_vfs*, const char* name, int sync_folder) {
  const Verdict verdict = Before(Kind::Deletion);
  if (verdict == Verdict::Fail) return SQLITE_IOERR_DELETE;
  const std::optional<std::string> bytes = Recording() ? files::ReadIfExists(name) : std::nullopt;
  const int result = real->xDelete(real, name, sync_folder);
  if (result != SQLITE_OK) return result;
  if (Recording()) {
    state.unsynced.Removed(name, bytes);
    if (sync_folder != 0) state.unsynced.FolderSynced(FolderOf(name));
  }
  return Done(verdict, sync_folder != 0 ? SQLITE_IOERR_DIR_FSYNC : SQLITE_IOERR_DELETE);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  if (Before(Kind::Access) != Verdict::Go) return SQLITE_IOERR_ACCESS;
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
// SQLite waits for a lock by sleeping. Under the faults no time passes, and a reader that lets go does so
// now.
int Sleep(sqlite3_vfs*, int microseconds) {
  if (!state.armed) return real->xSleep(real, microseconds);
  if (state.fault == Fault::ReaderLetsGo) state.readers.clear();
  return microseconds;
}
int CurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return real->xGetLastError(real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); }

sqlite3_vfs& Vfs() {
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
  return vfs;
}

// The files' steps, told to the same counter and the same record of what is not yet synced.
int CheckStep(const files::StepTaken& taken) {
  using files::Step;
  const std::string path = Normal(taken.path);
  if (!taken.done) {
    state.fileStep = Before(taken.step == Step::Delete ? Kind::Deletion : Kind::Change);
    if (state.fileStep == Verdict::Fail) return state.fault == Fault::Full ? ENOSPC : EIO;
    if (Recording() && taken.step == Step::Write) state.unsynced.Changing(path);
    if (Recording() && (taken.step == Step::Rename || taken.step == Step::Delete)) {
      state.replaced = files::ReadIfExists(taken.step == Step::Rename ? taken.to : taken.path);
    }
    return 0;
  }
  if (Recording()) {
    switch (taken.step) {
      case Step::Create:
        state.unsynced.Made(path);
        break;
      case Step::Write:
        break;
      case Step::Sync:
        state.unsynced.Synced(path);
        break;
      case Step::Rename:
        state.unsynced.Renamed(path, Normal(taken.to), std::move(state.replaced));
        break;
      case Step::Delete:
        state.unsynced.Removed(path, std::move(state.replaced));
        break;
      case Step::SyncFolder:
        state.unsynced.FolderSynced(path);
        break;
    }
  }
  return Done(std::exchange(state.fileStep, Verdict::Go), EIO);
}

}  // namespace

std::string_view FaultyStorage::Name(Fault fault) {
  switch (fault) {
    case Fault::Count:
      return "Count";
    case Fault::Full:
      return "Full";
    case Fault::FailedAfter:
      return "FailedAfter";
    case Fault::GoneAfter:
      return "GoneAfter";
    case Fault::Read:
      return "Read";
    case Fault::Open:
      return "Open";
    case Fault::Access:
      return "Access";
    case Fault::Deletion:
      return "Deletion";
    case Fault::Kill:
      return "Kill";
    case Fault::PowerCut:
      return "PowerCut";
    case Fault::Reader:
      return "Reader";
    case Fault::ReaderLetsGo:
      return "ReaderLetsGo";
  }
  return "?";
}

FaultyStorage::Installed::Installed() {
  if (sqlite3_vfs_register(&Vfs(), 1) != SQLITE_OK) {
    throw std::runtime_error("cannot register the counting file system");
  }
}

FaultyStorage::Installed::~Installed() {
  sqlite3_vfs_unregister(&Vfs());
  state.databases.clear();
}

FaultyStorage::FaultyStorage(Fault fault, int at, std::uint32_t seed) {
  if (sqlite3_vfs_find(nullptr) != &Vfs())
    throw std::logic_error("the counting file system is not installed");
  state.fault = fault;
  state.at = at;
  state.steps = 0;
  state.struck = state.gone = false;
  state.random.seed(seed);
  state.unsynced = {};
  state.armed = true;
  files::CheckSteps(CheckStep);
}

FaultyStorage::~FaultyStorage() {
  state.armed = false;
  state.readers.clear();
  files::CheckSteps({});
}

int FaultyStorage::steps() { return state.steps; }

bool FaultyStorage::struck() { return state.struck; }
