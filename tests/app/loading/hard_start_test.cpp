#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/base/storage_failure.h"
#include "data/user_data.h"
#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/failing_store.h"
#include "support/loopback_server.h"
#include "support/player.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;
using testing::Not;

// Starts that meet a device in a poor state: a cache that is damaged, a disk with no room, a server that
// cannot be reached. Whatever the game can rebuild costs no start, and the save is kept as it was.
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

  std::string Shown() const {
    std::string shown;
    for (const std::string& text : driver->Texts()) shown += text + "\n";
    return shown;
  }

  void ExpectAlertThatQuits(std::string_view text) {
    driver->WaitText(std::string(text));
    EXPECT_THAT(Shown(), Not(HasSubstr("error"))) << "the player's words only";
    driver->TapWhenReady("System/Alert/OK");
    driver->WaitUntil("the quit", Application::quitting);
    EXPECT_FALSE(Scenes::Named("Title"));
  }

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

TEST_F(HardStartTest, DamagedPreferencesAreSetAsideAndTheSaveGoesOnWithTheirDefaults) {
  for (const auto& [name, damage] :
       {std::pair<std::string, std::function<std::string(const std::string&)>>{
            "no database", [](const std::string&) { return std::string("not a database"); }},
        {"cut short", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }}}) {
    SCOPED_TRACE(name);
    options.platform.dataFolder = folder.path() / name;
    MakeSave();
    const fs::path preferences = options.platform.dataFolder / "preferences.sqlite";
    const std::string damaged = damage(files::Read(preferences));
    files::WriteWhole(preferences, damaged);

    Start();
    ReachMap();
    EXPECT_EQ(files::Read(preferences.string() + ".damaged"), damaged);
    EXPECT_EQ(files::Read(walletFile()), wallet);
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(HasSubstr("set aside")));
    Quit();
  }
}

TEST_F(HardStartTest, AFullDiskAnywhereInTheStartSaysSoAndCostsNothingOnceThereIsRoom) {
  // Where the start meets the disk that cannot take a write. A save that is only read plays on.
  enum class Stop { BeforeTheLoading, AtTheLoading, Nowhere };
  struct Case {
    std::string name;
    bool saved;
    // Breaks the storage from the moment that it is called, for as long as what it returns is kept.
    std::function<std::shared_ptr<void>()> breaks;
    Stop stop;
  };
  const auto full = [] { return std::make_shared<FullDisk>(); };
  const auto read_only = [this] { return std::make_shared<ReadOnlyFolder>(options.platform.dataFolder); };
  for (const Case& c : {Case{"a new folder, full from the first", false, full, Stop::BeforeTheLoading},
                        {"a save, full from the first", true, full, Stop::Nowhere},
                        {"a save that cannot be written", true, read_only, Stop::BeforeTheLoading},
                        {"a new folder, full as the bundles come", false, full, Stop::AtTheLoading},
                        {"a save, full as the databases open", true, full, Stop::Nowhere}}) {
    SCOPED_TRACE(c.name);
    options.platform.dataFolder = folder.path() / c.name;
    if (c.saved) MakeSave();
    if (c.stop == Stop::BeforeTheLoading) {
      const std::shared_ptr<void> broken = c.breaks();
      EXPECT_THAT([this] { Start(); }, testing::ThrowsMessage<std::runtime_error>(
                                           HasSubstr("端末の空き容量が足りないか、保存先に")));
    } else if (c.stop == Stop::AtTheLoading) {
      Start();
      std::shared_ptr<void> broken = c.breaks();
      ExpectAlertThatQuits(LACK_OF_STORAGE);
      EXPECT_THAT(Faults::Take(), testing::Contains(HasSubstr("_LoadingScene")));
      broken.reset();
      Quit();
    } else {
      // Broken from the first, or as soon as the game has begun to start.
      std::shared_ptr<void> broken = c.name.ends_with("first") ? c.breaks() : nullptr;
      Start();
      if (!broken) broken = c.breaks();
      ReachMap();
      EXPECT_THAT(Faults::Take(), testing::IsEmpty()) << "showing the map writes nothing";
      broken.reset();
      Quit();
    }
    Start();
    ReachMap();
    if (c.saved) {
      EXPECT_EQ(files::Read(walletFile()), wallet);
    }
    Quit();
  }
}

// A server that refuses until it is let up, as one does that is down for maintenance.
class BundleServer final {
 public:
  BundleServer()
      : _server([this](const httplib::Request& request, httplib::Response& response) {
          if (!up) {
            response.status = 503;
            return;
          }
          response.body = files::Read(Platform::DefaultContentFolder() / request.path.substr(1));
        }) {}
  std::string url() const { return _server.url() + "/"; }

  std::atomic<bool> up = false;

 private:
  LoopbackServer _server;
};

TEST_F(HardStartTest, AServerThatCannotBeReachedIsNamedAtTheLoadingAndTriedAgainUntilItAnswers) {
  const std::string download_failed = "データをダウンロードできませんでした。";
  for (const bool saved : {true, false}) {
    SCOPED_TRACE(saved ? "a save whose bundles came from elsewhere" : "a new folder");
    options.platform.dataFolder = folder.path() / (saved ? "save" : "new");
    options.platform.settings.bundle_base_url.clear();
    if (saved) MakeSave();
    BundleServer server;
    options.platform.settings.bundle_base_url = server.url();

    Start();
    for (int refused = 1; refused <= 2; ++refused) {
      driver->WaitText(download_failed);
      EXPECT_THAT(Shown(), HasSubstr("ネットワーク"));
      EXPECT_FALSE(Scenes::Named("Title"));
      if (refused == 2) server.up = true;
      driver->TapWhenReady("System/Alert/OK");
      driver->WaitGone("System/Alert");
    }
    ReachMap();
    if (saved) {
      EXPECT_EQ(files::Read(walletFile()), wallet);
    }

    // The cache now holds what came from this address, which serves without it.
    server.up = false;
    RestartToMap();
    EXPECT_THAT(Shown(), Not(HasSubstr(download_failed)));
    Quit();
  }

  // Where nobody listens at all, the player reads the same, and nothing of the transfer's own words.
  options.platform.dataFolder = folder.path() / "nobody";
  options.platform.settings.bundle_base_url = LoopbackServer([](const auto&, auto&) {}).url() + "/";
  Start();
  driver->WaitText(download_failed);
  EXPECT_THAT(Shown(), Not(testing::AnyOf(HasSubstr("curl"), HasSubstr("cannot"), HasSubstr("manifest"))));
  Quit();
}

}  // namespace
