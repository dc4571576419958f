/*
 * Lays out the battle's controls and hands the finished widgets to components that already sit on
 * the game manager's object, which show their state through them and receive the presses. The
 * gauges and texts that belong to no single manager are collected in one BattleHud on the canvas.
 * Children made later lie over earlier ones, so the order of the calls decides both what covers
 * what and which control gets a touch.
 */
#include "scenes/battle/hud.h"

#include "battle/base_camp_level_up_component.h"
#include "battle/battle_hud.h"
#include "battle/camera_move_controller.h"
#include "battle/card_manager.h"
#include "battle/card_view.h"
#include "battle/coin_data.h"
#include "battle/game_manager.h"
#include "battle/game_ui_controller.h"
#include "battle/player_auto_play.h"
#include "battle/skills/skill_button_controller.h"
#include "battle/skills/skill_button_view.h"
#include "battle/time_control.h"
#include "battle/units/unit_life_component.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/size_to_content.h"
#include "engine/core/clock.h"
#include "engine/routines/streams.h"
#include "scenes/battle/banners.h"
#include "scenes/theme/theme.h"
#include "ui/widgets/button_colors.h"
#include "ui/widgets/ui_button_animation.h"

namespace {

using namespace theme;

constexpr Vec2 CARD_SIZE{120, 156}, ROUND_SIZE{64, 64}, SKILL_SIZE{64, 64};
constexpr Type NUMBER = Type{36}.Outlined();

// With its middle at a point measured from the parent's bottom left.
constexpr Spot Around(Vec2 center, Vec2 size) {
  // Anchored at the corner but with its pivot in the middle: a center of {80, 108} with a size of
  // 128 covers 16 to 144 across and 44 to 172 up.
  return {anchor::BOTTOM_LEFT, anchor::BOTTOM_LEFT, anchor::CENTER, center, size};
}

// The round buttons stand along the top edge, counted from the right.
constexpr Spot CornerButton(int place) {
  // Place 0 is the stop button and place 1 the speed button, one button width and one gap further
  // left.
  return At(anchor::TOP_RIGHT, {-2 * GRID - place * (ROUND_SIZE.x + GRID), -GRID}, ROUND_SIZE);
}

// Behind a button: a light that breathes for as long as the button can be pressed.
void Beckon(SceneObject& button, const std::string& art, float reach, Color color) {
  // Negative insets push the halo out past the button by `reach` on every side. Call this before
  // adding the button's face, or the light lies over it.
  SceneObject& halo = Node(button, "Halo", Fill(Insets::All(-reach)));
  const AnimatorState breathe{
      .name = "breathe",
      .tracks = {{"", Animated::Alpha, {{0, 1}, {0.6f, 0.4f}, {1.2f, 1}}, Ease::InOutSine}},
      .loop = true};
  // The empty path in the clip means this very object, and the group is what its alpha track
  // fades.
  halo.Add<CanvasGroup>();
  // Real time keeps the pace of the breath apart from the clock's scale. Game time stands still at
  // scale 0, which is why the watcher below swaps the two.
  Animator& breathing = halo.Add<Animator>(AnimatorController{{breathe}}, TimeBase::Real);
  breathing.posesOnlyWhenDrawn = true;
  // It holds its breath while the battle is stopped, as everything behind the pause menu does.
  Watch(
      breathing, [] { return Clock::timeScale() == 0; },
      [&breathing](bool stopped) { breathing.timeBase = stopped ? TimeBase::Game : TimeBase::Real; });
  Image& light = Icon(halo, "Light", art);
  light.color = color;
  // The button's state works on the light's colour and the breath on the group's alpha, so neither
  // overwrites the other.
  light.object().Add<ChangeColorWithParentButtonState>();
}

// Given to the card manager as its template, so it sees nothing but the new object. Whatever
// differs from card to card is left to the CardView; the digit 0 is just a first picture.
void BuildCard(SceneObject& card) {
  Put(card, Around(CardManager::InitialButtonPosition, CARD_SIZE));
  card.Add<Image>(Art("battle/card_back"));
  card.Add<CardButton>().tints.disabled = Color{0.45f, 0.47f, 0.56f};
  card.Add<UIButtonAnimation>().colorAnimation = false;
  auto& view = card.Add<CardView>();
  view.inGame = true;
  view.font = Digits();
  // Over the card's own plate, which darkens with the card just when the player wants to read the cost.
  SceneObject& plate =
      Icon(card, "Cost", "battle/cost_plate", Around({22, CARD_SIZE.y - 22}, {48, 48})).object();
  view.cost = Icon(plate, "Digit", "digits/0", Sized({32, 40}));
  // Shrinks the 32 by 40 digit to about 27 by 34, to sit within the 48 wide plate.
  view.cost->transform().set_scale(0.85f);
}

void Hand(SceneObject& parent, CardManager& cards, BattleHud& hud) {
  // The sockets take their places from the same function of CardManager that gives the positions
  // of the hand, so a change there moves them too.
  for (int slot = 0; slot < CardManager::SLOTS; ++slot) {
    Icon(parent, "Slot", "battle/slot", Around(CardManager::CalculateButtonPosition(slot), CARD_SIZE));
  }
  // The pile stands at the spot where BuildCard puts a new card, moved by 12 right and down, so
  // cards seem to come from it.
  SceneObject& pile =
      Node(parent, "Pile", Around(CardManager::InitialButtonPosition + Vec2(12, -12), {90, 117}));
  // The straight one comes last and so lies on top of the two that lean.
  for (const float lean : {-7.0f, 5.0f, 0.0f})
    Icon(pile, "Back", "battle/card_back").transform().set_rotation(lean);
  // Of the 104 width the caption gets 12 to 60 and the number 56 to 92; they are aligned to
  // opposite ends to stay apart.
  SceneObject& count = Pill(pile, "Count", At(anchor::BOTTOM, {0, -16}, {104, 32}));
  Label(count, "Caption", "残り", Fill({12, 0, 44, 0}), CAPTION.Left());
  hud.cardsLeft = Label(count, "Number", "", Fill({56, 0, 12, 0}), BODY.Right());

  cards.deckCount = pile;
  // Made after the sockets and the pile, so that the cards below it are drawn over both.
  cards.rootCanvas = Node(parent, "Hand");
  cards.buttonTemplate = {"Card", BuildCard};
}

void Coins(SceneObject& parent, CoinData& coins, BattleHud& hud) {
  SceneObject& purse = Well(parent, "Coins", At(anchor::BOTTOM_LEFT, {184, 40}, {148, 56}));
  coins.coinText = Label(purse, "Text", "", Fill({40, 0, 8, 0}), NUMBER.In(palette::GOLD));
  Icon(purse, "Icon", "battle/coin", At(anchor::LEFT, {-24, 0}, {64, 64}));
  // White leaves the fill picture, set on the next line, its own colours.
  hud.coinGauge = Gauge(parent, "CoinGauge", At(anchor::BOTTOM_LEFT, {160, 2}, {826, 22}), colors::WHITE);
  hud.coinGauge->fill->Get<Image>()->sprite = Art("battle/coin_fill");
}

void BaseLevel(SceneObject& parent, BaseCampLevelUpComponent& camp, BattleHud& hud) {
  SceneObject& object = Node(parent, "BaseLevelUp", Around({80, 108}, {128, 128}));
  ::Button& button = MakeButton(object, Bind(camp, &BaseCampLevelUpComponent::LevelUp));
  // Before the face, so that the glow shows just around its rim.
  Beckon(object, "theme/glow", 40, palette::GOLD);
  button.targetGraphic = Surface(object, "Face", "battle/base_button");
  // The swap changes the face alone. The arrow below therefore follows the button's state through
  // a component of its own.
  button.transition = Selectable::Transition::SpriteSwap;
  button.sprites.disabled = Art("battle/base_button_dead");
  Icon(object, "Keep", "battle/keep", At(anchor::CENTER, {0, 18}, {72, 72}));
  Icon(object, "Up", "battle/up", At(anchor::CENTER, {42, 38}, {40, 40}))
      .object()
      .Add<ChangeColorWithParentButtonState>();
  Label(object, "Caption", "拠点Lv", At(anchor::CENTER, {-10, -28}, {72, 24}), SMALL.Outlined());
  camp.levelText =
      Label(object, "Level", "", At(anchor::CENTER, {36, -27}, {24, 28}), BODY.In(palette::GOLD).Outlined());

  SceneObject& price = Pill(object, "Price", At(anchor::BOTTOM, {0, -32}, {96, 40}));
  Image& digit = Icon(price, "Digit", "digits/0", At(anchor::CENTER, {16, 0}, {32, 40}));
  digit.transform().set_scale(0.8f);
  // The coin is a child of the digit, so it shares the scale of 0.8 (its offset of 40 becomes 32)
  // and goes out of sight when the digit's object is switched off.
  Icon(digit.object(), "Coin", "battle/coin", At(anchor::CENTER, {-40, 0}, {40, 40}));
  // Fills the same pill as the digit and coin, so it is meant to be seen in their place. The HUD
  // gets the whole object to switch.
  hud.topLevelMark = Label(price, "Max", "MAX", Fill(), BODY.In(palette::GOLD)).object();

  camp.LevelUpButton = button;
  camp.costImage = digit;
  camp.numberFont = Digits();
  hud.baseCamp = camp;
}

void BuildSkillButton(SceneObject& object) {
  Put(object, Sized(SKILL_SIZE));
  ::Button& button = MakeButton(object);
  // From here on the order is the stacking: halo, icon, shade, then the seconds on top.
  Beckon(object, "battle/skill_glow", 14, colors::WHITE);
  auto& view = object.Add<SkillButtonView>();
  view.skillIcon = Surface(object, "Icon", "theme/plate");
  button.targetGraphic = view.skillIcon;
  button.tints.disabled = Color{0.8f, 0.8f, 0.8f};
  view.timeImage = Icon(object, "Spent", "battle/skill_shade");
  // A radial fill lets the shade cover a part of the circle rather than all or nothing.
  view.timeImage->fill = Image::Fill::Radial;
  view.timeText = Label(object, "Time", "", Fill(), TITLE);
}

SceneObject& SkillBar(SceneObject& parent) {
  SceneObject& bar =
      Row(parent, "Skills", At(anchor::BOTTOM_LEFT, {2 * GRID, 186}, SKILL_SIZE), GRID, anchor::LEFT);
  // The bar starts as wide as one button and grows with its content. BuildHud passes the bar to
  // the camera as a touch area, so its width has to cover all the buttons in it.
  bar.Add<SizeToContent>(SizeToContent::Fit::Width);
  bar.Add<SkillButtonController>().buttonTemplate = {"Skill", BuildSkillButton};
  return bar;
}

// `side` is -1 for the player's and 1 for the enemy's. Each empties towards its own emblem.
BattleHud::BaseGauge BaseLife(SceneObject& parent, std::string name, SceneObject& base, float side) {
  const bool enemy = side > 0;
  SceneObject& object = Node(parent, std::move(name), At(anchor::TOP, {side * 216, -12}, {216, 28}));
  ::Slider& bar = Gauge(object, "Gauge", Fill(), enemy ? palette::BAD : palette::GOOD);
  // The player's bar (side -1) keeps its scale of 1; the enemy's gets -1 and is mirrored. The
  // emblem hangs on the parent, not on the bar, so it is not mirrored; at 126 from the middle it
  // stands 18 beyond the bar's end at 108.
  bar.transform().set_scale({-side, 1});
  Icon(object, "Emblem", enemy ? "battle/medal_enemy" : "battle/medal_ally",
       At(anchor::CENTER, {side * 126, -6}, {52, 52}));
  // Looked up once, so the base must carry its life component before the HUD is built.
  return {base.Get<UnitLifeComponent>(), bar};
}

void ClockPlate(SceneObject& parent, BattleHud& hud) {
  SceneObject& plate =
      Icon(parent, "Clock", "battle/clock_plate", At(anchor::TOP, {0, 0}, {224, 56})).object();
  hud.clock = Label(plate, "Text", "", Fill({68, 0, 24, 8}), BODY.Left());
}

SceneObject& StopButton(SceneObject& parent) {
  auto& ui = parent.Add<GameUIController>();
  return RoundButton(parent, "Stop", "battle/pause", CornerButton(0),
                     Bind(ui, &GameUIController::OnClickStop))
      .object();
}

SceneObject& SpeedButton(SceneObject& parent, TimeControl& time) {
  time.buttonImage = Surface(parent, "Speed", "battle/speed_1", CornerButton(1));
  // The picture for Normal is the one that the button was just built with; keep the two the same.
  time.pairs = {{GameSpeed::Normal, Art("battle/speed_1")},
                {GameSpeed::Fast2x, Art("battle/speed_2")},
                {GameSpeed::Fast3x, Art("battle/speed_3")}};
  return MakeButton(time.buttonImage->object(), Bind(time, &TimeControl::OnClickFastForward)).object();
}

SceneObject& AutoButton(SceneObject& parent, PlayerAutoPlay& player) {
  // Built with the picture for "on"; just the one for "off" is handed over separately.
  player.buttonImage =
      Surface(parent, "Auto", "battle/auto_on", At(anchor::TOP_LEFT, {2 * GRID, -GRID}, ROUND_SIZE));
  player.offSprite = Art("battle/auto_off");
  return Sounding(MakeButton(player.buttonImage->object(), Bind(player, &PlayerAutoPlay::OnClickAutoPlay)))
      .object();
}

}  // namespace

// The game manager's object must already hold PlayerAutoPlay, CoinData, BaseCampLevelUpComponent,
// CardManager and TimeControl, and `playerLife` must be set: all are dereferenced here without a
// check.
void BuildHud(SceneObject& canvas, GameManager& game, SceneObject& enemyBase, CameraMoveController& camera) {
  const SceneObject& managers = game.object();
  PlayerAutoPlay& autoPlay = *managers.Get<PlayerAutoPlay>();
  auto& hud = canvas.Add<BattleHud>();
  // The group sits on the canvas itself, so it governs everything built below.
  hud.controls = canvas.Add<CanvasGroup>();

  hud.playerBase = BaseLife(canvas, "PlayerLife", *game.playerLife, -1);
  hud.enemyBase = BaseLife(canvas, "EnemyLife", enemyBase, 1);
  ClockPlate(canvas, hud);
  BuildChainCounter(canvas);
  SceneObject& stop = StopButton(canvas);

  // The tray is 16 higher than the ledge drawn in it, to take in the level button, whose top is at
  // 172. The skill bar starts just above, at 186.
  SceneObject& tray = Node(canvas, "Tray", BottomBand(0, 184));
  Surface(tray, "Ledge", "battle/tray", BottomBand(0, 168));
  Coins(tray, *managers.Get<CoinData>(), hud);
  BaseLevel(tray, *managers.Get<BaseCampLevelUpComponent>(), hud);
  autoPlay.skillButtonParent = SkillBar(canvas);
  Hand(Node(canvas, "Cards"), *managers.Get<CardManager>(), hud);

  // The start banner takes the touches of all that comes before it. A pause begun under it would be undone by
  // its end.
  game.StartText = BuildStartBanner(canvas);
  // Made after the start banner, this button and the next lie over it and can be pressed while it
  // shows.
  SceneObject& speed = SpeedButton(canvas, *managers.Get<TimeControl>());
  SceneObject& automatic = AutoButton(canvas, autoPlay);
  BuildSkillBanner(canvas);

  // Touches in these areas are not for the camera. The tray covers what is built inside it; a new
  // control elsewhere on the canvas needs its own entry.
  camera.touchDisabledArea = {tray, autoPlay.skillButtonParent, stop, speed, automatic};
}
