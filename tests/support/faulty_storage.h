#pragma once

#include <cstdint>

// Every write, sync, truncation, deletion and rename that the game asks of the disk, counted: SQLite's
// through a file system of its own that wraps the real one for every connection, the wallet's and the other
// whole files' through the files' step check. From the chosen count on, each fails as on a full disk, or the
// process kills itself just before it, as a power cut or a kill would stop the game there.
class FaultyStorage final {
 public:
  enum class Mode { Count, Fail, Kill };

  // Makes the counting file system every new connection's; once in a process, before the databases open.
  static void Install();

  // Counts from 0, and with `Fail` or `Kill` strikes at step `at` (1 for the first).
  FaultyStorage(Mode mode, int at = 0);
  ~FaultyStorage();
  FaultyStorage(const FaultyStorage&) = delete;
  FaultyStorage& operator=(const FaultyStorage&) = delete;

  // The steps asked for so far, the failed ones included.
  static int steps();
  // Whether a step has failed.
  static bool struck();
};
