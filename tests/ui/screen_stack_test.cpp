/*
 * Drives the screen stack through its pages, overlays and back key, and checks what the player
 * would see and which calls the pages get. The pages write their calls into one log that the
 * fixture owns; tests often empty it with std::exchange, so that the next check starts afresh.
 * Opening a page or dialog takes effect over frames, so the driver runs or waits before a test
 * looks.
 */
#include <stdexcept>

#include "engine/core/application.h"
#include "ui/preparation.h"
#include "ui/ui_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Log = std::vector<std::string>;

class LoggingPage : public Component, public IUIPageController {
 public:
  explicit LoggingPage(Log& log) : _log(log) {}

  void Show(const std::any&) override { _log.push_back(object().name + ".Show"); }
  void Hide() override { _log.push_back(object().name + ".Hide"); }
  void OnBack() override { _log.push_back(object().name + ".OnBack"); }

 private:
  Log& _log;
};

// Prepares itself for a second, and then fails if it was opened with true.
class SlowPage final : public LoggingPage, public IUIPageLoadAsync {
 public:
  using LoggingPage::LoggingPage;

  bool isDone() const override { return _preparation.isDone(); }
  // The page must be opened with a bool: with other data, or none, the any_cast throws before the
  // preparation starts.
  void OnPreShow(const std::any& data) override { _preparation.Start(Load(std::any_cast<bool>(data))); }

 private:
  // Static, with its argument by value, so the routine holds nothing of the page while it waits.
  static Routine Load(bool fail) {
    co_await Seconds(1);
    if (fail) throw std::runtime_error("no such picture");
  }

  Preparation _preparation;
};

class ResumingOverlay final : public BaseOverlayComponent, public IOverlayUIResume {
 public:
  int resumed = 0;
  void Resume() override { ++resumed; }
};

class ScreenStackTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    for (const char* name : {"A", "B", "C"}) theme::Page(stack(), name).Add<LoggingPage>(log);
    theme::Page(stack(), "Slow").Add<SlowPage>(log);
    // Fills page A, so a tap that gets through whatever covers the page lands here and shows up in
    // the log.
    theme::Button(*stack().root->Find("A"), "Under", "下", theme::Fill(),
                  [this] { log.push_back("A.tapped"); });
  }

  void Open(const std::string& page) {
    stack().ShowPage(page);
    driver->Frames();
  }

  ResumingOverlay& OpenDetail() {
    auto& detail = theme::Overlay(stack(), "Detail").Add<ResumingOverlay>();
    theme::CloseButton(theme::Modal(detail.object(), "詳細", {900, 500}),
                       Bind(detail, &ResumingOverlay::OnClickClose));
    stack().ShowOverlay("Detail");
    return detail;
  }

  Log log;
};

TEST_F(ScreenStackTest, TheBackKeyWalksTheHistoryAndThenAsksToQuit) {
  Open("A");
  Open("B");
  // The new page is shown before the old one is hidden.
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("A.Show", "B.Show", "A.Hide"));

  driver->Back();
  // Going back calls OnBack on A instead of Show, and hides the other pages, even C and Slow,
  // which were never opened. Their order is left open.
  EXPECT_THAT(log, testing::UnorderedElementsAre("A.OnBack", "B.Hide", "C.Hide", "Slow.Hide"));
  EXPECT_TRUE(driver->IsActive("Pages/A"));
  EXPECT_FALSE(driver->IsActive("Pages/B"));

  // A is the last page in the history, so the back key now asks to quit. Pressed again, it closes
  // the question without quitting.
  driver->Back();
  driver->WaitText("アプリケーションを終了しますか？");
  driver->Back();
  EXPECT_FALSE(driver->IsActive("ConfirmDialog"));
  EXPECT_FALSE(Application::quitting());
  driver->Back();
  driver->TapTextWhenReady("はい");
  EXPECT_TRUE(Application::quitting());
}

TEST_F(ScreenStackTest, TheCurrentPageOpensAgainWithoutHidingAndAnUnknownNameLeavesNoPage) {
  Open("A");
  Open("A");
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("A.Show", "A.Show"));
  // Opening A twice put it into the history twice, so this goes back from A to A instead of asking
  // to quit.
  driver->Back();
  EXPECT_TRUE(driver->IsActive("Pages/A"));
  EXPECT_THAT(std::exchange(log, {}), Contains("A.OnBack"));

  Open("Nowhere");
  EXPECT_THAT(log, ElementsAre("A.Hide"));
  EXPECT_FALSE(driver->IsActive("Pages/A"));
  EXPECT_THAT(stack().pages(), ElementsAre("A", "Nowhere"));
  driver->Back();
  EXPECT_TRUE(driver->IsActive("Pages/A"));
}

TEST_F(ScreenStackTest, APagePreparesBehindACoverThatKeepsTheBackKeyOutAndComesDownWhenItFails) {
  Open("A");
  stack().ShowPage("Slow", true);
  driver->Seconds(0.5);
  EXPECT_TRUE(driver->IsActive("Pages/A"));
  EXPECT_FALSE(driver->CanTap("Pages/A/Under"));
  driver->WaitText("エラーが発生しました。");
  EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("no such picture")));
  driver->TapTextWhenReady("OK");
  // The page that failed has not entered the history.
  EXPECT_THAT(stack().pages(), ElementsAre("A"));

  stack().ShowPage("Slow", false);
  driver->Seconds(0.5);
  // Pressed halfway through the second of preparation. Had the key been kept, it would take Slow
  // out of the history again or ask something once the cover is down.
  driver->Back();
  driver->Wait("Pages/Slow");
  EXPECT_FALSE(driver->IsActive("LoadCanvas"));
  EXPECT_FALSE(stack().overlay()) << "the back key is not kept for later either";
  EXPECT_THAT(stack().pages(), ElementsAre("A", "Slow"));
}

TEST_F(ScreenStackTest, ACoveredOverlayStaysAndIsResumed) {
  const ResumingOverlay& detail = OpenDetail();
  // The final false leaves the buying answer unpressable, so Cancel is the one button listed, and
  // the action fails the test if it runs.
  stack().ShowConfirmDialog(
      "買いますか？", "やめる", "買う", [] { ADD_FAILURE(); }, false);
  driver->Seconds(0.3);
  EXPECT_TRUE(driver->IsActive("Detail"));
  EXPECT_THAT(driver->Buttons(), ElementsAre(HasSubstr("ConfirmDialog/Background/Buttons/Cancel")));

  driver->TapText("やめる");
  driver->TapWhenReady("Detail/Background/CloseButton");
  EXPECT_EQ(detail.resumed, 1);
  driver->WaitGone("Detail");
  EXPECT_FALSE(stack().overlay());
}

TEST_F(ScreenStackTest, AClosingDialogTakesNoSecondTapAndLetsNoneThrough) {
  Open("A");
  int paid = 0;
  stack().ShowDialog(
      "ボーナス", [&] { ++paid; }, "OK");
  driver->Seconds(0.3);
  // The place is taken before the first tap, so the later taps hit the same point while the dialog
  // closes. One reaching page A would log A.tapped.
  const Driver::Node ok = driver->Tree("Dialog/Background/Buttons/OK").front();
  for (int i = 0; i < 3; ++i) driver->TapAt(ok.topLeft + ok.size / 2.0f);
  driver->WaitGone("Dialog");
  EXPECT_EQ(paid, 1);
  EXPECT_THAT(log, ElementsAre("A.Show"));
}

TEST_F(ScreenStackTest, ADialogKeepsTheLabelsThatItIsNotGiven) {
  stack().ShowDialog("一つ目", {}, "閉じる");
  driver->TapTextWhenReady("閉じる");
  driver->WaitGone("Dialog");
  stack().ShowDialog("", {}, "");
  driver->Seconds(0.3);
  EXPECT_TRUE(driver->Shows("一つ目"));
  driver->TapText("閉じる");
}

TEST_F(ScreenStackTest, WhatAnAnswerOpensOutlastsTheDialogThatAsked) {
  const auto again = [] { stack().ShowDialog("三つ目", {}, "閉じる"); };
  stack().ShowConfirmDialog("一つ目", "いいえ", "はい",
                            [again] { stack().ShowDialog("二つ目", again, "次へ"); });
  // The third dialog is opened by the answer to the second and reuses the same Dialog. The half
  // seconds outlast the closing, which must not take the newly opened one with it.
  driver->TapTextWhenReady("はい");
  driver->Seconds(0.5);
  EXPECT_FALSE(driver->IsActive("ConfirmDialog"));
  driver->TapText("次へ");
  driver->Seconds(0.5);
  EXPECT_TRUE(driver->Shows("三つ目"));
  driver->Back();
  EXPECT_FALSE(stack().overlay());
}

}  // namespace
