/*
 * Builds the pages that show a single reward and those that offer a bonus for watching a video.
 * All share one frame, made by ShowcasePage with its reveal clip, sound and empty places for a
 * picture and a text. Each builder then adds its page's component, fills the places, hands over
 * the texts that the component has to set, and binds the buttons to it.
 */
#include "scenes/battle/reward_screens.h"

#include <utility>

#include "battle/result_animation_component.h"
#include "engine/animation/animator.h"
#include "scenes/battle/celebration.h"
#include "scenes/theme/theme.h"
#include "screens/result/reward_pages.h"
#include "screens/result/video_ad_ui_controller.h"

using namespace celebration;
using namespace theme;

namespace {

// Used for the prize and the light behind it, so that the rays spread from the prize's middle.
constexpr Vec2 PRIZE_CENTER{0, 56};

// The frame that every reward is shown in. `prize` and `plaque` are still empty.
struct Showcase {
  // References into the page's own tree; they hold only as long as the page does.
  SceneObject& page;
  Text& title;
  SceneObject& prize;
  SceneObject& plaque;
};

AnimatorController Reveal() {
  // The sound comes at 0.1, together with the prize. The paths below must match the names in
  // ShowcasePage.
  AnimatorState show{.name = "show", .events = {{0.1f, "OnWinSE"}}};
  PopIn(show, "Heading", 0);
  PopIn(show, "Light", 0.05f);
  PopIn(show, "Prize", 0.1f);
  SetOff(show, "Light/Sparkles", 0.15f);
  PopIn(show, "Plaque", 0.25f);
  // "show" is the only state and also the target of the trigger, so the same page can be revealed
  // again.
  return {{show}, {{.to = "show", .trigger = "show"}}};
}

Showcase ShowcasePage(UIManager& stack, std::string name, std::string title, Color light, SEData fanfare) {
  SceneObject& page = Page(stack, std::move(name));
  Shade(page);
  SceneObject& halo = Piece(page, "Light", PRIZE_CENTER, {720, 720});
  Rays(halo, "Rays", Fill(), light);
  Icon(halo, "Glow", "theme/glow", Sized({440, 440})).color = light;
  // Placed under the light, which gives the path "Light/Sparkles" that the clip switches on.
  Sparkles(halo, 280);

  SceneObject& heading = Piece(page, "Heading", {0, 240}, {0, 16});
  heading.transform().set_scale(1.4f);
  SceneObject& prize = Piece(page, "Prize", PRIZE_CENTER, {320, 256});
  // Callers get the inner panel; the outer piece named "Plaque" is what the clip pops in.
  SceneObject& plaque = Panel(Piece(page, "Plaque", {0, -148}, {640, 120}), "Panel", Fill());
  page.Add<Animator>(Reveal(), TimeBase::Real);
  // The sound for the clip's "OnWinSE". It sits on the same object as the animator.
  page.Add<ResultAnimationComponent>().winSE = fanfare;
  return {page, Ribbon(heading, std::move(title), 440), prize, plaque};
}

Showcase RewardPage(UIManager& stack, std::string name, std::string title, Color light) {
  // The reward pages differ from the video offers in their sound, which is fixed here.
  return ShowcasePage(stack, std::move(name), std::move(title), light, SEData::CardGet);
}

void NextButton(SceneObject& page, Action onClick) {
  // No track of the reveal touches this button, so it is there from the start and a player need
  // not wait for the clip.
  Sounding(theme::Button(page, "NextButton", "次へ", At(anchor::BOTTOM, {0, 3 * GRID}, BUTTON_SIZE),
                         std::move(onClick)));
}

// What the reward is for, in small letters, over how much it is.
Text& CaptionedAmount(SceneObject& plaque, std::string caption) {
  // Measured from the top of the 120 high plaque, the caption takes 14 to 42 and the amount 40 to
  // 108.
  Label(plaque, "Caption", std::move(caption), TopBand(14, 28, 5 * GRID), CAPTION);
  return Label(plaque, "Amount", "", BottomBand(12, 68, 5 * GRID), DISPLAY);
}

AssetBundleSpriteLoader& FramedIcon(SceneObject& prize) {
  // Leaves a rim of 24 around the icon. The loader is returned so that the page's component can
  // choose the picture, which is not known when the page is built.
  return BundleIcon(Panel(prize, "Frame", Sized({216, 216})), "Icon", Sized({168, 168}));
}

GoldGetUIController& BuildGoldPage(UIManager& stack) {
  const Showcase view = RewardPage(stack, "GoldGet", "ゴールド獲得！", palette::GOLD);
  // The picture is fixed, so the amount is all that this component has to fill in.
  auto& page = view.page.Add<GoldGetUIController>();
  Icon(view.prize, "Gold", "result/gold");
  page.text = CaptionedAmount(view.plaque, "クリア報酬");
  NextButton(view.page, Bind(page, &GoldGetUIController::OnClickNextButton));
  return page;
}

void BuildDiamondPage(UIManager& stack) {
  const Showcase view = RewardPage(stack, "DiamondGet", "ダイヤ獲得！", palette::SKY);
  auto& page = view.page.Add<DiamondGetUIController>();
  Icon(view.prize, "Diamonds", "result/diamonds");
  // The caption is fixed too: it ties this page to the bonus for three stars.
  page.text = CaptionedAmount(view.plaque, "★3 初回達成ボーナス");
  NextButton(view.page, Bind(page, &DiamondGetUIController::OnClickNext));
}

void BuildItemPage(UIManager& stack) {
  const Showcase view = RewardPage(stack, "ItemGet", "アイテム獲得！", palette::GOOD);
  auto& page = view.page.Add<ItemGetUIController>();
  // Unlike gold and diamonds, the item varies, so the component gets the icon as well as the
  // number.
  page.icon = FramedIcon(view.prize);
  page.num = CaptionedAmount(view.plaque, "限界突破の素材");
  NextButton(view.page, Bind(page, &ItemGetUIController::OnClickNext));
}

void BuildEquipmentPage(UIManager& stack) {
  const Showcase view = RewardPage(stack, "EquipmentGet", "", palette::GOLD);
  auto& page = view.page.Add<EquipmentGetUIController>();
  // The title was left empty above because it is set by the component, as are the name, the icon
  // and the amount.
  page.title = view.title;
  page.icon = FramedIcon(view.prize);
  // The two bands meet at 56 from the plaque's top: the name takes 12 to 56 and the amount 56 to
  // 108.
  page.itemName = Label(view.plaque, "Name", "", TopBand(12, 44, 5 * GRID), TITLE);
  page.num = Label(view.plaque, "Amount", "", BottomBand(12, 52, 5 * GRID), DISPLAY);
  NextButton(view.page, Bind(page, &EquipmentGetUIController::OnClickNext));
}

void BuildVideoOffer(UIManager& stack, std::string name, const std::string& prize, const std::string& art,
                     Color light) {
  // The prize's word is put into both the title and the offer: "ゴールド" gives "ゴールド獲得チャンス！". It is
  // used twice, so it is not moved.
  const Showcase view = ShowcasePage(stack, std::move(name), prize + "獲得チャンス！", light, SEData::Window);
  auto& page = view.page.Add<VideoAdUIController>();
  Icon(view.prize, "Prize", art);
  Label(view.plaque, "Offer", "動画を最後まで見ると\nボーナスの" + prize + "がもらえます",
        Fill(Insets::All(2 * GRID)), HEADING.In(palette::TEXT));

  // Two buttons of 280 with their middles at -152 and 152 leave a gap of 24.
  const Vec2 size{280, BUTTON_SIZE.y};
  page.button =
      Sounding(theme::Button(view.page, "Watch", "動画を見る", At(anchor::BOTTOM, {152, 3 * GRID}, size),
                             Bind(page, &VideoAdUIController::OnClickShowVideo)));
  Icon(page.button->object(), "Icon", "icons/video", At(anchor::LEFT, {20, 2}, {44, 44}));
  // Moves the caption to start 60 from the left, to make room for the icon.
  Put(LabelOf(*page.button).object(), Fill({60, 4, 16, 8}));
  // Refusing has a sound of its own and the tone of a way back. Just the watch button is handed to
  // the component.
  Sounding(theme::Button(view.page, "Skip", "見ない", At(anchor::BOTTOM, {-152, 3 * GRID}, size),
                         Bind(page, &VideoAdUIController::OnNext), Tone::Back),
           SEData::Cancel);
}

}  // namespace

// Only the gold page is returned, for the result page to hold. The names of the others are their
// link to the rest, so they should change together with any code that opens them.
GoldGetUIController& BuildRewardPages(UIManager& stack) {
  BuildDiamondPage(stack);
  BuildItemPage(stack);
  BuildEquipmentPage(stack);
  return BuildGoldPage(stack);
}

void BuildVideoOffers(UIManager& stack) {
  // The offers differ in name, prize, picture and light alone; the component is the same type for
  // all three.
  BuildVideoOffer(stack, "GoldVideoAd", "ゴールド", "result/gold", palette::GOLD);
  BuildVideoOffer(stack, "DiamondVideoAd", "ダイヤ", "result/diamonds", palette::SKY);
  BuildVideoOffer(stack, "EquipmentVideoAd", "装備", "result/chest", palette::GOLD);
}
