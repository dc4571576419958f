/*
 * Builds the gacha page with its list and reveal, and the overlays for rates, confirmation,
 * results, a single card and sharing. Each builder adds the component that runs its screen,
 * creates the widgets around it and stores them in the component's fields. Texts that depend on
 * the draw are left empty here. Buttons are bound to methods of the component, so it has to be
 * added before them. The helpers above each builder make the parts that repeat, such as price
 * buttons, result cards and lines of facts.
 */
#include "scenes/title/gacha_screens.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/linear_layout.h"
#include "engine/canvas/size_to_content.h"
#include "scenes/theme/theme.h"
#include "scenes/title/gacha_effects.h"
#include "scenes/title/gacha_reveal.h"
#include "scenes/title/unit_card.h"
#include "screens/gacha/gasha_confirm_overlay_component.h"
#include "screens/gacha/gasha_page_controller.h"
#include "screens/gacha/gasha_result_overlay_component.h"
#include "screens/gacha/get_card_ui_component.h"
#include "screens/gacha/sharing_ui_component.h"

using namespace theme;

namespace {

constexpr Vec2 ROW_SIZE{344, 472};
constexpr Vec2 POSTER_SIZE{300, 380};
constexpr Vec2 PRICE_BUTTON_SIZE{164, 76};

constexpr int RESULT_COLUMNS = 5;
constexpr float RESULT_CARD_SCALE = 1.15f;
constexpr Vec2 RESULT_CARD_PITCH{164, 200};

::Button& PriceButton(SceneObject& row, std::string name, std::string draws, Vec2 corner) {
  // Shifts the button inwards from whichever corner it is given: 6 to the right at the left one, 6
  // to the left at the right one.
  const Spot spot = At(corner, {corner.x == 0 ? 6 : -6, 4}, PRICE_BUTTON_SIZE);
  ::Button& button = Sounding(theme::Button(row, std::move(name), "", spot, {}));
  // Moves the button's own label, the price, down to make room for the number of draws above it.
  Put(LabelOf(button).object(), BottomBand(11, 30, 10));
  LabelOf(button).fontSize = BODY.size;
  SceneObject& face = button.object();
  Label(face, "Draws", std::move(draws), TopBand(8, 26), {SMALL.size, palette::TEXT, 2, palette::INK});
  Icon(face, "Image", CurrencyArt(Currency::Diamond), At(anchor::TOP_LEFT, {6, 2}, {40, 40}));
  return button;
}

// Serves as the template for the rows of the list, so nothing in it may depend on a particular
// gacha. Poster, prices and lock text start out empty.
void BuildGachaRow(SceneObject& row) {
  Put(row, Sized(ROW_SIZE));
  Plate(row, "Plate", Fill());
  auto& view = row.Add<GashaListItemView>();
  view.image = BundleIcon(row, "Poster", At(anchor::TOP, {0, -GRID}, POSTER_SIZE));
  view.info = Sounding(RoundButton(row, "Info", "gacha/percent", At(anchor::TOP_RIGHT, {2, 2}, {56, 56}), {}),
                       SEData::Window);
  view.button = PriceButton(row, "Single", "1回", anchor::BOTTOM_LEFT);
  view.button10Times = PriceButton(row, "Ten", "10連", anchor::BOTTOM_RIGHT);
  // Added after the poster and the buttons, so that it covers them. Its icon and text are its
  // children, and the view needs just this one object to show or hide the whole lock.
  Image& cover = Surface(row, "Lock", "theme/rounded");
  cover.color = palette::SHADE;
  view.lockObject = cover.object();
  Icon(cover.object(), "Icon", "icons/lock", Sized({96, 96}));
  view.lockText = Label(cover.object(), "Text", "", BottomBand(12 * GRID, 40), BODY.Outlined());
  const Sprite red_diamond = Art(CurrencyArt(Currency::RedDiamond));
  view.redDiamondIconData = {red_diamond, red_diamond};
}

// An arrow at the left or right edge, which keeps nudging outwards.
SceneObject& ScrollHint(SceneObject& page, std::string name, Vec2 edge) {
  SceneObject& hint = Node(page, std::move(name), At(edge, {0, 5 * GRID}, {56, 56}));
  if (edge == anchor::LEFT) {
    // With its pivot on the right edge the box would hang off the page to the left. Flipping it
    // about that edge brings it back inside and turns the arrow round as well.
    hint.transform().set_pivot(anchor::RIGHT);
    hint.transform().set_scale({-1, 1});
  }
  Image& disc = Icon(hint, "Arrow", "theme/glow", Sized({96, 96}));
  disc.color = palette::NIGHT;
  Icon(disc.object(), "Icon", "icons/next", Sized({64, 64})).color = palette::GOLD;
  // The track moves the arrow inside the hint. On the left the flipped parent turns the same
  // positive X into a nudge to the left, so one clip does for both sides.
  const AnimatorState nudge{
      .name = "nudge",
      .tracks = {{"Arrow", Animated::X, {{0, 0}, {0.5f, GRID}, {1, 0}}, Ease::InOutSine}},
      .loop = true};
  hint.Add<Animator>(AnimatorController{{nudge}}, TimeBase::Real).posesOnlyWhenDrawn = true;
  return hint;
}

void BuildGachaList(GashaPageController& gacha) {
  SceneObject& page = gacha.object();
  ScrollView& list =
      ScrollArea(page, Fill({0, HEADER_HEIGHT, 0, FOOTER_HEIGHT}), ScrollView::Direction::Horizontal);
  list.content->Add<RowLayout>(GRID, anchor::LEFT).padding = {2 * GRID, 0, 2 * GRID, 0};
  // Lets the content grow as wide as its rows, which is what gives the list something to scroll.
  list.content->Add<SizeToContent>(SizeToContent::Fit::Width);
  list.onValueChanged.Subscribe(gacha, &GashaPageController::OnScrollValueChanged);

  gacha.adapter = list.object().Add<GashaListViewAdapter>();
  gacha.adapter->content = list.content;
  // The adapter receives the builder itself rather than a finished row, so no row exists yet at
  // this point.
  gacha.adapter->itemTemplate = {"Gasha", BuildGachaRow};
  gacha.scrollLeft = ScrollHint(page, "ScrollLeft", anchor::LEFT);
  gacha.scrollRight = ScrollHint(page, "ScrollRight", anchor::RIGHT);
}

void BuildGachaPage(SceneObject& page) {
  auto& gacha = page.Add<GashaPageController>();
  gacha.isShowTitle = true;
  gacha.titleText = "ガチャ";
  gacha.isShowTokushoButton = true;
  gacha.gashaUIData = {
      {{Art("theme/button_go"), palette::TEXT}, {Art("gacha/button_premium"), palette::GOLD}}};
  Backdrop(page);
  BuildGachaList(gacha);
  // Comes last so that the reveal lies over the backdrop and the list.
  gacha.anim = BuildGachaReveal(page);
}

void BuildConfirmOverlay(SceneObject& overlay) {
  using Confirm = GashaConfirmOverlayComponent;
  auto& confirm = overlay.Add<Confirm>();
  SceneObject& panel = Modal(overlay, "確認", {624, 336});
  SceneObject& well = Well(panel, "Well", Fill({4 * GRID, 7 * GRID, 4 * GRID, 14 * GRID}));
  confirm.message = Label(well, "Message", "", Fill(Insets::All(2 * GRID)), {HEADING.size});
  SceneObject& answers = ButtonRow(panel);
  confirm.cancelButton = theme::Button(answers, "Cancel", "いいえ", Sized(BUTTON_SIZE),
                                       Bind(confirm, &Confirm::OnClickCancel), Tone::Back);
  confirm.okButton =
      Sounding(theme::Button(answers, "OK", "はい", Sized(BUTTON_SIZE), Bind(confirm, &Confirm::OnClickOK)));
}

// The cards are made before any draw is known, so each one gets a shine for every rarity that has
// one, in rising order: the first entry belongs to FIRST_SHINING_RARITY. They go under `behind`
// and not under the card, and the view is handed the references.
void BuildResultCard(SceneObject& cell, SceneObject& behind) {
  std::vector<Ref<SceneObject>> shines;
  for (int rarity = GashaCardView::FIRST_SHINING_RARITY; rarity <= gacha_effects::RARITIES; ++rarity) {
    // Scaled like the face below, so that rim and glitter fit the card as it is shown.
    shines.emplace_back(gacha_effects::CardShine(behind, rarity, unit_card::SIZE * RESULT_CARD_SCALE));
  }
  SceneObject& card = Node(cell, "Card", Sized(unit_card::SIZE));
  unit_card::AddFace(card, RESULT_CARD_SCALE);
  card.Add<GashaCardView>().particles = std::move(shines);
}

// Two rows of cards that are dealt one after the other.
void BuildResultGrid(SceneObject& grid) {
  // Keeps glows and rays, which are larger than their cards, within the well.
  grid.Add<ClipRect>();
  SceneObject& shines = Node(grid, "Shines");  // All of them behind all the cards.
  AnimatorState deal{"deal"};
  for (int i = 0; i < GashaUtility::TEN_DRAW; ++i) {
    // Counts in cells from the middle of the grid. The columns run from -2 to 2 and the
    // whole-number division picks the row, 0.5 above or -0.5 below. Card 3 is at (1, 0.5), which
    // the pitch turns into (164, 100); card 7 is at (0, -0.5), or (0, -100).
    const Vec2 place(i % RESULT_COLUMNS - (RESULT_COLUMNS - 1) / 2.0f, 0.5f - i / RESULT_COLUMNS);
    const Spot spot = At(anchor::CENTER, place * RESULT_CARD_PITCH, RESULT_CARD_PITCH);
    const std::string name = fmt::format("Cell{}", i);
    BuildResultCard(Node(grid, name, spot), Node(shines, name, spot));
    // The first card starts at 0.1 and the tenth at 0.55, so the whole deal is over after 0.8 s.
    const float due = 0.1f + 0.05f * i;
    // A shine sits in another branch than its card, so it needs the same track again under its own
    // path to grow along with it.
    for (const std::string& path : {name, "Shines/" + name}) {
      deal.tracks.push_back({path, Animated::Scale, {{due, 0}, {due + 0.25f, 1}}, Ease::OutBack});
    }
  }
  grid.Add<Animator>(AnimatorController{{deal}}, TimeBase::Real);
}

void BuildResultOverlay(SceneObject& overlay) {
  using Result = GashaResultOverlayComponent;
  auto& result = overlay.Add<Result>();
  SceneObject& panel = Modal(overlay, "ガチャ結果", {912, 568});
  BuildResultGrid(Well(panel, "Cards", Fill({3 * GRID, 6 * GRID, 3 * GRID, 13 * GRID})));
  SceneObject& answers = ButtonRow(panel);
  result.twitter = Sounding(theme::Button(answers, "Twitter", "シェアする", Sized(BUTTON_SIZE),
                                          Bind(result, &Result::OnClickTwitter), Tone::Back));
  theme::Button(answers, "Close", "閉じる", Sized(BUTTON_SIZE), Bind(result, &Result::OnClickCancel));
}

::Button& Answer(SceneObject& row, std::string name, std::string label, Action onClick,
                 Tone tone = Tone::Back) {
  // Adds the size and the sound that the answers of the card and sharing dialogs have in common.
  // The tone is Back unless the caller asks for another.
  return Sounding(
      theme::Button(row, std::move(name), std::move(label), Sized(BUTTON_SIZE), std::move(onClick), tone));
}

// The caption is fixed, so only the text on the right is returned, for the component to fill in.
Text& Fact(SceneObject& column, std::string name, std::string caption) {
  SceneObject& pill = Pill(column, std::move(name), Sized({400, 40}));
  Label(pill, "Caption", std::move(caption), Fill({3 * GRID, 0, 0, 0}), CAPTION.Left());
  return Label(pill, "Value", "", Fill({15 * GRID, 0, 3 * GRID, 0}), BODY.Right());
}

void BuildGetCardOverlay(SceneObject& overlay) {
  using GetCard = GetCardUIComponent;
  auto& view = overlay.Add<GetCard>();
  SceneObject& panel = Modal(overlay, "", {800, 488});
  view.dialogTitle = Ribbon(panel, "", 480);
  view.title = Label(panel, "Heading", "", TopBand(6 * GRID, 40, 4 * GRID), HEADING);

  // The size of 1.5 cards has to agree with the scale given to the face below. The rays are added
  // before the card and so shine from behind it.
  SceneObject& prize = Node(panel, "Prize", At(anchor::LEFT, {10 * GRID, 0}, unit_card::SIZE * 1.5f));
  Rays(prize, "Rays", Sized({320, 320}));
  view.card = unit_card::AddFace(Node(prize, "Card", Sized(unit_card::SIZE)), 1.5f);
  // Badge returns its label, while the component wants the picture around it, hence the step up to
  // the parent.
  view.newImage =
      Badge(prize, "New", "NEW", At(anchor::TOP_RIGHT, {16, 12}, {64, 32})).object().parent()->Get<Image>();

  SceneObject& facts = Column(panel, "Facts", At(anchor::RIGHT, {-6 * GRID, 0}, {400, 264}), GRID);
  view.unitNameText = Label(facts, "Name", "", Sized({400, 48}), TITLE);
  view.stars = RarityStars(facts, "Stars", Sized({200, 40}));
  view.level = Fact(facts, "Level", "レベル");
  view.lifeValueText = Fact(facts, "Life", "体力");
  view.attackValueText = Fact(facts, "Attack", "攻撃力");

  SceneObject& answers = ButtonRow(panel);
  view.twitterShare = Answer(answers, "Twitter", "Twitter", Bind(view, &GetCard::OnClickTwitterShare));
  view.facebookShare = Answer(answers, "Facebook", "Facebook", Bind(view, &GetCard::OnClickFacebookShare));
  Answer(answers, "Close", "閉じる", Bind(view, &GetCard::Close), Tone::Go);
}

void BuildSharingOverlay(SceneObject& overlay) {
  using Sharing = SharingUIComponent;
  auto& view = overlay.Add<Sharing>();
  SceneObject& panel = Modal(overlay, "シェア", {800, 264});
  Label(panel, "Prompt", "勝利の記録をみんなに伝えましょう！", TopBand(9 * GRID, 48, 4 * GRID), HEADING);
  view.messgae = Label(panel, "Message", "", TopBand(15 * GRID, 40, 4 * GRID));
  SceneObject& answers = ButtonRow(panel);
  // Both networks share one method; the bound argument tells it which button was pressed.
  view.twitter = Answer(answers, "Twitter", "Twitter", Bind(view, &Sharing::Share, SocialNetwork::Twitter));
  view.facebook =
      Answer(answers, "Facebook", "Facebook", Bind(view, &Sharing::Share, SocialNetwork::Facebook));
  Answer(answers, "Close", "閉じる", Bind(view, &Sharing::Close), Tone::Go);
}

}  // namespace

void BuildGachaScreens(UIManager& stack) {
  BuildGachaPage(Page(stack, "Gasha"));
  // The rates need no builder of their own: an ordinary text dialog with a single OK answer is
  // enough.
  TextDialog(Overlay(stack, "GashaRate").Add<DialogOverlayComponent>(), "提供割合", Answers::Ok);
  BuildConfirmOverlay(Overlay(stack, "GashaConfirm"));
  BuildResultOverlay(Overlay(stack, "GashaResult"));
  BuildGetCardOverlay(Overlay(stack, "GetCard"));
  BuildSharingOverlay(Overlay(stack, "Sharing"));
}
