/*
 * Starts the game through its real boot, then swaps the title scene for one with the header, the
 * footer and two pages. Open waits for that scene, shows a page and waits until it is there, so a
 * test can act at once. The tests look at the bars after the wallet, the network or the bundle
 * source has changed.
 */
#include "data/user_data.h"
#include "platform/bundles/bundle_service.h"
#include "platform/device.h"
#include "progression/reset_reward.h"
#include "scenes/title/header_and_footer.h"
#include "ui/base_title_page_controller.h"
#include "ui/ui_test.h"

namespace {

using testing::ElementsAre;

class MenuPage final : public BaseTitlePageController {
  void Hide() override {}
};

// The real boot and loading, and then a "Title" with nothing but the two bars and two pages.
class HeaderTest : public UITest {
 protected:
  HeaderTest() {
    options.firstScene = "Boot";
    options.registerMore = [] { Scenes::Register("Title", BuildMenus); };
  }

  static void BuildMenus(Scene& scene) {
    UIManager& menus = theme::ScreenStack(scene, "Canvas", 0);
    BuildHeader(menus);
    BuildFooter(menus);
    // The two pages ask for opposite things: Bare wants no header, while Shop wants it with a
    // title and the legal notice button but without the diamond.
    theme::Page(menus, "Bare").Add<MenuPage>().isShowHeader = false;
    auto& shop = theme::Page(menus, "Shop").Add<MenuPage>();
    shop.isShowTitle = shop.isShowTokushoButton = true;
    shop.isShowDiamond = false;
    shop.titleText = "お店";
  }

  void Open(const std::string& page) {
    driver->WaitScene("Title");
    stack().ShowPage(page);
    driver->Wait("Pages/" + page);
  }
};

TEST_F(HeaderTest, FollowsTheWalletAndTheResetCountAlsoWhileHidden) {
  Open("Bare");
  EXPECT_FALSE(driver->IsActive("Header"));
  // The wallet changes while the header is inactive, so the numbers must be right when Shop brings
  // it back. Gold is set to its largest value, which has to appear in full.
  UserData::CreateInstance().set_gold(UserData::MAX_VALUE);
  UserData::CreateInstance().set_redDiamond(7);
  Open("Shop");
  EXPECT_THAT(driver->Texts("Header/Values"), ElementsAre("99999999999999999", "7"));
  EXPECT_TRUE(driver->Shows("お店"));

  ResetReward::onChangeResetCount()(2);
  EXPECT_THAT(driver->Texts("Header/Values/ResetNum"), ElementsAre("2"));
}

TEST_F(HeaderTest, TheGachaTabNeedsANetwork) {
  Open("Shop");
  // The network goes away after Open, when boot and loading are already done.
  Device::SimulateReachability(Reachability::NotReachable);
  driver->TapTextWhenReady("ガチャ");
  driver->WaitText("ネットワークにつながっておりません。");
  // The tap must bring up the message and leave the pages as they were.
  EXPECT_THAT(stack().pages(), ElementsAre("Shop"));
}

TEST_F(HeaderTest, ALegalNoticeThatCannotBeLoadedTakesTheCoverDown) {
  Open("Shop");
  // Boot loads from the real source, so the address changes after it. The folder does not exist,
  // which makes the request fail.
  BundleService::SetSourceUrl("file://" + (folder.path() / "nowhere").string());
  driver->TapWhenReady("Header/TokushoButton");
  driver->WaitText("エラーが発生しました。");
  // A cover left up after the failure would keep the player from the menu.
  EXPECT_FALSE(driver->IsActive("LoadCanvas"));
}

}  // namespace
