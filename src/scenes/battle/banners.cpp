/*
 * Builds the start banner, the skill banner and the chain counter out of nodes and keyframed
 * animations. An animation finds its targets by path below the node that holds the animator, with
 * the empty path for that node itself, so the node names here and in the tracks have to change
 * together. The views are handed the nodes that they work on during the battle.
 */
#include "scenes/battle/banners.h"

#include "app/base/game_data_manager.h"
#include "battle/game_start_animation_controller.h"
#include "battle/skills/skill_animation_view.h"
#include "battle/skills/skill_chain_view.h"
#include "data/rows/quest_rows.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "scenes/theme/theme.h"
#include "ui/widgets/raycast_target.h"

namespace {

using namespace theme;
using enum Animated;

// The band opens, the swords meet, the words land on them, and all of it leaves again.
AnimatorController CallToArms() {
  // Keeps the banner invisible until the trigger comes.
  const AnimatorState waiting{"waiting", {{"", Alpha, {{0, 0}}}}};
  // The band is open at 0.2 seconds, the title has shrunk onto it at 0.4, and the fade runs from
  // 1.35 to 1.6. The finishing event shares the time of the last keys, so it cuts none of them
  // short.
  const AnimatorState start{
      "start",
      {{"", Alpha, {{0, 0}, {0.1f, 1}, {1.35f, 1}, {1.6f, 0}}},
       {"Band", ScaleY, {{0, 0}, {0.2f, 1}, {1.35f, 1}, {1.6f, 0}}, Ease::OutCubic},
       {"Band/Streaks", X, {{0, 240}, {1.6f, -240}}},
       {"Swords", Scale, {{0.05f, 0}, {0.35f, 1}}, Ease::OutBack},
       {"Title", Scale, {{0.2f, 2.4f}, {0.4f, 1}, {1.35f, 1.04f}, {1.6f, 1.4f}}, Ease::InQuad},
       {"Title", Alpha, {{0.2f, 0}, {0.35f, 1}}}},
      {{0.3f, "OnPlayStartAnimationSE"}, {1.6f, "OnFinishAnimation"}}};
  return {{waiting, start}, {{.to = "start", .trigger = "Start"}}};
}

// The unit comes in from the left and the words from the right, and both drift on while they are read.
AnimatorController CutIn() {
  // The length comes from the view, so the picture and the view's timing change together.
  // `SECONDS` has to stay above 0.2, or `OUT` would come before `IN` and the keys would be out of
  // order.
  constexpr float END = SkillAnimationView::SECONDS, IN = 0.12f, OUT = END - 0.08f;
  return {{{"show",
            {{"", Alpha, {{0, 0.3f}, {IN, 1}, {OUT, 1}, {END, 0}}},
             {"Band", ScaleY, {{0, 0.2f}, {IN, 1}}, Ease::OutCubic},
             {"Band/Streaks", X, {{0, -320}, {END, 320}}},
             {"Unit", X, {{0, -480}, {IN, -8}, {OUT, 8}, {END, 120}}},
             {"Words", X, {{0, 480}, {IN, 0}, {OUT, 0}, {END, -120}}}}}}};
}

SceneObject& Band(SceneObject& parent, const std::string& art, float height, float y) {
  // Both banners' tracks look for this node as "Band" and for its child as "Band/Streaks".
  SceneObject& band =
      Surface(parent, "Band", art, At(anchor::CENTER, {0, y}, {SCREEN_SIZE.x, height})).object();
  Surface(band, "Streaks", "battle/streaks", Fill({0, 3 * GRID, 0, 3 * GRID}));
  return band;
}

}  // namespace

SceneObject& BuildStartBanner(SceneObject& canvas) {
  constexpr float Y = 72;
  SceneObject& banner = Node(canvas, "StartText");
  // The touch target sits on the outer node, outside the part that fades, so it is there while the
  // banner still waits unseen.
  banner.Add<RaycastTarget>();
  SceneObject& show = Node(banner, "Animation");
  // The alpha track with the empty path fades this group, and everything below it fades along.
  show.Add<CanvasGroup>();
  show.Add<Animator>(CallToArms(), TimeBase::Real);
  show.Add<GameStartAnimationController>();
  Band(show, "battle/start_band", 168, Y);
  Icon(show, "Swords", "battle/swords", At(anchor::CENTER, {0, Y + GRID}, {320, 280}));
  Icon(show, "Title", "battle/start_title", At(anchor::CENTER, {0, Y}, {640, 136}));
  // The title is read once, while building, so the quest must have been chosen by then. The pill
  // has no track of its own and fades with the rest.
  Label(Pill(show, "Quest", At(anchor::CENTER, {0, Y - 144}, {480, 40})), "Text",
        GameDataManager::instance()->quest->GetTitleText(), Fill({3 * GRID, 0, 3 * GRID, 0}));
  return banner;
}

void BuildSkillBanner(SceneObject& canvas) {
  constexpr float Y = 40;
  SceneObject& banner = Node(canvas, "SkillBanner");
  banner.Add<CanvasGroup>();
  banner.Add<Animator>(CutIn(), TimeBase::Real);
  auto& view = banner.Add<SkillAnimationView>();
  // Half as strong as the theme's shade, which leaves the battlefield visible behind the cut-in.
  Shade(banner).color.a /= 2;
  Band(banner, "battle/skill_band", 248, Y);
  view.unitImage = Node(banner, "Unit", At(anchor::CENTER, {-256, Y + 28}, {640, 320})).Add<Image>();

  SceneObject& words = Node(banner, "Words", At(anchor::CENTER, {312, Y}, {464, 200}));
  Icon(words, "Caption", "battle/skill_title", At(anchor::TOP_LEFT, {-12, 0}, {200, 48}));
  // Both texts start empty, and the view keeps the labels so that it can fill them for each skill.
  view.skillNameText = Label(words, "Name", "", TopBand(48, 64), DISPLAY.Left());
  view.skillDetailText =
      Label(words, "Detail", "", BottomBand(0, 76), BODY.Wrapped().Aligned(anchor::TOP_LEFT));
}

void BuildChainCounter(SceneObject& canvas) {
  SceneObject& counter = Node(canvas, "Chain", At(anchor::TOP, {0, -64}, {256, 72}));
  // The scaling happens on this inner node, which leaves the counter's own place and size alone.
  SceneObject& layout = Node(counter, "Layout");
  const AnimatorState land{"land", {{"", Scale, {{0, 1.8f}, {0.25f, 1}}, Ease::OutBack}}};
  layout.Add<Animator>(AnimatorController{{land}}, TimeBase::Real);
  Icon(layout, "Word", "battle/chain_title", At(anchor::RIGHT, {-GRID, -6}, {160, 48}));
  auto& view = counter.Add<SkillChainView>();
  view.layout = layout;
  // The inset of 168 leaves room for the word, which is 160 wide. Aligned right, the number stays
  // next to the word as it gains digits.
  view.num = Label(layout, "Count", "", Fill({0, 0, 168, 0}), DISPLAY.Right());
}
