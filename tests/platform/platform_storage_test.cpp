/*
 * Writes through the platform layer, ends the run, and checks what a later run finds: preferences,
 * whole files, settings, the clock and the opened links. Restart ends a run and goes straight on
 * in a new one, while RestartRun leaves the data folder free until Platform::Open is called. The
 * tests that need a sudden death fork a child for it, so that the parent can look at the folder
 * afterwards. For those the order matters: RestartRun, fork, waitpid, then Platform::Open, because
 * one process at a time may hold the folder.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "engine/core/faults.h"
#include "platform/device.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/preference_store.h"
#include "support/platform_test.h"

namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

using PlatformStorageTest = PlatformTest;

TEST_F(PlatformStorageTest, PreferencesOfEveryKindComeBackAfterARestart) {
  // The s suffix keeps all five bytes, where a plain literal would end at its first zero. A store
  // that cut text at a zero or took it through UTF-8 would lose something here, since 0xff is not
  // valid there.
  const std::string scrambled = "\0a\0\xff\n"s;
  PreferenceStore::SetInt("int", INT_MIN);
  // Seventeen nines lie above 2^53, so a trip through a double would come back as
  // 100'000'000'000'000'000.
  PreferenceStore::SetLong("long", 99'999'999'999'999'999);
  PreferenceStore::SetFloat("float", 0.1f);
  PreferenceStore::SetFloat("whole float", 1);
  PreferenceStore::SetBool("bool", false);
  PreferenceStore::SetString("text", scrambled);
  PreferenceStore::SetString("digits", "007");
  PreferenceStore::SetInt("gone", 1);
  PreferenceStore::DeleteKey("gone");
  Restart();

  EXPECT_EQ(PreferenceStore::GetInt("int"), INT_MIN);
  EXPECT_EQ(PreferenceStore::GetLong("long"), 99'999'999'999'999'999);
  EXPECT_EQ(PreferenceStore::GetFloat("float"), 0.1f);
  EXPECT_EQ(PreferenceStore::GetFloat("whole float"), 1.0f);
  // The default is the opposite of the stored value, so a lost key would show as true.
  EXPECT_FALSE(PreferenceStore::GetBool("bool", true));
  EXPECT_EQ(PreferenceStore::GetString("text"), scrambled);
  EXPECT_EQ(PreferenceStore::GetString("digits"), "007");
  EXPECT_FALSE(PreferenceStore::HasKey("gone"));
  EXPECT_EQ(PreferenceStore::GetInt("INT", 5), 5) << "keys are case-sensitive";
  EXPECT_EQ(PreferenceStore::GetInt("digits", 5), 5) << "a text is no number";
}

TEST_F(PlatformStorageTest, AKilledGameKeepsItsPreferencesAndFreesItsFolder) {
  // Lets go of the folder first, or the child could not open it.
  RestartRun();
  const pid_t game = fork();
  if (game == 0) {
    Platform::Open(options);
    PreferenceStore::SetInt("RESET_NUM", 3);
    // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything. The value
    // has to be out of the process by the time SetInt returns.
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(game, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  // Opening at once also shows that the dead child's hold on the folder ended with it.
  Platform::Open(options);
  EXPECT_EQ(PreferenceStore::GetInt("RESET_NUM"), 3);
}

TEST_F(PlatformStorageTest, ASecondInstanceStopsWithAMessage) {
  const auto second_instance = [&] {
    RestartRun();  // The parent process still holds the folder.
    Faults::Guard("start", [&] { Platform::Open(options); });
    // _Exit skips the destructors and exit handlers that the child inherited. The code is 1 here
    // too, so it is the message on stderr that tells why the start stopped.
    std::_Exit(1);
  };
  EXPECT_EXIT(second_instance(), testing::ExitedWithCode(1), "already running with the data folder");
}

TEST_F(PlatformStorageTest, AFileIsReplacedWholeOrNotAtAll) {
  const fs::path file = Platform::filesFolder() / "deep/wallet";
  EXPECT_EQ(files::ReadIfExists(file), std::nullopt);
  // The folder "deep" is not made by the test, so the write has to create it.
  files::WriteWhole(file, "a longer first version");
  // Four bytes with a zero at the end, and shorter than the first version: a leftover tail or a
  // cut at the zero would both show in the read.
  files::WriteWhole(file, "new\0"sv);
  EXPECT_EQ(files::Read(file), "new\0"s);

  // The target is now a folder that holds a file, which a file cannot replace, so the write fails
  // at its last step or before and has to name the path.
  EXPECT_THAT([&] { files::WriteWhole(file.parent_path(), "x"); },
              ThrowsMessage<std::system_error>(HasSubstr("deep")));
  // The two entries are the folder "deep" and the file "wallet"; a remnant of the failed write
  // would be a third.
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(Platform::filesFolder()), {}), 2)
      << "no temporary file stays behind";
}

TEST_F(PlatformStorageTest, AWriteCutShortLeavesTheOldFileAndIsSweptAwayAtTheNextStart) {
  const fs::path wallet = Platform::filesFolder() / "wallet";
  files::WriteWhole(wallet, "old");
  const auto files_now = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(wallet.parent_path()))
      names.push_back(entry.path().filename());
    return names;
  };
  RestartRun();

  // The system stops a program that writes past this size, in the middle of its write.
  const pid_t game = fork();
  if (game == 0) {
    // Set after the fork, so the limit binds the child alone and the parent can go on writing.
    const rlimit two_bytes{.rlim_cur = 2, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &two_bytes);
    files::WriteWhole(wallet, "the new bytes");
    // Reached only if the write survives the limit; the parent would then see a normal exit and
    // stop at its assertion.
    std::_Exit(0);
  }
  int status = 0;
  waitpid(game, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
  EXPECT_EQ(files::Read(wallet), "old");
  // The old wallet and the unfinished file beside it. Without this second entry the sweep below
  // would have nothing to prove.
  EXPECT_THAT(files_now(), testing::SizeIs(2));

  Platform::Open(options);
  EXPECT_THAT(files_now(), testing::ElementsAre("wallet"));
}

TEST_F(PlatformStorageTest, SettingsKeepDefaultsAndNameWhatIsWrong) {
  const fs::path file = folder.path() / "settings.json";
  // A relative "ca_file" is taken from the folder of the settings file, not from the working
  // directory, and a key that is left out keeps the value of a default-made Settings.
  files::WriteWhole(file, R"({"sntp_servers": ["a", "b:4"], "ca_file": "root.pem"})");
  const Settings settings = Settings::Load(file);
  EXPECT_THAT(settings.sntp_servers, testing::ElementsAre("a", "b:4"));
  EXPECT_EQ(settings.ca_file, folder.path() / "root.pem");
  EXPECT_EQ(settings.wallet_key, Settings().wallet_key);

  // Each text breaks one rule, and the message has to name the key at fault, or the file when the
  // text cannot be parsed. One wrong element spoils a whole list, and 1.5 is refused, not rounded.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bundle_url": ""})", "unknown key \"bundle_url\""},
      {R"({"support_mail": 4})", "\"support_mail\" must be a text"},
      {R"({"sntp_servers": ["a", 1]})", "\"sntp_servers\" must be a list"},
      {R"({"stall_seconds": 1.5})", "\"stall_seconds\" must be a whole number"},
      {"[]", "one JSON object"},
      {"{", "settings.json"},
  };
  for (const auto& [text, message] : cases) {
    files::WriteWhole(file, text);
    EXPECT_THAT([&] { Settings::Load(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << text;
  }
}

TEST_F(PlatformStorageTest, TheShippedSettingsLoad) {
  const fs::path shipped = Platform::DefaultContentFolder().parent_path().parent_path() / "settings";
  EXPECT_THAT(Settings::Load(shipped / "local.json").sntp_servers, testing::IsEmpty());
  EXPECT_THAT(Settings::Load(shipped / "online.json").sntp_servers, testing::SizeIs(19));
}

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, AFixedClockFollowsRealTimeAndNotTheGameSpeed) {
  Clock::set_timeScale(0);
  // Sixty frames count as two seconds of real time, though a time scale of 0 holds the game's own
  // time still.
  Frames(60);
  EXPECT_EQ(DeviceClock::unixSeconds(), START_TIME + 2);
  DeviceClock::Advance(24h);
  // Both the two seconds that ran and the day that was added (86,400 seconds) have to outlive the
  // restart.
  Restart();
  EXPECT_EQ(DeviceClock::unixSeconds(), START_TIME + 2 + 86'400);
}

TEST_F(DeviceTest, OnlyWebMailAndStoreLinksAreOpened) {
  for (const char* link : {"file:///etc/passwd", "--help", "veltra; rm -r ~"}) {
    EXPECT_THROW(Device::OpenUrl(link), std::invalid_argument) << link;
  }
  Device::OpenUrl("market://details?id=a");
  // The refused links threw before they were recorded, so the list holds this one alone.
  EXPECT_THAT(Device::openedUrls(), testing::ElementsAre("market://details?id=a"));
}

}  // namespace

// The preferences can all be had again at their defaults, so a file that is no database costs no start. It
// is kept beside, as it was found, and what can still be read of it comes along.
TEST_F(PlatformStorageTest, DamagedPreferencesAreSetAsideAndTheStartGoesOnWithWhatStillReads) {
  const fs::path file = Platform::dataFolder() / "preferences.sqlite";
  const std::string value(100, 'x');
  // The values alone make 20,000 bytes, so with their keys the table spreads over several pages of
  // 4096 bytes. The assertion below demands more than six, so that a page in the middle can be
  // damaged.
  for (int key = 0; key < 200; ++key) PreferenceStore::SetString(fmt::format("key {}", key), value);
  RestartRun();
  const std::string sound = files::Read(file);
  ASSERT_GT(sound.size(), 6 * 4096u);
  std::string one_page_damaged = sound;
  // Overwrites bytes 16,384 to 20,479, the fifth page, and leaves the first page with the database
  // header as it was.
  std::fill_n(one_page_damaged.begin() + 4 * 4096, 4096, '\xff');
  // Whatever is found is as it was stored.
  const auto kept_keys = [&] {
    int kept = 0;
    for (int key = 0; key < 200; ++key) {
      const std::string found = PreferenceStore::GetString(fmt::format("key {}", key), "default");
      EXPECT_TRUE(found == "default" || found == value) << key;
      kept += found == value;
    }
    return kept;
  };

  struct Case {
    std::string name, bytes;
    // With setAside, one fault is reported and the old bytes lie in the ".damaged" file; someKept
    // tells whether a part of the 200 keys can still be read.
    bool setAside, someKept;
  };
  for (const Case& c : {Case{"no database", "not a database, only text", true, false},
                        {"cut short", sound.substr(0, 10'000), true, false},
                        {"one page damaged", one_page_damaged, true, true},
                        {"empty", "", false, false}}) {
    SCOPED_TRACE(c.name);
    // Clears away the copy of the round before, so that the check below sees this round's alone.
    // When there is none, remove does nothing.
    fs::remove(file.string() + ".damaged");
    files::WriteWhole(file, c.bytes);
    Platform::Open(options);
    const int kept = kept_keys();
    EXPECT_EQ(kept > 0, c.someKept) << kept;
    EXPECT_LT(kept, 200);
    EXPECT_THAT(Faults::Take(), testing::SizeIs(c.setAside ? 1 : 0));
    EXPECT_EQ(files::ReadIfExists(file.string() + ".damaged"),
              c.setAside ? std::optional(c.bytes) : std::nullopt);
    PreferenceStore::SetInt("kept", 5);
    RestartRun();
    Platform::Open(options);
    EXPECT_EQ(PreferenceStore::GetInt("kept"), 5) << "a new file takes the place of the damaged one";
    // The same count after another start shows that the rescued keys were written to the new file
    // and not just held in memory.
    EXPECT_EQ(kept_keys(), kept);
    RestartRun();
  }
  Platform::Open(options);
}

// Earlier versions kept the preferences in a write-ahead log. A game of theirs that was killed left its last
// commits in the log, which the file takes in as it leaves it.
TEST_F(PlatformStorageTest, PreferencesLeftInTheLogOfAnEarlierVersionAreKept) {
  const fs::path file = Platform::dataFolder() / "preferences.sqlite";
  RestartRun();
  // Makes room for a database in the earlier form, which the child creates from nothing.
  fs::remove(file);
  const pid_t earlier = fork();
  if (earlier == 0) {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(
        "PRAGMA journal_mode = WAL; CREATE TABLE preference (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "INSERT INTO preference VALUES ('RESET_NUM', 4)");
    // A normal close of the last connection would move the log into the database and delete it;
    // the kill leaves the "-wal" file behind.
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(earlier, &status, 0);
  ASSERT_TRUE(fs::exists(file.string() + "-wal"));

  Platform::Open(options);
  EXPECT_EQ(PreferenceStore::GetInt("RESET_NUM"), 4);
  PreferenceStore::SetInt("RESET_NUM", 5);
  RestartRun();
  // The log is gone after one run of the present store, and the value written in that run is in
  // the database file itself.
  EXPECT_FALSE(fs::exists(file.string() + "-wal"));
  Platform::Open(options);
  EXPECT_EQ(PreferenceStore::GetInt("RESET_NUM"), 5);
}
