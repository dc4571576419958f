/*
 * Drives the substitutes for what lies outside the game: alerts, toasts, the store, the game
 * service, notifications, analytics and page text. The tests press the system layer's buttons
 * through the driver, let frames pass and then look at what the callbacks noted or the services
 * report. A new client or a Restart in between shows what outlasts its owner, and a record file
 * written by hand shows how a service starts from damaged data.
 */
#include "engine/input/input.h"
#include "platform/device_clock.h"
#include "platform/outside/analytics.h"
#include "platform/outside/game_service.h"
#include "platform/outside/notifications.h"
#include "platform/outside/page_text.h"
#include "platform/outside/store_client.h"
#include "platform/system/alert.h"
#include "platform/system/toast.h"
#include "support/stand_in_test.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(StandInTest, AnAlertCoversEverySceneAndKeepsTheBackKeyUntilItIsAnswered) {
  int presses = 0;
  const Alert alert = Alert::Show("題", "本文", "OK", [&] { ++presses; });
  // The alert has to outlive the change of scene; the scene's own button "Game" is covered and so
  // is missing from the list below.
  Scenes::Load("Bare");
  // The open alert swallows the back key: it neither reaches the game nor counts as an answer.
  Input::QueueBack();
  driver->Frames();
  EXPECT_FALSE(Input::backPressed());
  EXPECT_TRUE(alert.isOpen());
  EXPECT_THAT(driver->Buttons(), ElementsAre("System/Alert/OK"));

  Choose("System/Alert/OK");
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(alert.isOpen());
  EXPECT_THAT(driver->Buttons(), ElementsAre("Game"));
  Input::QueueBack();
  driver->Frames();
  EXPECT_TRUE(Input::backPressed());
}

TEST_F(StandInTest, AToastReplacesTheLastTakesNoTouchAndLeavesWhileTheGameIsStopped) {
  // With the game's time at a standstill, the toast has to count real time, or it would stay for
  // good.
  Clock::set_timeScale(0);
  Toast::Show("一");
  Toast::Show("二");
  EXPECT_THAT(driver->Texts(), ElementsAre("二"));
  // The touch at the middle of the pill goes through to the button beneath.
  EXPECT_EQ(Canvas::HitTest(Canvas::ScreenRect(driver->Find("System/Toast/Pill")).center())->name, "Game");
  driver->Seconds(3);
  EXPECT_FALSE(driver->IsActive("System/Toast"));
}

class StoreTest : public StandInTest {
 protected:
  StoreTest() {
    PackageFile("store_products.json", R"([{"id": "one", "title": "単発", "price": 160},
                                           {"id": "ten", "title": "十連", "price": 1500}])");
  }

  // A second call destroys the former client before it makes the next, so it also stands for a
  // game that starts its store anew.
  void StartClient(std::vector<std::string> ids = {"one", "ten"}) {
    client.emplace([this](auto failure) { starts.push_back(failure); },
                   [this](auto failure, const Product& product, const std::string&) {
                     // A delivery is noted before handles() is asked, so one that is refused or
                     // ends in an exception counts in `delivered` as well. The result tells the
                     // store whether the purchase is settled.
                     failure ? failures.push_back(*failure) : delivered.push_back(product.id);
                     return handles();
                   });
    client->Initialize(std::move(ids));
    driver->Seconds(1);
  }

  void Buy(const std::string& id) {
    client->Purchase(id);
    Choose("System/Store/Buy");
  }

  std::optional<StoreClient> client;
  // Looked up at each callback, so a test can change the answer while a client is running.
  std::function<bool()> handles = [] { return true; };
  std::vector<std::optional<StoreStartFailure>> starts;
  std::vector<PurchaseFailure> failures;
  std::vector<std::string> delivered;
};

TEST_F(StoreTest, StartingAlwaysAnswers) {
  // An unknown id beside a known one is left out without a failure; a list of unknown ids alone is
  // a failure.
  StartClient({"ten", "unknown"});
  EXPECT_THAT(client->products(), ElementsAre(Field(&Product::priceText, "¥1,500")));
  StartClient({"unknown"});
  StoreClient::conditions().startFailure = StoreStartFailure::AppNotKnown;
  StartClient();
  EXPECT_THAT(starts, ElementsAre(std::nullopt, StoreStartFailure::NoProductsAvailable,
                                  StoreStartFailure::AppNotKnown));
}

TEST_F(StoreTest, APurchaseThatFailsDeliversNothingThenOrLater) {
  StartClient();
  // Refuses everything, so that a purchase recorded by mistake would stay open and be delivered to
  // the client started at the end.
  handles = [] { return false; };
  client->Purchase("one");
  EXPECT_TRUE(driver->Shows("料金は一切請求されません"));
  // The back key on the purchase sheet counts as a cancellation.
  driver->Back();
  driver->Frames(2);
  client->Purchase("unknown");
  StoreClient::conditions().purchaseFailure = PurchaseFailure::PaymentDeclined;
  Buy("one");
  StartClient();
  EXPECT_THAT(failures, ElementsAre(PurchaseFailure::CancelledByUser, PurchaseFailure::ProductUnavailable,
                                    PurchaseFailure::PaymentDeclined));
  EXPECT_THAT(delivered, IsEmpty());
}

TEST_F(StoreTest, APurchaseIsDeliveredAgainUntilItIsHandledAndThenNoMore) {
  StartClient();
  handles = [] { return false; };
  Buy("ten");
  // The first purchase of "ten" is still unsettled, so a second is turned down and not paid twice.
  client->Purchase("ten");
  driver->Frames();
  EXPECT_THAT(failures, ElementsAre(PurchaseFailure::EarlierPurchasePending));

  // An exception leaves the purchase open just as false does, and is reported as a fault.
  handles = []() -> bool { throw std::runtime_error("the draw failed"); };
  StartClient();
  EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("the draw failed")));

  Restart();
  handles = [] { return true; };
  // The open purchase comes even to a client that did not ask for "ten". That is the third
  // delivery, after the refused one and the one that threw; it is handled, so the last start
  // brings none.
  StartClient({"one"});
  StartClient();
  EXPECT_THAT(delivered, ElementsAre("ten", "ten", "ten"));
}

TEST_F(StoreTest, APurchaseWhoseClientHasGoneReachesTheNext) {
  StartClient();
  client->Purchase("one");
  // The client goes while its sheet is still open, so the purchase is confirmed with nobody there
  // to take it.
  client.reset();
  Choose("System/Store/Buy");
  StartClient();
  EXPECT_THAT(delivered, ElementsAre("one"));
}

class GameServiceTest : public StandInTest {
 protected:
  GameServiceTest() {
    PackageFile("leaderboards.json",
                R"({"TIME": {"title": "タイム", "lower_is_better": true, "is_time": true}})");
  }

  // Notes every answer, with or without an error, so the list also shows how many came and in what
  // order.
  GameService::Completion Note() {
    return [this](const std::string& error) { errors.push_back(error); };
  }

  std::vector<std::string> errors;
};

TEST_F(GameServiceTest, OneSignInSheetAnswersEveryoneWhoAsked) {
  GameService::SignIn(Note());
  GameService::SignIn(Note());
  // One press answers both requests; the third error comes from the score reported with nobody
  // signed in.
  Choose("System/SignIn/Cancel");
  GameService::ReportScore("TIME", 1, Note());
  driver->Frames();
  EXPECT_THAT(errors, ElementsAre(HasSubstr("キャンセル"), HasSubstr("キャンセル"),
                                  HasSubstr("サインインしていません")));
  EXPECT_FALSE(GameService::isSignedIn());
  EXPECT_FALSE(driver->IsActive("System/SignIn"));
}

TEST_F(GameServiceTest, TheBestScoresAndTheFurthestProgressAreKept) {
  GameService::SignIn();
  Choose("System/SignIn/OK");
  // Lower is better here, the double 61,005 takes one place, and the board holds five, so 99,000
  // drops out. A value is in milliseconds: 61,005 shows as 1:01.005.
  for (const int score : {90'000, 61'005, 70'000, 61'005, 99'000, 80'000, 95'000}) {
    GameService::ReportScore("TIME", score);
  }
  // The later 7 must not lower the 40 reached before.
  for (const double progress : {40, 7}) GameService::ReportProgress("gold", progress);
  driver->Frames();
  Restart();

  EXPECT_EQ(GameService::Progress("gold"), 40);
  GameService::ShowLeaderboard("TIME", Note());
  std::vector<std::string> times = driver->Texts("System/Leaderboard");
  // Keeps the texts with a colon, which are the times, and drops the rest of the board.
  std::erase_if(times, [](const std::string& text) { return text.find(':') == std::string::npos; });
  EXPECT_THAT(times, ElementsAre("1:01.005", "1:10.000", "1:20.000", "1:30.000", "1:35.000"));
  // The completion waits for the board to be closed; its answer is the first entry in the check at
  // the end.
  EXPECT_THAT(errors, IsEmpty());
  Choose("System/Leaderboard/Close");
  GameService::ShowLeaderboard("UNKNOWN", Note());
  driver->Frames();
  EXPECT_THAT(errors, ElementsAre("", HasSubstr("UNKNOWN")));
}

TEST_F(StandInTest, ADamagedRecordIsSetAsideOnceAndTheServiceGoesOnAsWithNone) {
  const auto unsigned_player = [] { EXPECT_FALSE(GameService::isSignedIn()); };
  const auto empty_schedule = [] {
    Notifications::CancelAll();
    Notifications::Schedule({.fireDate = START_TIME + 1});
    EXPECT_THAT(Notifications::scheduled(), testing::SizeIs(1));
  };
  struct Case {
    std::string record, kept;
    std::function<void()> use;
  };
  // Some records are broken JSON, others are sound JSON of the wrong shape. The last one says
  // "signed_in" but has a bad score, and the whole record is dropped, sign-in included.
  for (const Case& c :
       {Case{"notifications", "{\"sched", empty_schedule},
        {"notifications", R"({"schedule": {"fireDate": 1}})", empty_schedule},
        {"notifications", R"({"types": [], "schedule": []})", empty_schedule},
        {"game_service", "[]", unsigned_player},
        {"game_service", R"({"signed_in": "x"})", unsigned_player},
        {"game_service", R"({"signed_in": true, "scores": {"TIME": [{"value": 1}]}})", unsigned_player}}) {
    const fs::path file = Platform::servicesFolder() / (c.record + ".json");
    files::WriteWhole(file, c.kept);
    Restart();
    c.use();
    // The second use must not report the damage again: one fault is expected for the two.
    c.use();
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr(file.string()))) << c.kept;
    EXPECT_EQ(files::Read(file.string() + ".damaged"), c.kept);
  }
}

TEST_F(StandInTest, ADamagedRecordThatCannotBeMovedAsideIsReportedOnceAndThenReplaced) {
  const fs::path file = Platform::servicesFolder() / "notifications.json";
  files::WriteWhole(file, "[]");
  // Creates a folder with a file in it under the name that the damaged record would be moved to,
  // so the move has to fail.
  files::WriteWhole(file.string() + ".damaged/in the way", "");
  EXPECT_THAT(Notifications::scheduled(), IsEmpty());
  EXPECT_THAT(Notifications::shown(), IsEmpty());
  EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr(file.string())));

  Notifications::Schedule({.fireDate = START_TIME + 1});
  EXPECT_THAT(Notifications::scheduled(), testing::SizeIs(1));
}

TEST_F(StandInTest, NotificationsOutliveTheRunAndComeDueByTheDevicesClock) {
  const LocalNotification soon{.alertBody = "明日", .fireDate = START_TIME + 100};
  const LocalNotification late{.alertBody = "来週", .fireDate = START_TIME + 900};
  Notifications::Schedule(soon);
  Notifications::Schedule(late);
  // Brings the clock to the first notification's time, while the second still has 800 seconds to
  // go.
  DeviceClock::Advance(std::chrono::seconds(100));
  Restart();
  EXPECT_THAT(Notifications::scheduled(), ElementsAre(late));

  Notifications::CancelAll();
  EXPECT_THAT(Notifications::scheduled(), IsEmpty());
  // CancelAll takes back what is still to come and leaves what has been shown, which ClearShown
  // removes.
  EXPECT_THAT(Notifications::shown(), ElementsAre(soon));
  Notifications::ClearShown();
  EXPECT_THAT(Notifications::shown(), IsEmpty());
}

TEST_F(StandInTest, AnalyticsKeepTheNewestEventsInBoundedRoom) {
  // Together the events hold at least a million bytes. The newest has to be in the current file,
  // and the folder as a whole may take up the size of two full files.
  for (int i = 0; i < 100; ++i)
    Analytics::SendCustomEvent("Big", {{"n", i}, {"pad", std::string(10'000, 'x')}});
  std::uintmax_t total = 0;
  for (const auto& file : fs::directory_iterator(Analytics::file().parent_path())) total += file.file_size();
  EXPECT_LE(total, 2 * Analytics::LARGEST_FILE);
  EXPECT_THAT(files::Read(Analytics::file()), HasSubstr(R"("n":99,)"));
}

TEST(PageTextTest, KeepsWhatAReaderWouldSee) {
  // The ends of blocks become line breaks and other runs of white space one space. Tags count in
  // either case, a script's text is skipped even where it holds a tag, and a comment ends at its
  // own end mark, not at the first ">". Entities are decoded once, so "&amp;amp;" gives "&amp;",
  // and a tag cut off at the end is dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"<h1>お知らせ</h1>\n <p>a <b>b</b>\n c</p><P>d<br/>e", "お知らせ\na b c\nd\ne"},
      {"<STYLE>p{}</STYLE><script>if (a<b) x('</p>')</script><!-- > -->ok", "ok"},
      {"&lt;p&gt; &amp;amp; &unknown;", "<p> &amp; &unknown;"},
      {"cut <a href=", "cut"},
      {"<", ""},
  };
  for (const auto& [html, text] : cases) EXPECT_EQ(PageText(html), text) << html;
}

}  // namespace
