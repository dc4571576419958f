#pragma once

#include <cstdint>
#include <string_view>

// The disk under the game, failing the way a database proves its commits against. Every step that the game
// asks of the disk is counted: SQLite's through a file system of its own that wraps the real one for every
// connection opened while it is installed, the wallet's and the other whole files' through the files' step
// check. At the chosen step of a fault's kind, the fault strikes.
class FaultyStorage final {
 public:
  // The kinds of step: a change is a write, truncation, sync, deletion or rename of a file, the making of
  // one by the files' functions, or the sync of a folder.
  enum class Fault {
    Count,        // nothing strikes: the changes are counted
    Full,         // the change fails before it is done, and so does every step after it, as on a full disk
    FailedAfter,  // the change is done and then reported failed, as by a disk that fails at its end
    GoneAfter,    // the same, and every step after it fails, reads included, as when the disk goes away
    Read,         // that read of SQLite's fails
    Open,         // that opening of a journal or a super-journal fails
    Access,       // that check whether a file is there fails
    Deletion,  // that deletion fails, SQLite's or the files' (a prepared wallet's say), and every later one
    Kill,      // the process is killed just before the change
    PowerCut,  // the machine loses power just before the change: see below
    Reader,    // another program begins to read each database just before the change, and reads on
    ReaderLetsGo  // the same, but it lets go as soon as the game waits for it
  };
  static std::string_view Name(Fault fault);
  // Whether the fault stops the process, so that the steps are taken in a child process of the test's.
  static bool Stops(Fault fault) { return fault == Fault::Kill || fault == Fault::PowerCut; }

  // Puts the counting file system under every connection opened while it lives, as the default one, and takes
  // it away again. It must outlive those connections: make it a base ahead of the test's databases.
  class Installed final {
   public:
    Installed();
    ~Installed();
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
  };

  // Counts from 0, and strikes at the step `at` (1 for the first) of the fault's kind. At a power cut, of
  // each file's writes since its last sync all stay, none or some of its 512-byte sectors, and of each
  // folder's names made, renamed or removed since its last sync the latest changes may be undone, by a choice
  // that `seed` makes; then the process is killed.
  explicit FaultyStorage(Fault fault, int at = 0, std::uint32_t seed = 0);
  ~FaultyStorage();
  FaultyStorage(const FaultyStorage&) = delete;
  FaultyStorage& operator=(const FaultyStorage&) = delete;

  // The steps of the fault's kind asked for so far, the failed ones included.
  static int steps();
  // Whether the step at which the fault strikes was reached.
  static bool struck();
};
