#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/settings.h"

// The device as one run of the game sees it: its folders and its settings. Everything else in this layer
// needs the platform to be open, and it stays open until the run ends.
class Platform final {
 public:
  // $XDG_DATA_HOME/veltra, which is ~/.local/share/veltra unless the desktop says otherwise.
  static std::filesystem::path DefaultDataFolder();
  // The built content, which lies beside the folder of the running program.
  static std::filesystem::path DefaultContentFolder();

  struct Options {
    std::filesystem::path dataFolder;
    Settings settings;
    std::filesystem::path contentFolder = DefaultContentFolder();
    // In Unix seconds. The device's clock then starts here and moves with the run's real-time clock.
    std::optional<std::int64_t> fixedTime;
    // Whether links go to the desktop's browser or mail program, which only a game in a window wants.
    bool opensLinks = false;
  };

  // What `Open` throws while another instance of the game has the data folder.
  class FolderInUse final : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Once in a run. Throws `FolderInUse` while another instance has the data folder.
  static void Open(Options options);

  static const Options& options();
  static const Settings& settings() { return options().settings; }
  static const std::filesystem::path& dataFolder() { return options().dataFolder; }
  // The game's private folder, as a canonical path.
  static std::filesystem::path filesFolder() { return dataFolder() / "files"; }
  static std::filesystem::path cacheFolder() { return dataFolder() / "cache"; }
  // Where the stand-ins for outside services keep what those services would.
  static std::filesystem::path servicesFolder() { return dataFolder() / "services"; }

  // Blocks until every transfer under way has ended. A host that calls this between frames sees each transfer
  // take exactly one frame, however slow the network is.
  static void SettleTransfers();

  // Assets are freed with their last holder; this hands the memory they took back to the system.
  static void ReleaseUnusedMemory();
};
