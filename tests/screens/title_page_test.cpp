/*
 * Plays the title page through the running app, from the start button to the stage select. The
 * terms overlay stands between the two until the stored version matches the one in the content.
 * Tests change the preferences or the content folder first and then call Restart, so that the next
 * ReachTitle meets the new state.
 */
#include "app/base/game_preference.h"
#include "engine/canvas/scroll_view.h"
#include "platform/preference_store.h"
#include "scenes/theme/surfaces.h"
#include "screens/title/tos_and_license_overlay_controller.h"
#include "services/tos_service.h"
#include "support/altered_content.h"
#include "support/player.h"

namespace {

using TitlePageTest = PlayerTest;

TEST_F(TitlePageTest, TheTermsAreAskedUntilAcceptedAndAgainWhenTheyChange) {
  ReachTitle();
  EXPECT_FALSE(driver->IsActive("FrontObject/Footer"));
  driver->Tap(START_BUTTON);
  driver->Seconds(0.5);
  driver->Drag({568, 400}, {568, 200});
  const ScrollView& terms = driver->Get<ScrollView>("Overlay/TOS");
  // The list must really have left its top, which is 1, or the later check that a reopened overlay
  // starts at 1 would prove nothing.
  ASSERT_LT(terms.verticalNormalizedPosition(), 0.9f);
  driver->TapText("同意しない");

  driver->TapWhenReady(START_BUTTON);
  driver->Seconds(0.5);
  // The reference taken before the refusal is read again, so the overlay object has to outlive its
  // closing.
  EXPECT_FLOAT_EQ(terms.verticalNormalizedPosition(), 1);
  driver->TapText("同意する");
  WaitPage("NewStageQuestSelect");
  driver->WaitGone("Overlay/TOS");
  driver->Back();
  EXPECT_TRUE(driver->Shows("アプリケーションを終了しますか？")) << "the title is not in the history";

  Restart();
  ReachTitle();
  driver->Tap(START_BUTTON);
  WaitPage("NewStageQuestSelect");

  // A stored text that differs from the content's version is enough to bring the terms back.
  PreferenceStore::SetString(TOSService::PREF_KEY, "an older version");
  Restart();
  ReachTitle();
  driver->Tap(START_BUTTON);
  EXPECT_TRUE(driver->IsActive("Overlay/TOS"));
}

// The terms come in a download: whatever editor saved them, and whatever they hold, they are laid out.
TEST_F(TitlePageTest, TermsOfAnyBytesAreShownAndAccepted) {
  // Each text begins with a byte-order mark.
  options.platform.contentFolder =
      ContentWithBundle(folder.path() / "content", "tos",
                        {{"tos.txt", "\xef\xbb\xbf第一条\xef\xbf\xbf\xed\xa0\x80\xff規約\xef\xbf\xbe"},
                         {"version.txt",
                          "\xef\xbb\xbf"
                          "2"}});
  Restart();

  ReachTitle();
  driver->Tap(START_BUTTON);
  driver->Wait("Overlay/TOS");
  const TextLayout& shown = driver->Get<TOSAndLicenseOverlayController>("Overlay/TOS").text->layout();
  // The byte-order mark is dropped. An encoded noncharacter becomes one replacement mark, as at
  // the end, while the surrogate's three bytes and the lone ff give one each: 1 + 3 + 1 = 5 in the
  // middle.
  EXPECT_EQ(shown.characters(), U"第一条\ufffd\ufffd\ufffd\ufffd\ufffd規約\ufffd");
  driver->TapTextWhenReady("同意する");
  WaitPage("NewStageQuestSelect");
  EXPECT_EQ(PreferenceStore::GetString(TOSService::PREF_KEY), "2");
}

TEST_F(TitlePageTest, WinningTheCampaignChangesTheArt) {
  ReachTitle();
  EXPECT_EQ(driver->Get<Image>("TitleBackground").sprite, theme::Art("title"));
  PreferenceStore::SetBool(GamePreference::TITLE_IMAGE_CHANGE, true);
  Restart();
  ReachTitle();
  EXPECT_EQ(driver->Get<Image>("TitleBackground").sprite, theme::Art("title_alt"));
}

TEST_F(TitlePageTest, ContentWithoutTermsGivesTheErrorDialog) {
  // The bundle holds the text but no version.txt, and the start button must then end in the dialog
  // and not in the stage select.
  options.platform.contentFolder =
      ContentWithBundle(folder.path() / "content", "tos", {{"tos.txt", "版のない規約"}});
  Restart();

  ReachTitle();
  driver->Tap(START_BUTTON);
  driver->WaitText("エラーが発生しました");
  EXPECT_FALSE(driver->IsActive("Pages/NewStageQuestSelect"));
}

}  // namespace
