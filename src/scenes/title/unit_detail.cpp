/*
 * Builds the panel about one unit, and the overlay "CardDetail" on top of it. `AddPanel` lays out
 * the stage, the profile and the stat rows under one panel, and stores the frame, the puppet's
 * preview and the cost digit in `detail`. The other texts start empty and are not stored, so code
 * that fills them has to find them by object name. `BuildCardDetail` looks up the finished rows
 * that way to add a bonus to each, so it can only do so after `AddPanel`.
 */
#include "scenes/title/unit_detail.h"

#include "engine/canvas/clip_rect.h"
#include "scenes/theme/theme.h"
#include "screens/cards/card_detail_controller.h"
#include "ui/widgets/raycast_target.h"

using namespace theme;

namespace {

// `name` becomes the row's object name, and `CardDetailController` passes the same string to
// `StatText` to reach the row's texts. Rename one here and it must be renamed there.
struct StatRow {
  const char* name;
  const char* label;
  const char* icon;
};

// Six rows of 48 with gaps of 4 take 6 * 48 + 5 * 4 = 308, the whole height of
// `unit_detail::STATS`, so a seventh needs a taller spot.
constexpr StatRow STAT_ROWS[] = {
    {"UnitLife", "LIFE", "cards/life"},
    {"UnitAttack", "攻撃力", "cards/attack"},
    {"UnitMAttack", "魔法攻撃力", "cards/magic_attack"},
    {"UnitDefense", "防御力", "cards/defense"},
    {"UnitMDef", "魔法防御力", "cards/magic_defense"},
    {"UnitAgility", "スピード", "cards/agility"},
};

constexpr Type NUMBER = HEADING.In(palette::TEXT).Right();
// In "CardDetail" a value ends `BONUS_WIDTH + 3 * GRID` from the row's right edge, and the bonus
// takes `BONUS_WIDTH - GRID` after a margin of `3 * GRID`. That leaves one `GRID` between the two.
constexpr float BONUS_WIDTH = 160;

void BuildStage(UnitDetailOverlay& detail, SceneObject& panel) {
  SceneObject& stage = Surface(panel, "Stage", "cards/stage", unit_detail::STAGE).object();
  SceneObject& inside = Node(stage, "Inside", Fill(Insets::All(4)));
  // The rays are 520 square but the stage is only 432 by 392, so they are cut off at this inner
  // node. The pedestal and the puppet hang on the stage itself and are not clipped by it.
  inside.Add<ClipRect>();
  Rays(inside, "Rays", At(anchor::CENTER, {0, 24}, {520, 520}), palette::GOLD.WithAlpha(0.3f));
  Icon(stage, "Pedestal", "cards/pedestal", At(anchor::BOTTOM, {0, 4}, {368, 136}));
  SceneObject& preview = Node(stage, "Preview", Fill(Insets::All(2 * GRID)));
  detail.cardView = preview.Add<UnitPreview>();
  preview.Add<RaycastTarget>();
  auto& tap = preview.Add<::Button>();
  tap.transition = Selectable::Transition::None;
  tap.onClick.Subscribe(detail, &UnitDetailOverlay::OnClickUnit);

  SceneObject& comment = Well(panel, "Comment", At(anchor::BOTTOM_LEFT, {24, 24}, {432, 120}));
  Label(comment, "Text", "", Fill({2 * GRID, GRID, 2 * GRID, GRID}), SMALL.Wrapped().Left());
}

void BuildProfile(UnitDetailOverlay& detail, SceneObject& panel) {
  Image& ribbon = Surface(panel, "NameBg", "theme/ribbon", At(anchor::TOP_RIGHT, {-24, -24}, {608, 56}));
  Label(ribbon.object(), "Name", "", Fill({48, 2, 48, 10}), TITLE);

  Pill(panel, "LevelBg", unit_detail::LEVEL);
  Label(panel, "Level", "", unit_detail::LEVEL, TITLE.In(palette::GOLD));
  RarityStars(panel, "Rarity", At(anchor::TOP_RIGHT, {-216, -90}, {224, 44}));

  SceneObject& cost = Pill(panel, "Cost", At(anchor::TOP_RIGHT, {-24, -88}, {176, 48}));
  Label(cost, "Caption", "コスト", Fill({3 * GRID, 0, 0, 0}), BODY.In(palette::MUTED).Left());
  Image& digit = Icon(cost, "Digit", "digits/0", At(anchor::RIGHT, {-3 * GRID, 0}, {32, 40}));
  digit.color = palette::GOLD;
  detail.cost = digit.object().Add<CostImage>();
  detail.cost->largeFont = Digits();
}

void BuildStats(SceneObject& panel, float value_margin) {
  SceneObject& column = Column(panel, "Parameter", unit_detail::STATS, 4);
  for (const StatRow& stat : STAT_ROWS) {
    SceneObject& row = Well(column, stat.name, Sized({unit_detail::STATS.sizeDelta.x, 48}));
    Icon(row, "Icon", stat.icon, At(anchor::LEFT, {12, 0}, {40, 40}));
    Label(row, "Caption", stat.label, At(anchor::LEFT, {64, 0}, {144, 40}), BODY.In(palette::MUTED).Left());
    // The caption ends at 64 + 144 = 208, so the value can begin at 216.
    Label(row, "Value", "", Fill({216, 0, value_margin, 0}), NUMBER);
  }
}

}  // namespace

SceneObject& unit_detail::AddPanel(UnitDetailOverlay& detail, float value_margin) {
  // Below the header, so that the wallet stays in sight.
  SceneObject& panel = Panel(detail.object(), "Background", Fill({2 * GRID, HEADER_HEIGHT, 2 * GRID, GRID}));
  detail.cardInfoFrame = panel;
  BuildStage(detail, panel);
  BuildProfile(detail, panel);
  BuildStats(panel, value_margin);
  theme::Button(panel, "BackButton", "戻る", At(anchor::BOTTOM_LEFT, {472, 24}, {120, 80}),
                Bind(detail, &UnitDetailOverlay::OnClickBack), Tone::Back);
  return panel;
}

void BuildCardDetail(UIManager& stack) {
  SceneObject& panel =
      unit_detail::AddPanel(Overlay(stack, "CardDetail").Add<CardDetailController>(), BONUS_WIDTH + 3 * GRID);
  for (SceneObject& row : panel.Find("Parameter")->children()) {
    Label(row, "Bonus", "", At(anchor::RIGHT, {-3 * GRID, 0}, {BONUS_WIDTH - GRID, 40}),
          NUMBER.In(palette::GOOD));
  }
  Label(panel, "Legend", "緑の数字は軍備によるボーナスです", unit_detail::FOOT,
        SMALL.In(palette::GOOD).Right());
}
