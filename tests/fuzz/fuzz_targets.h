#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/run.h"
#include "support/temporary_folder.h"

// A reader of something that reaches the game from outside its code: a file of the save, a download, a
// datagram. A target takes any bytes and either accepts them or throws an error. A crash, a hang, a failed
// check or a sanitizer's report is a fault in the game.
struct FuzzTarget {
  // Also the name of the folder of its cases, beside this file.
  std::string_view name;
  void (*read)(std::string_view bytes);
};

std::span<const FuzzTarget> FuzzTargets();
// Throws for a name that is not listed.
const FuzzTarget& FindFuzzTarget(std::string_view name);

// What the targets need around them: a run whose one scene holds a bare lane, the platform open on a folder
// of its own, and the battle's template readers. One exists at a time.
class FuzzWorld final {
 public:
  FuzzWorld();
  FuzzWorld(const FuzzWorld&) = delete;
  FuzzWorld& operator=(const FuzzWorld&) = delete;

  // Reads one input. The error that ends bad bytes is the expected outcome, so it is dropped here, with any
  // fault that the frames reported.
  static void Read(const FuzzTarget& target, std::string_view bytes);

 private:
  // The run ends before its folder goes.
  TemporaryFolder _folder;
  std::optional<Run> _run;
};
