#include "app/base/console.h"
#include "engine/render/picture.h"
#include "platform/outside/share_sheet.h"
#include "services/network_connection.h"
#include "services/social_share_controller.h"
#include "services/tos_service.h"
#include "services/web_view_component.h"
#include "support/loopback_server.h"
#include "support/stand_in_test.h"

namespace {

using ServicesTest = StandInTest;

TEST_F(ServicesTest, TheTermsAreAskedAgainWheneverTheirVersionTextDiffers) {
  // With nothing stored even an empty version has to be accepted, because the missing value reads
  // as a default text and not as an empty one.
  EXPECT_TRUE(TOSService("", "").CheckUpdateTOS());
  TOSService("2", "規約").AcceptTOS();
  Restart();
  const TOSService terms("2", "規約");
  EXPECT_FALSE(terms.CheckUpdateTOS());
  EXPECT_TRUE(terms.CheckUpdateTOS("1"));
  // Versions are compared as plain text, so a trailing line break already makes a new one.
  EXPECT_TRUE(terms.CheckUpdateTOS("2\n"));
  // The third argument sets the stored version apart, so accepting under one prefix does not count
  // under another.
  EXPECT_EQ(TOSService("2", "規約", "other_").GetVersion(), "__DEFAULT__");
  terms.Delete();
  EXPECT_TRUE(terms.CheckUpdateTOS());
}

TEST_F(ServicesTest, APostIsTheMessageWithTheHashtagAndTheScreenBehindTheSheet) {
  const auto channel = SocialShareController::instance()->twitter();
  channel->ComposeWithScreenShot("やめた");
  Choose("System/Share/Cancel");
  // Paints the game red under the sheet. The pixel read below lies mid-screen and would have
  // another colour if the sheet were in the picture.
  driver->Get<Image>("Game").color = Color::Hex(0xff0000);
  channel->ComposeWithScreenShot("スカウトで傭兵を獲得!!");
  Choose("System/Share/Post");

  // The cancelled post took no number, so this one is the first.
  EXPECT_EQ(files::Read(ShareSheet::folder() / "twitter-1.txt"), "スカウトで傭兵を獲得!! #ヴェルトラ戦記");
  const Bitmap screen = Bitmap::FromPng(files::Read(ShareSheet::folder() / "twitter-1.png"));
  EXPECT_EQ(screen.at(568, 320), (Pixel{.r = 255, .a = 255}));

  ShareSheet::conditions().available = {SocialNetwork::Facebook};
  channel->ComposeWithScreenShot("届かない");
  EXPECT_FALSE(driver->IsActive("System/Share"));
}

TEST_F(ServicesTest, AnyNetworkCountsAsConnected) {
  Scenes::active().Add("Network").Add<NetworkConnection>();
  // The component is added before the scene changes, and its instance must still answer
  // afterwards.
  Scenes::Load("Bare");
  driver->Frames();
  EXPECT_TRUE(NetworkConnection::instance()->IsConnected()) << "the content is local";
  Device::SimulateReachability(Reachability::ViaCarrierDataNetwork);
  EXPECT_TRUE(NetworkConnection::instance()->IsConnected());
  Device::SimulateReachability(Reachability::NotReachable);
  EXPECT_FALSE(NetworkConnection::instance()->IsConnected());
}

TEST_F(ServicesTest, TheWebViewShowsAPageAndLeavesWhenClosedOrFailingOrOrphaned) {
  // Atomic because the server answers on a thread of its own while the test changes the status.
  std::atomic<int> status = 200;
  const LoopbackServer server([&](const auto&, httplib::Response& response) {
    response.status = status;
    response.body = "<p>メンテナンスの<b>お知らせ</b></p>";
  });
  options.platform.settings.web_view_url = server.url();
  Restart();
  auto& web = Scenes::active().Add("Web").Add<WebViewComponent>();
  // The page opens without a click once the component is added, and its text is read without the
  // tags.
  driver->WaitText("メンテナンスのお知らせ");
  Choose("System/WebView/Close");
  EXPECT_FALSE(driver->IsActive("System/WebView"));

  status = 503;
  web.OnClick();
  // The spinner stands until the answer comes, and a failing status then closes the view.
  EXPECT_TRUE(driver->IsActive("System/WebView/Spinner"));
  driver->Frames(3);
  EXPECT_FALSE(driver->IsActive("System/WebView"));

  status = 200;
  web.Show();
  // The owner goes while the page is still loading, and the view must not stay behind.
  web.Destroy();
  driver->Frames(3);
  EXPECT_FALSE(driver->IsActive("System/WebView"));
}

TEST_F(ServicesTest, ALogThatIsSwitchedOffTellsNobody) {
  std::vector<std::string> heard;
  Console::logger().logMessageReceived.Subscribe([&](const auto& text, auto&&...) { heard.push_back(text); });
  Console::LogWarning("before");
  // Switching the logger off also silences its subscribers, even for an error.
  Console::logger().logEnabled = false;
  Console::LogError("after");
  EXPECT_THAT(heard, testing::ElementsAre("before"));
}

}  // namespace
