/*
 * Builds the page "Result", which holds the win and the lose layout side by side, and the animator
 * whose clips reveal one or the other. The clips reach the objects by path, so every name given to
 * a node here has to match the strings in WinClip and LoseClip. The widgets are handed to a
 * ResultUIComponent on the page, which fills and switches them. The reward pages and video offers
 * are then put on the same stack, and the gold page is linked to the result.
 */
#include "scenes/battle/result_screens.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "battle/pause_menu_component.h"
#include "battle/result_animation_component.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/routines/streams.h"
#include "scenes/battle/celebration.h"
#include "scenes/battle/reward_screens.h"
#include "scenes/theme/theme.h"
#include "screens/result/result_ui_component.h"

using namespace celebration;
using namespace theme;

namespace {

// The banner reaches down to 84 and the board up to 136, so they overlap by 52. Both layouts
// therefore build the board first and the banner over it.
constexpr Vec2 BANNER_CENTER{0, 196}, BANNER_SIZE{640, 224};
constexpr Vec2 BOARD_CENTER{0, -40}, BOARD_SIZE{784, 352};
// Room for two lines on why a win is not stored, between its two buttons.
constexpr Vec2 UNSAVED_NOTE_SIZE{560, 72};
// From one of the board's three columns to the next.
constexpr float COLUMN = 240;

// In the order of the bits of a `ClearStatus`.
constexpr std::array STAR_CONDITIONS{"クエストをクリア", "拠点がノーダメージ", "目標タイム以内"};

struct Advice {
  const char* icon;
  const char* text;
};

// One tile per entry. ColumnX centres exactly three, so a fourth would need another layout.
constexpr std::array ADVICE{Advice{"icons/level_up", "ユニットを\n強化しよう"},
                            Advice{"icons/deck", "デッキを\n見直そう"},
                            Advice{"icons/gacha", "ガチャで仲間を\n増やそう"}};

// Columns 0, 1 and 2 lie at -240, 0 and 240 from the middle.
float ColumnX(int index) { return static_cast<float>(index - 1) * COLUMN; }

void EndWithButtons(AnimatorState& clip, float time) {
  FadeIn(clip, "NextButton", time);
  // The event fires as the buttons begin to fade in, not when they are fully there. It replaces
  // the clip's whole list of events, so any others have to be added afterwards.
  clip.events = {{time, "OnFinishAnimation"}};
}

AnimatorState WinClip() {
  AnimatorState clip{"Win"};
  FadeIn(clip, "Shade", 0, 0.3f);
  // The banner strikes at 0.4, and the light, sparkles and confetti all start on that same moment.
  Slam(clip, "WIN/Banner", 0.4f);
  PopIn(clip, "WIN/Light", 0.4f);
  SetOff(clip, "WIN/Light/Sparkles", 0.4f);
  SetOff(clip, "WIN/Confetti", 0.4f);
  // "Stars" and "TimeFrame" have no "WIN/" before them because they are children of the page
  // itself.
  for (const char* part : {"WIN/Board", "Stars", "TimeFrame"}) FadeIn(clip, part, 0.55f);
  for (int i = 0; i < std::ssize(STAR_CONDITIONS); ++i) {
    // The stars land at 1.0, 1.3 and 1.6. The first begins its fall at 0.82, when the board has
    // been fully visible since 0.75, and the last has settled at 1.7, before the buttons at 1.9.
    const float landing = 1 + 0.3f * static_cast<float>(i);
    Slam(clip, fmt::format("Stars/Star{}/Star", i), landing);
    // The clip runs the same for every star, earned or not. For a missed one the parent "Earned"
    // is switched off, so switching on "Landed" below it shows nothing. That is why the two are
    // separate objects: the clip drives one and BuildStar's watcher the other.
    SetOff(clip, fmt::format("Stars/Star{}/Earned/Landed", i), landing);
  }
  EndWithButtons(clip, 1.9f);
  return clip;
}

AnimatorState LoseClip() {
  AnimatorState clip{"Lose"};
  FadeIn(clip, "Shade", 0, 0.6f);
  FadeIn(clip, "LOSE/Banner", 0.2f);
  // The banner drops until 0.9 and tips over by 3 degrees only then, done at 1.2, just as the
  // buttons come.
  clip.tracks.push_back({"LOSE/Banner", Animated::Y, {{0.2f, 160}, {0.9f, 0}}, Ease::OutBounce});
  clip.tracks.push_back({"LOSE/Banner", Animated::Rotation, {{0.9f, 0}, {1.2f, -3}}, Ease::OutBack});
  FadeIn(clip, "LOSE/Board", 0.8f, 0.3f);
  EndWithButtons(clip, 1.2f);
  return clip;
}

SceneObject& Board(SceneObject& outcome) {
  // Returns the inner panel, while the clips fade the outer piece. What callers add to the panel
  // fades along with it.
  return Panel(Piece(outcome, "Board", BOARD_CENTER, BOARD_SIZE), "Panel", Fill());
}

void Banner(SceneObject& outcome, const std::string& art) {
  Icon(Piece(outcome, "Banner", BANNER_CENTER, BANNER_SIZE), "Picture", art);
}

SceneObject& BuildWin(SceneObject& page) {
  SceneObject& win = Node(page, "WIN");
  SceneObject& light = Piece(win, "Light", BANNER_CENTER, {960, 960});
  Rays(light, "Rays", Fill());
  Sparkles(light, 400);
  Board(win);
  Banner(win, "result/win");
  Confetti(win);
  return win;
}

SceneObject& BuildLose(SceneObject& page) {
  SceneObject& lose = Node(page, "LOSE");
  SceneObject& board = Board(lose);
  Label(board, "Heading", "態勢を立て直して、もう一度挑もう！", TopBand(56, 40), HEADING);
  for (int i = 0; i < std::ssize(ADVICE); ++i) {
    // Tiles of 224 at steps of 240 leave gaps of 16. All three take 704 of the board's 784, with
    // 40 free at either side.
    SceneObject& tile = Well(board, "Advice", At(anchor::BOTTOM, {ColumnX(i), 4 * GRID}, {224, 208}));
    Icon(tile, "Icon", ADVICE[i].icon, At(anchor::TOP, {0, -2 * GRID}, {96, 96}));
    Label(tile, "Text", ADVICE[i].text, BottomBand(2 * GRID, 72, GRID));
  }
  Banner(lose, "result/lose");
  return lose;
}

// What an earned star sets off as it lands: a glow, sparks, a chime, and a tick at its condition.
void BuildLanding(SceneObject& earned, const Spot& place) {
  SceneObject& landed = Node(earned, "Landed");
  // The glow is 1.7 times the star, about 218 for 128, and shares its centre.
  Image& glow = Icon(landed, "Glow", "theme/glow", At(anchor::CENTER, place.offset, place.sizeDelta * 1.7f));
  glow.color = palette::GOLD.WithAlpha(0.45f);
  glow.blend = Blend::Additive;
  Sparkles(glow.object(), 120);
  Icon(landed, "Tick", "theme/check", At(anchor::BOTTOM_LEFT, {-6, 18}, {32, 32}));
  // A clip with no tracks, just an event at its very start: switching the object on is what sounds
  // the chime, played by the component added next.
  landed.Add<Animator>(AnimatorController{{{.name = "chime", .events = {{0, "OnStartSE"}}}}}, TimeBase::Real);
  landed.Add<ResultAnimationComponent>().starSE = SEData::UnitIncomeUp;
}

void BuildStar(SceneObject& stars, int index) {
  constexpr Spot PLACE = At(anchor::CENTER, {0, 24}, {128, 128});
  // The number in the name is what WinClip builds its paths from.
  SceneObject& slot = Piece(stars, fmt::format("Star{}", index), {ColumnX(index), 0}, {224, 176});
  SceneObject& pill = Pill(slot, "Condition", BottomBand(0, 40));
  Text& condition = Label(pill, "Text", STAR_CONDITIONS[index], Fill({12, 0, 12, 0}), SMALL);
  Icon(slot, "Socket", "result/star_socket", PLACE);
  SceneObject& earned = Node(slot, "Earned");
  BuildLanding(earned, PLACE);

  // A star that was missed leaves its socket empty.
  auto& star = Icon(slot, "Star", "result/star", PLACE).object().Add<Toggle>();
  // `interactable` is the one switch for an earned star. When it is off, this clear tint hides the
  // star, and the watcher switches off the landing effects and mutes the condition's text.
  star.tints.disabled.a = 0;
  Watch(
      slot, [&star] { return star.interactable; },
      [&earned, &condition](bool lit) {
        earned.SetActive(lit);
        condition.color = lit ? palette::GOLD : palette::MUTED;
      });
}

Text& TimeField(SceneObject& frame, std::string name, std::string caption, float x, const Type& type) {
  SceneObject& well = Well(frame, std::move(name), At(anchor::CENTER, {x, 0}, {344, 72}));
  Label(well, "Caption", std::move(caption), At(anchor::LEFT, {2 * GRID, 0}, {128, 40}), CAPTION.Left());
  return Label(well, "Value", "", Fill({148, 0, 2 * GRID, 0}), type.Right());
}

void BuildTimes(ResultUIComponent& result) {
  // Two fields of 344 at -180 and 180 fill the 704 exactly, with a gap of 16 between them.
  SceneObject& frame = Piece(result.object(), "TimeFrame", {0, -152}, {704, 72});
  result.timeFrame = frame;
  result.time = TimeField(frame, "Time", "クリアタイム", -180, TITLE.In(palette::GOLD));
  result.targetTIme = TimeField(frame, "TargetTime", "目標タイム", 180, TITLE);
}

void BuildButtons(ResultUIComponent& result) {
  // The clips' path "NextButton" means this row, not the button of the same name inside it, so all
  // the buttons and the note fade in together.
  SceneObject& row = Row(result.object(), "NextButton", BottomBand(3 * GRID, BUTTON_SIZE.y), 3 * GRID);
  // The row is not made by Piece, so it needs its own group for the fade to act on.
  row.Add<CanvasGroup>();
  // The row holds the buttons and the note for every outcome; the component gets a reference to
  // each, to choose what is shown. Their order here is their order on screen.
  result.RestartButton = theme::Button(row, "RestartButton", "やり直す", Sized(BUTTON_SIZE),
                                       PauseMenuComponent::RestartBattle, Tone::Back);
  result.giveUpButton = theme::Button(row, "GiveUpButton", "あきらめる", Sized(BUTTON_SIZE),
                                      Bind(result, &ResultUIComponent::OnClickGiveUp), Tone::Back);
  SceneObject& note = Well(row, "Unsaved", Sized(UNSAVED_NOTE_SIZE));
  result.unsavedNote = Label(note, "Text", "", Fill({2 * GRID, 0, 2 * GRID, 0}), SMALL);
  result.storeButton = theme::Button(row, "StoreButton", "再試行", Sized(BUTTON_SIZE),
                                     Bind(result, &ResultUIComponent::OnClickStoreAgain));
  result.nextButton =
      theme::Button(row, "NextButton", "次へ", Sized(BUTTON_SIZE), Bind(result, &ResultUIComponent::Next));
}

ResultUIComponent& BuildResultPage(UIManager& stack) {
  SceneObject& page = Page(stack, "Result");
  auto& result = page.Add<ResultUIComponent>();
  result.resultCanvas = stack.object();
  // First among the children, to lie behind all the rest.
  Shade(page);
  result.Win = BuildWin(page);
  result.Lose = BuildLose(page);
  result.Stars = Piece(page, "Stars", {0, -4}, {704, 176});
  for (int i = 0; i < std::ssize(STAR_CONDITIONS); ++i) BuildStar(*result.Stars, i);
  BuildTimes(result);
  BuildButtons(result);

  // The page rests in the empty "idle" until one of the triggers picks a clip. Neither transition
  // names a state to start from.
  const AnimatorController outcomes{{{"idle"}, WinClip(), LoseClip()},
                                    {{.to = "Win", .trigger = "Win"}, {.to = "Lose", .trigger = "Lose"}}};
  page.Add<Animator>(outcomes, TimeBase::Real);
  return result;
}

}  // namespace

ResultUIComponent& BuildResultScreens(UIManager& stack) {
  ResultUIComponent& result = BuildResultPage(stack);
  // Needs the result page from the line above, to store the gold page in it.
  result.goldGetUIController = BuildRewardPages(stack);
  BuildVideoOffers(stack);
  return result;
}
