/*
 * Builds the options as one modal: two volume sliders, two check boxes and a row of buttons, all
 * bound to a single component that also keeps references to the sliders and boxes. A slider
 * reports in two steps, every change while it moves and then its release, upon which the settings
 * are saved. A check box has just the change to report.
 */
#include "scenes/title/options_overlay.h"

#include <fmt/format.h>

#include <utility>

#include "app/base/sound_manager.h"
#include "scenes/theme/theme.h"
#include "screens/options/option_overlay_component.h"

using namespace theme;

namespace {

using Options = OptionOverlayComponent;

constexpr float LINE_HEIGHT = 64;

// A well for two lines of settings.
SceneObject& Section(SceneObject& panel, std::string name, std::string heading, float top) {
  // The heading takes 32 from `top`, and the well begins 4 below it.
  Label(panel, name + "Heading", std::move(heading), TopBand(top, 32, 5 * GRID),
        BODY.In(palette::GOLD).Left());
  // Fits Line exactly: one grid step, two lines of 64, one more step. A third line needs a taller
  // well.
  return Well(panel, std::move(name), TopBand(top + 36, 2 * LINE_HEIGHT + 2 * GRID, 4 * GRID));
}

constexpr Spot Line(int index) {
  return TopBand(GRID + static_cast<float>(index) * LINE_HEIGHT, LINE_HEIGHT, 3 * GRID);
}

::Slider& Volume(Options& options, SceneObject& line, std::string label, void (Options::*onChange)(float)) {
  Label(line, "Label", std::move(label), At(anchor::LEFT, {0, 0}, {104, 40}), BODY.Left());
  ::Slider& slider = theme::Slider(line, "Slider", Fill({104, GRID, 88, GRID}));
  // A drag changes the value many times, so the change handler just applies it and saving waits
  // for the release.
  slider.onValueChanged.Subscribe(Bind(options, onChange));
  slider.onReleased.Subscribe(Bind(options, &Options::SaveBGMAndSESettings));

  Text& percent = Label(line, "Percent", "", At(anchor::RIGHT, {0, 0}, {88, 40}), BODY.Right());
  const auto show = [&percent](float volume) { percent.text = fmt::format("{:.0f}%", volume * 100); };
  // Called once by hand, or the percentage would stay blank until the slider is first moved. A
  // volume of 0.456 reads "46%". The lambda refers to the label in the scene, not to a local
  // object, so it can outlive this function.
  show(slider.value());
  slider.onValueChanged.Subscribe(percent, show);
  return slider;
}

void BuildVolumes(Options& options, SceneObject& well) {
  options.bgmSlider = Volume(options, Node(well, "BGM", Line(0)), "BGM", &Options::OnChangeBGMValue);
  options.seSlider = Volume(options, Node(well, "SE", Line(1)), "効果音", &Options::OnChangeSEValue);
  // A sample, since no effect is playing by which to judge the new volume.
  options.seSlider->onReleased.Subscribe(
      [] { SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide); });
}

void BuildSwitches(Options& options, SceneObject& well) {
  options.alwaysShowStory =
      Sounding(CheckBox(well, "AlwaysShowStory", "読んだストーリーも毎回表示する", Line(0)));
  options.alwaysShowStory->onValueChanged.Subscribe(Bind(options, &Options::OnToggleAlwaysStoryShow));
  options.notificationSetting = Sounding(CheckBox(well, "Notification", "通知を受け取る", Line(1)));
  options.notificationSetting->onValueChanged.Subscribe(Bind(options, &Options::OnToggleNotification));
}

}  // namespace

void BuildOptionsOverlay(UIManager& stack) {
  auto& options = Overlay(stack, "Options").Add<Options>();
  SceneObject& panel = Modal(options.object(), "設定", {784, 536});
  CloseButton(panel, Bind(options, &Options::OnClickClose));
  // The sections are placed by hand. The second starts 24 grid steps below the first, and each
  // takes 164 plus two steps, so a taller one must push the next down.
  BuildVolumes(options, Section(panel, "Sound", "サウンド", 5 * GRID));
  BuildSwitches(options, Section(panel, "Game", "ゲーム", 29 * GRID));

  SceneObject& row = ButtonRow(panel);
  const Spot size = Sized(BUTTON_SIZE);
  Sounding(theme::Button(row, "Licenses", "ライセンス", size, Bind(options, &Options::OnClickLicense),
                         Tone::Back));
  Sounding(
      theme::Button(row, "Credits", "クレジット", size, Bind(options, &Options::OnClickCredit), Tone::Back));
  // Bound to the same handler as the cross in the corner, so both ways out act alike.
  theme::Button(row, "Close", "閉じる", size, Bind(options, &Options::OnClickClose));
}
