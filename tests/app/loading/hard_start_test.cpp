#include <filesystem>

#include "data/user_data.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/player.h"

namespace fs = std::filesystem;

namespace {

// Starts that meet a device in a poor state. Whatever the game can rebuild costs no start, and the save is
// kept as it was.
class HardStartTest : public PlayerTest {
 protected:
  void SetUp() override {}  // Each test arranges the device first.

  // A player with one won quest, whose wallet is then what must never change.
  void MakeSave() {
    Start();
    ReachMap();
    ClearThrough(0, 1);
    SetBalances(1234, 567, 8);
    Quit();
    wallet = files::Read(walletFile());
  }
  fs::path walletFile() const { return options.platform.dataFolder / "files" / UserData::FILE_NAME; }

  std::string wallet;
};

TEST_F(HardStartTest, WhatStandsInThePlaceOfTheCacheIsSetAsideAndTheCacheRebuilt) {
  for (const auto& [place, told] : {std::pair{"cache", 1u}, {"cache/tos", 0u}}) {
    SCOPED_TRACE(place);
    options.platform.dataFolder = folder.path() / fs::path(place).filename();
    MakeSave();
    const fs::path damaged = options.platform.dataFolder / place;
    fs::remove_all(damaged);
    files::WriteWhole(damaged, "not a folder");

    Start();
    ReachMap();
    EXPECT_TRUE(fs::is_directory(damaged));
    EXPECT_EQ(files::Read(damaged.string() + ".damaged"), "not a folder");
    EXPECT_EQ(files::Read(walletFile()), wallet);
    EXPECT_THAT(Faults::Take(), testing::SizeIs(told))
        << "the cache itself is told of, as a damaged record is";
    Quit();
  }
}

}  // namespace
