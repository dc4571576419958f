/*
 * Runs the whole start of the game up to the title scene and checks what the player meets when
 * servers, network or stored files behave well or badly. A test arranges that outside world
 * through the settings and the data folder, calls Start, and then follows the run with the driver,
 * which waits for scenes and texts and taps buttons. The fixture registers its own Loading scene,
 * whose view writes the progress messages into lists that the tests compare. What a server's
 * handler shares with the test is guarded by a mutex, since both run at the same time.
 */
#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>

#include "app/base/application_time.h"
#include "app/base/loading_interfaces.h"
#include "app/base/option_data.h"
#include "app/base/scene_loader.h"
#include "data/mapping/sqlite_connection.h"
#include "data/user_data.h"
#include "engine/core/application.h"
#include "platform/bundles/zip_archive.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/net/sntp_packet.h"
#include "platform/outside/notifications.h"
#include "progression/rewards/leave_gold.h"
#include "support/altered_content.h"
#include "support/loopback_server.h"
#include "support/loopback_socket.h"
#include "support/player.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using Messages = std::vector<std::string>;

// Stands in for the overlay's view. It keeps each message once in a row, and the bar of the time's.
class MessageLog final : public Component, public ILoadingProgressView {
 public:
  // The lists belong to the fixture, so the log outlives the Loading scene and runs on over
  // several arrivals.
  MessageLog(Messages& messages, std::vector<float>& timeBar) : _messages(messages), _timeBar(timeBar) {}

  void UpdateProgress(const std::string& message, float progress) override {
    // Only a repeat directly after itself is dropped. A message that returns after another one is
    // logged again, as the title's is in the first test.
    if (_messages.empty() || _messages.back() != message) _messages.push_back(message);
    // Unlike the messages, each value of the time's bar is kept, because a later test checks every
    // step.
    if (message == "時刻同期中") _timeBar.push_back(progress);
  }

 private:
  Messages& _messages;
  std::vector<float>& _timeBar;
};

class TitleLoadingTest : public PlayerTest {
 protected:
  TitleLoadingTest() {
    // The function keeps a pointer to the fixture, and every Loading scene made through it writes
    // to the same two lists.
    options.registerMore = [this] {
      Scenes::Register("Loading",
                       [this](Scene& scene) { scene.Add("View").Add<MessageLog>(messages, timeBar); });
    };
  }

  void SetUp() override {}  // Each test arranges its outside world first.

  void ExpectAlertThatQuits(const std::string& text) {
    driver->WaitText(text);
    // The game must still be running while the alert is up, so that the quit below follows from
    // the tap.
    EXPECT_FALSE(Application::quitting());
    driver->TapWhenReady("System/Alert/OK");
    driver->WaitUntil("the quit", Application::quitting);
    EXPECT_FALSE(Scenes::Named("Title"));
  }

  // A reference into the options, not a copy. The tests change it before Start so that the run
  // sees the new values.
  Settings& settings = options.platform.settings;
  Messages messages;
  std::vector<float> timeBar;
};

TEST_F(TitleLoadingTest, TheFirstArrivalPreparesTheRunAndLaterOnesOnlyTheCards) {
  Start();
  driver->WaitScene("Title");
  // Taking the messages out empties the log, so the second comparison sees the second arrival
  // alone. The title's message comes twice because the unit data is fetched in between.
  EXPECT_THAT(std::exchange(messages, {}),
              ElementsAre("キャッシュ準備中", "時刻同期中", "データダウンロード中", "データベース初期化中",
                          "設定の読み込み中", "ゴールド確認中", "タイトルシーン初期化中",
                          "ユニットデータ取得中", "タイトルシーン初期化中"));

  SceneLoader::instance()->LoadScene("Title", true);
  driver->WaitScene("Title");
  EXPECT_THAT(messages, ElementsAre("キャッシュ準備中", "タイトルシーン初期化中", "ユニットデータ取得中",
                                    "タイトルシーン初期化中"));
}

TEST_F(TitleLoadingTest, NothingIsDownloadedTwiceAndAnInstalledGameStartsWithItsServerDown) {
  // Optional, so that the server can be shut down in the middle of the test while the fixture goes
  // on.
  std::optional<LoopbackServer> server;
  server.emplace([](const httplib::Request& request, httplib::Response& response) {
    // The leading slash has to go: joining a folder with an absolute path would discard the
    // folder.
    response.body = files::Read(Platform::DefaultContentFolder() / request.path.substr(1));
  });
  settings.bundle_base_url = server->url() + "/";
  Start();
  driver->WaitScene("Title");
  const std::size_t first_start = server->requests().size();
  EXPECT_GT(first_start, 20u);

  Restart();
  driver->WaitScene("Title");
  // The second start asks for the manifest and takes all bundles from the cache. After that the
  // server is gone, and the start must do without even the manifest.
  ASSERT_EQ(server->requests().size(), first_start + 1);
  EXPECT_EQ(server->requests().back().path, "/production-v1/Android/Android");

  server.reset();
  Restart();
  driver->WaitScene("Title");
}

TEST_F(TitleLoadingTest, BundlesComeFiveAtATimeAndOneThatFailsIsLeftForLater) {
  const std::string lost = "/production-v1/Android/bg_battle_bg10";
  std::mutex counting;
  std::condition_variable changed;
  int in_flight = 0, most_in_flight = 0, batches = 0;
  // Each bundle is held back until five are asked for at once, or a moment has passed.
  const LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
    // The request notes the current batch before it counts itself. The fifth one in flight opens
    // the next batch and wakes the others, while a last group of fewer than five goes on after the
    // one second. A sixth request at once would raise the peak to 6, and a client that sends fewer
    // would never reach 5.
    std::unique_lock lock(counting);
    const int batch = batches;
    most_in_flight = std::max(most_in_flight, ++in_flight);
    if (in_flight == 5) ++batches;
    changed.notify_all();
    // The manifest is not held back; waiting for four companions would only cost it the full
    // second.
    if (request.path != "/production-v1/Android/Android") {
      changed.wait_for(lock, std::chrono::seconds(1), [&] { return batches != batch; });
    }
    --in_flight;
    // The wait has taken the lock again, so the count is lowered under it. It is released before
    // the file is read, so that the other requests are not held up.
    lock.unlock();
    if (request.path == lost) {
      response.status = 500;
    } else {
      response.body = files::Read(Platform::DefaultContentFolder() / request.path.substr(1));
    }
  });
  settings.bundle_base_url = server.url() + "/";
  Start();
  driver->WaitScene("Title");
  EXPECT_EQ(most_in_flight, 5);
  // The title is reached without the lost bundle, and the same start does not ask for it again.
  EXPECT_EQ(std::ranges::count(server.requests(), lost, &httplib::Request::path), 1);
}

TEST_F(TitleLoadingTest, AChangedMasterIsFetchedAloneAndReadFromTheNextStart) {
  std::mutex serving;
  std::filesystem::path content = Platform::DefaultContentFolder();
  const LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
    // The test swaps the content folder while the server is running, so both sides take this lock.
    const std::lock_guard lock(serving);
    response.body = files::Read(content / request.path.substr(1));
  });
  settings.bundle_base_url = server.url() + "/";
  Start();
  ReachMap();
  const std::size_t first_start = server.requests().size();

  // The next release gives the first quest a minute more.
  const std::filesystem::path master = folder.path() / "client_data.bytes";
  files::WriteWhole(master,
                    *ZipArchive(content / "production-v1/Android/client_data").Read("client_data.bytes"));
  // The connection is a temporary that closes at the end of this statement, before the changed
  // file is read back and packed into the new content.
  SQLiteConnection(master, SQLiteConnection::Access::ReadWriteCreate)
      .Execute("UPDATE m_quest SET target_time = 600 WHERE stage_id = 0 AND quest_id = 1 AND difficulty = 0");
  {
    const std::lock_guard lock(serving);
    content = ContentWithBundle(folder.path() / "content", "client_data",
                                {{"client_data.bytes", files::Read(master)}});
  }
  RestartToMap();
  std::vector<std::string> fetched;
  for (const httplib::Request& request : server.requests()) fetched.push_back(request.path);
  EXPECT_THAT(std::vector(fetched.begin() + first_start, fetched.end()),
              ElementsAre("/production-v1/Android/Android", "/production-v1/Android/client_data"));
  // 600 seconds show as 10'00"00 in the very start that fetched the bundle, so the new master was
  // opened and not the earlier one.
  OpenStage(0);
  driver->WaitText("10'00\"00");

  Restart();
  driver->WaitScene("Title");
  EXPECT_EQ(server.requests().size(), fetched.size() + 1) << "only the manifest";
}

TEST_F(TitleLoadingTest, WithNoNetworkTheOnlyWayIsOut) {
  Start();
  // Set after Start, while the loading is still ahead. The second Start below reaches the title
  // without setting it back.
  Device::SimulateReachability(Reachability::NotReachable);
  ExpectAlertThatQuits("ネットワークに接続できません。");
  Quit();
  Start();
  driver->WaitScene("Title");
  EXPECT_FALSE(LeaveGold::instance().HasSavedDateTime()) << "the game closed before it knew the time";
}

TEST_F(TitleLoadingTest, FourFailedTimeQueriesBringAnAlertAndThenAnotherPass) {
  // Lies 5000 seconds ahead of the start time, so a clock that never took the server's answer
  // would miss the tolerance of 3 seconds.
  constexpr std::int64_t SERVER_TIME = START_TIME + 5000;
  const LoopbackSocket server;
  // The future is declared after the socket and so is destroyed first. Its destructor waits for
  // the thread, which therefore never uses a closed socket.
  const auto serving = std::async(std::launch::async, [&] {
    for (int i = 0; i < 4; ++i) server.Reply(server.Receive(), "too short");
    const SntpPacket answer = SntpPacket::Answer(SERVER_TIME * 1000);
    server.Reply(server.Receive(), std::string(answer.bytes.begin(), answer.bytes.end()));
  });
  settings.sntp_servers = {server.address()};
  Start();
  driver->WaitText("端末の通信設定をご確認ください。");
  EXPECT_FALSE(ApplicationTime::instance()->isKnown());
  driver->TapWhenReady("System/Alert/OK");
  driver->WaitScene("Title");
  EXPECT_NEAR(ApplicationTime::instance()->GetTime(), SERVER_TIME, 3);
  // Each pass begins at 0.5 and gains 0.15 for each query: four failures lead to 1.1, then the
  // pass after the alert starts over and succeeds with its first query.
  EXPECT_THAT(timeBar, testing::Pointwise(testing::FloatEq(),
                                          std::vector{0.5f, 0.65f, 0.8f, 0.95f, 1.1f, 0.5f, 0.65f}));
}

TEST_F(TitleLoadingTest, AnOutdatedAppIsSentToTheStore) {
  const LoopbackServer server([](const httplib::Request&, httplib::Response& response) {
    response.body = R"({"move_store_version_android": "1.0.0"})";
  });
  settings.remote_config_url = server.url() + "/config";
  Start();
  ExpectAlertThatQuits("アプリの更新があります");
  EXPECT_THAT(Device::openedUrls(), ElementsAre(HasSubstr(std::string(Device::APP_IDENTIFIER))));
}

TEST_F(TitleLoadingTest, ADamagedWalletStopsTheStartAndStaysAsItWas) {
  Start();
  const std::filesystem::path wallet = UserData::GetFilePath();
  Quit();
  // Opening the file this way empties it first, and the temporary closes it before the game starts
  // again.
  std::ofstream(wallet) << "damaged";
  Start();
  ExpectAlertThatQuits(UserData::FILE_NAME);
  Quit();
  // The start may neither repair nor replace the save, so the damaged bytes must still be there.
  EXPECT_EQ(files::Read(wallet), "damaged");
}

TEST_F(TitleLoadingTest, ADamagedRecordOrMasterCostsNoStart) {
  // Nobody answers there any more, so the remote configuration cannot be fetched again.
  const std::string silent = LoopbackServer([](const auto&, auto&) {}).url() + "/config";
  settings.remote_config_url = silent;
  // The flag tells whether the damage has to be reported as a fault; a damaged master is replaced
  // without one.
  struct Case {
    std::string name, file, damage;
    bool reported;
  };
  for (const Case& c : {Case{"game service", "services/game_service.json", R"({"signed_in": "x"})", true},
                        {"remote configuration", "services/remote_config.json",
                         fmt::format(R"({{"url": "{}", "time": "x", "values": {{}}}})", silent), true},
                        {"master", "files/client_data", "damaged", false}}) {
    // Each case gets a folder of its own and a full healthy run first, so the damaged file is the
    // only thing wrong in the second start.
    options.platform.dataFolder = folder.path() / c.name;
    Start();
    ReachMap();
    Quit();
    files::WriteWhole(options.platform.dataFolder / c.file, c.damage);
    Start();
    ReachMap();
    EXPECT_THAT(Faults::Take(), testing::SizeIs(c.reported ? 1 : 0)) << c.name;
    Quit();
  }
}

TEST_F(TitleLoadingTest, LeavingSchedulesThreeRemindersAndReturningCancelsThem) {
  // Days are counted as 86,400 seconds from the start time, with a minute to spare for the time
  // that the game itself has used up.
  const auto due_in = [](int days) {
    return Field(&LocalNotification::fireDate, testing::AllOf(testing::Ge(START_TIME + days * 86'400),
                                                              testing::Le(START_TIME + days * 86'400 + 60)));
  };
  Start();
  driver->WaitScene("Title");
  driver->Pause();
  EXPECT_THAT(Notifications::scheduled(), ElementsAre(due_in(1), due_in(3), due_in(7)));
  EXPECT_TRUE(LeaveGold::instance().HasSavedDateTime());
  driver->Resume();
  EXPECT_THAT(Notifications::scheduled(), ElementsAre());

  // With the option off, the same pause that scheduled three reminders before must schedule none.
  OptionData::SetEnableNotification(false);
  driver->Pause();
  EXPECT_THAT(Notifications::scheduled(), ElementsAre());
}

}  // namespace
