/*
 * Tries the widgets with real presses, drags and taps from the driver, and the vertical text on
 * meshes and characters directly. Handlers collect what they hear, so a test can compare the whole
 * sequence at its end.
 */
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "ui/ui_test.h"
#include "ui/widgets/tab_view_controller.h"
#include "ui/widgets/vertical_text.h"

namespace {

using namespace theme;
using testing::ElementsAre;
using WidgetsTest = UITest;

TEST_F(WidgetsTest, APressIsAClickALongPressOrADrag) {
  ScrollView& view = ScrollArea(canvas(), Fill(), ScrollView::Direction::Vertical);
  view.content->transform().set_sizeDelta({0, 2000});
  std::string heard;
  ExtButton& card = MakeExtButton(Plate(*view.content, "Card", TopBand(0, 600)), [&] { heard += "click "; });
  card.onLongPressed.Subscribe([&] { heard += "long "; });
  driver->Frames();

  driver->Hold(0.5, "Card");
  driver->Seconds(1);
  // Held past the long press, the card must not click on release as well. The drag then gives
  // neither, but scrolls the view by more than half of its 100.
  driver->Hold(1.2, "Card");
  driver->Drag({500, 400}, {500, 300});
  driver->Seconds(1);
  EXPECT_EQ(heard, "click long ");
  EXPECT_GT(view.offset().y, 50);
}

// A button can die under a finger, as a card does when the coins run out.
TEST_F(WidgetsTest, AButtonThatCannotBePressedNeitherClicksNorLongPressesNorShrinks) {
  std::string heard;
  ExtButton& card = MakeExtButton(Plate(canvas(), "Card", Sized({200, 200})), [&] { heard += "click "; });
  card.onLongPressed.Subscribe([&] { heard += "long "; });
  driver->Frames();
  const Vec2 centre = Vec2(SCREEN_SIZE.x, SCREEN_SIZE.y) / 2.0f;
  // Returns the scale while the finger is still down, since letting go restores it. The button may
  // die 0.2 seconds into the press, and it stays dead for later calls.
  const auto press = [&](float seconds, bool dies) {
    Input::QueuePointerDown(0, centre);
    driver->Seconds(0.2);
    if (dies) card.interactable = false;
    driver->Seconds(seconds);
    const Vec2 held = card.object().transform().scale();
    Input::QueuePointerUp(0, centre);
    driver->Seconds(0.2);
    return held;
  };

  EXPECT_FLOAT_EQ(press(1, true).x, 0.95f) << "it was pressed while it was alive";
  EXPECT_EQ(card.object().transform().scale().x, 1);
  // A press of 0.2 seconds would click on a live button, and the next, of 1.2, would be a long
  // press.
  EXPECT_EQ(press(0, false).x, 1);
  EXPECT_EQ(press(1, false).x, 1);
  EXPECT_EQ(heard, "");
}

TEST_F(WidgetsTest, TheSelectedTabShowsItsContentAndCannotBePressed) {
  SceneObject& strip = Row(canvas(), "Tabs", Fill());
  for (const char* label : {"一", "二", "三"}) PlainTab(strip, label, label, Sized(BUTTON_SIZE));
  // Switched off while the controller is added, so that its contents are set before it becomes
  // active.
  strip.SetActive(false);
  auto& tabs = strip.Add<TabViewController>();
  tabs.contents = {Node(canvas(), "First"), Node(canvas(), "Second")};
  strip.SetActive(true);
  driver->Frames();
  EXPECT_TRUE(driver->IsActive("First"));
  EXPECT_FALSE(driver->IsActive("Second"));

  // The third tab has no content of its own: choosing it hides First and shows nothing instead.
  driver->TapText("三");
  EXPECT_EQ(tabs.selected, 2);
  EXPECT_FALSE(driver->IsActive("First"));
  EXPECT_THAT(driver->Buttons(), ElementsAre("Canvas/Tabs/一", "Canvas/Tabs/二"));
}

TEST_F(WidgetsTest, TheSortButtonGoesRoundItsKeys) {
  std::vector<SortButtonView::SortType> keys;
  SortButton(canvas(), Sized(BUTTON_SIZE)).OnChangeSortType.Subscribe([&](auto key) { keys.push_back(key); });
  // The label names the current key and the event carries the next one, so tapping レア度 reports
  // Cost. The third tap comes back to Rarity.
  for (const char* label : {"レア度", "コスト", "兵種"}) driver->TapTextWhenReady(label);
  using enum SortButtonView::SortType;
  EXPECT_THAT(keys, ElementsAre(Cost, CardType, Rarity));
}

TEST_F(WidgetsTest, VerticalTextTurnsEachGlyphAboutItsCentre) {
  Text& text = VerticalLabel(canvas(), "Name", "剣ーっ", {0, 0}, {40, 200}, {.size = 15});
  std::vector<Vertex> mesh;
  for (int i = 0; i < 3; ++i)
    std::ranges::copy(MakeQuad({}, {{0, 0}, {10, 10}}, {}), std::back_inserter(mesh));
  text.object().Get<VerticalText>()->ModifyMesh(mesh);
  // Where the first corner of each 10 by 10 quad ends up: the first stays, the second makes a
  // quarter turn about (5, 5), the third moves by 3.
  const Vec2 top_left_goes_to[] = {{0, 0}, {0, 10}, {0, 3}};
  for (int i = 0; i < 3; ++i) EXPECT_LT(glm::distance(mesh[i * 6].position, top_left_goes_to[i]), 1e-4f) << i;
}

TEST_F(WidgetsTest, VerticalTextLaysOutWhatCannotBeRead) {
  Text& text = VerticalLabel(canvas(), "Name", "剣\xef\xbf\xbf\xe3ーっ", {0, 0}, {40, 200}, {.size = 15});
  const TextLayout& layout = text.layout();
  // The three bytes of U+FFFF become one replacement character, and the lone \xe3 another, without
  // swallowing the ー that follows.
  EXPECT_EQ(layout.characters(), U"剣\ufffd\ufffdーっ");
  EXPECT_EQ(layout.mesh().size(), 5 * 6);
}

}  // namespace
