#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "data/user_data.h"
#include "engine/core/faults.h"
#include "platform/platform.h"
#include "progression/cards/player_card_data_model.h"
#include "support/player.h"

namespace fs = std::filesystem;

namespace {

constexpr int RECRUIT = 7;
const std::string GRID = "Canvas/Pages/LevelUpUnitSelect/Content/Scroll View/Viewport/Content";
const std::string DETAIL = "Canvas/Overlay/UnitLevelUpDetail/Background";
const std::string LEVEL_UP = DETAIL + "/LevelUpButton/LevelUpButton";
const std::string ONE = "Canvas/Overlay/UnitLevelUpConfirm/Background/Image/Buttons/OK/OK";

// No file may grow, as on a disk that is full. Writing past the limit would end the process, so that signal
// is ignored meanwhile.
class FullDisk final {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_before);
    _signal = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _signal);
  }

 private:
  rlimit _before{};
  void (*_signal)(int) = nullptr;
};

// The data folder and all in it lose their write permissions. Whoever may ignore them, as root may, does not
// meanwhile: the capability goes from this thread, on which the game runs, and comes back.
class ReadOnlyFolder final {
 public:
  explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
    SetWritable(false);
    SetOverride(false);
  }
  ~ReadOnlyFolder() {
    SetOverride(true);
    SetWritable(true);
  }

 private:
  void SetWritable(bool writable) const {
    const auto change = [&](const fs::path& path) {
      fs::permissions(path, fs::perms::owner_write,
                      writable ? fs::perm_options::add : fs::perm_options::remove);
    };
    change(_folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder)) change(entry.path());
  }

  static void SetOverride(bool allowed) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    syscall(SYS_capget, &header, data);
    constexpr unsigned BITS = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
    data[0].effective = allowed ? data[0].effective | (data[0].permitted & BITS) : data[0].effective & ~BITS;
    syscall(SYS_capset, &header, data);
  }

  fs::path _folder;
};

// What the player sees and keeps when the game cannot write its save.
class StorageFailureTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ReachMap();
    SetBalances(1'000'000, 1000, 0);
    RestartToMap();
  }

  void OpenLevelUp() {
    OpenTab(Tab::LevelUp);
    const auto& units = PlayerCardDataModel::LoadHaveCards();
    const auto place = std::ranges::find(units, RECRUIT, &TblUserUnit::unit_id) - units.begin();
    const std::string card = fmt::format("{}/Card[{}]", GRID, place);
    driver->ScrollIntoView(card);
    driver->TapWhenReady(card);
    driver->Wait(DETAIL);
    driver->Frames();
    driver->Tap(LEVEL_UP);
    driver->Seconds(0.3);
  }

  // Levels up the recruit while writing is impossible, and finds what was there before.
  void ExpectLevelUpRefused(const std::function<void()>& break_storage) {
    const int level = PlayerCardDataModel::GetCachedTblUserUnit(RECRUIT)->unit_level;
    const std::int64_t gold = UserData::CreateInstance().gold();
    OpenLevelUp();
    {
      break_storage();
      driver->Tap(ONE);
      driver->Seconds(0.5);
      EXPECT_TRUE(driver->IsActive("Overlay/Dialog")) << "the player is told";
      EXPECT_TRUE(driver->Shows("保存できませんでした"));
      Faults::Take();
    }
    restore();
    RestartToMap();
    EXPECT_EQ(PlayerCardDataModel::GetCachedTblUserUnit(RECRUIT)->unit_level, level);
    EXPECT_EQ(UserData::CreateInstance().gold(), gold);
  }

  std::function<void()> restore;
};

TEST_F(StorageFailureTest, AFullDiskIsReportedAndTheSaveKept) {
  std::optional<FullDisk> full;
  restore = [&] { full.reset(); };
  ExpectLevelUpRefused([&] { full.emplace(); });
}

TEST_F(StorageFailureTest, AReadOnlyFolderIsReportedAndTheSaveKept) {
  std::optional<ReadOnlyFolder> read_only;
  restore = [&] { read_only.reset(); };
  ExpectLevelUpRefused([&] { read_only.emplace(options.platform.dataFolder); });
}

}  // namespace
