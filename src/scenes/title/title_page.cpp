/*
 * Builds the title page, with its background, logo, start button and version, and two overlays for
 * long texts that differ in name, title and answers. The page does without header and footer. It
 * is switched on at the end of its construction, and the logo's entrance needs no trigger, since
 * its animator has a single state.
 */
#include "scenes/title/title_page.h"

#include <utility>

#include "engine/animation/animator.h"
#include "scenes/theme/theme.h"
#include "screens/title/title_page_controller.h"
#include "screens/title/tos_and_license_overlay_controller.h"
#include "ui/widgets/application_version_view.h"

using namespace theme;

namespace {

// The logo drops in, and then stays still: a logo that hovered would have the screen drawn anew at every
// frame, which costs a machine without a graphics card more than a menu at rest should.
void BuildLogo(SceneObject& art) {
  // An empty path means the animator's own object. The Y keys are offsets from the logo's place:
  // it starts 48 above and lands after 0.6 s, but is opaque after 0.3 s, so the bounce is seen in
  // full.
  SceneObject& logo = Icon(art, "Logo", "logo", At(anchor::TOP, {0, -3 * GRID}, {640, 240})).object();
  const AnimatorState enter{.name = "enter",
                            .tracks = {{"", Animated::Y, {{0, 48}, {0.6f, 0}}, Ease::OutBack},
                                       {"", Animated::Alpha, {{0, 0}, {0.3f, 1}}}}};
  logo.Add<Animator>(AnimatorController{{enter}}, TimeBase::Real);
}

void BuildTextOverlay(UIManager& stack, std::string name, std::string title, Answers answers) {
  auto& dialog = Overlay(stack, std::move(name)).Add<TOSAndLicenseOverlayController>();
  TextDialog(dialog, std::move(title), answers);
  // TextDialog must have run, as it sets `text`, from which the search for the enclosing scroll
  // view starts.
  dialog.scroll = dialog.text->object().GetInParent<ScrollView>();
}

}  // namespace

void BuildTitlePage(UIManager& stack) {
  SceneObject& page = Page(stack, "Title");
  auto& title = page.Add<TitlePageController>();
  title.isShowHeader = title.isShowFooter = false;
  title.background = Surface(page, "TitleBackground", "title");
  title.newImage = Art("title_alt");

  // The parts hang on the picture and not on the page, so they keep their places on it.
  SceneObject& art = title.background->object();
  BuildLogo(art);
  auto& start =
      theme::Button(art, "StartButton", "ゲームスタート", At(anchor::BOTTOM, {0, 6 * GRID}, {280, 80}),
                    Bind(title, &TitlePageController::OnClickGameStart));
  // Just the caption pulses; the button and its touch area keep their size.
  Pulse(LabelOf(Sounding(start)).object());

  Text& version = Label(art, "Version", "", At(anchor::BOTTOM_RIGHT, {-2 * GRID, GRID}, {240, 28}),
                        SMALL.Right().Outlined());
  version.object().Add<ApplicationVersionView>().text = version;
  page.SetActive(true);

  BuildTextOverlay(stack, "TOS", "利用規約", Answers::CancelAndOk);
  BuildTextOverlay(stack, "License", "インフォメーション", Answers::Ok);
}
