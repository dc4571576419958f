/*
 * Works buttons, toggles, sliders, input fields, dropdowns and immediate controls the way a player
 * would, with taps, drags, keys and typed text. Each test lays its controls on the root canvas,
 * subscribes to their events and compares what was announced, in order. Text and edit keys go to
 * the control that a tap has selected, so a tap comes before the typing.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/immediate_gui.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/routines/streams.h"

namespace {

using testing::ElementsAre;

constexpr Rect PLACE{{100, 400}, {300, 440}};
constexpr Vec2 MIDDLE{200, 420};

class ControlsTest : public CanvasTest {
 protected:
  static void Key(EditKey key) {
    Input::QueueEditKey(key);
    Frames();
  }
  static void Type(std::string text) {
    Input::QueueText(std::move(text));
    Frames();
  }
};

TEST_F(ControlsTest, AButtonThatCannotBePressedSwallowsTheTouch) {
  AddButton(root, PLACE);
  // This button lies over the first one. As both report to the same counter, zero clicks also
  // means that the touch did not fall through to the one behind.
  Button& button = AddButton(root, PLACE);
  button.interactable = false;
  Tap(MIDDLE);
  button.interactable = true;
  button.object().Add<CanvasGroup>().interactable = false;
  Tap(MIDDLE);
  EXPECT_EQ(clicks, 0);
  // Calling the event directly bypasses the interactable checks, which guard input only.
  button.onClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, EnterSubmitsTheSelectedButtonUnlessItIsCovered) {
  Button& button = AddButton(root, PLACE);
  Tap(MIDDLE);
  Key(EditKey::Enter);
  // The tap that selected the button counts as the first click, Enter as the second.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button.state(), Selectable::State::Pressed);
  AddBox(root, "Dialog", SCREEN_RECT);
  Key(EditKey::Enter);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AStateShowsAsAFadingTintOrAnotherPicture) {
  Button& button = AddButton(root, PLACE);
  button.tints.pressed = colors::BLACK;
  const auto drawn_red = [] {
    const DrawList list = Drawn();
    return list.VerticesOf(list.shapes().at(0))[0].color.r;
  };
  EXPECT_EQ(drawn_red(), 1);
  Press(MIDDLE);
  // The picture is drawn before each frame, so the list starts with the untouched tint; the fade
  // then takes three frames, or 0.1 s, and stays at black.
  for (const float red : {1.0f, 0.667f, 0.333f, 0.0f, 0.0f}) {
    EXPECT_NEAR(drawn_red(), red, 0.01);
    Frames();
  }

  button.transition = Selectable::Transition::SpriteSwap;
  button.image()->sprite = Picture::FromBitmap("open", Bitmap({2, 2}));
  button.sprites.disabled = Picture::FromBitmap("locked", Bitmap({2, 2}));
  EXPECT_EQ(Drawn().shapes().at(0).picture->name(), "open");
  // The swap shows without a frame in between, and the tint is back at full red because this
  // transition leaves the colour alone.
  button.interactable = false;
  EXPECT_EQ(Drawn().shapes().at(0).picture->name(), "locked");
  EXPECT_EQ(drawn_red(), 1);
}

TEST_F(ControlsTest, TogglesOfAGroupTakeTurns) {
  ToggleGroup& group = root.Add<ToggleGroup>();
  Toggle& upper = AddBox(root, "Upper", PLACE).Add<Toggle>();
  Toggle& lower = AddBox(root, "Lower", {{0, 0}, {50, 50}}).Add<Toggle>();
  upper.onMark = upper.object().AddChild("Check");
  std::vector<bool> changes;
  upper.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
  Frames();
  EXPECT_FALSE(upper.onMark->activeSelf());

  Tap(MIDDLE);
  // The second tap may not switch off the group's only active toggle, and it announces nothing:
  // only the first tap and the later loss to the lower toggle are in the list.
  Tap(MIDDLE);
  EXPECT_TRUE(upper.onMark->activeSelf());
  Tap({25, 25});
  EXPECT_TRUE(lower.isOn());
  EXPECT_THAT(changes, ElementsAre(true, false));
  group.allowSwitchOff = true;
  Tap({25, 25});
  EXPECT_FALSE(lower.isOn());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
  Slider& slider = AddBox(root, "Slider", PLACE).Add<Slider>();
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  slider.fill = slider.object().AddChild("Fill");
  slider.fill->transform().Stretch();
  slider.handle = slider.object().AddChild("Handle");
  std::vector<float> values;
  slider.onValueChanged.Subscribe([&](float value) { values.push_back(value); });
  slider.onReleased.Subscribe([&] { values.push_back(-1); });

  // The track is 200 wide for a range of 10, so x = 143 gives 2.15, rounded to 2. Beyond the right
  // end the value stays at 10 and is announced once, though the pointer moves twice; the height of
  // the pointer does not matter.
  Press({143, 420});
  MoveTo({900, 0});
  MoveTo({950, 0});
  // The release still moves the value, to 5, before onReleased adds its -1.
  Release({200, 0});
  slider.interactable = false;
  Tap({110, 420});
  EXPECT_THAT(values, ElementsAre(2, 10, 5, -1));
  EXPECT_EQ(slider.fill->transform().worldRect(), (Rect{{100, 400}, {200, 440}}));
  EXPECT_EQ(slider.handle->transform().position(), MIDDLE);
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersWhileItIsSelected) {
  InputField& field = AddBox(root, "Field", PLACE).Add<InputField>();
  field.label = field.object().AddChild("Label").Add<Text>();
  field.characterLimit = 4;
  std::vector<std::string> ended;
  field.onEndEdit.Subscribe([&](const std::string& text) { ended.push_back(text); });
  Type("lost");
  Tap(MIDDLE);
  EXPECT_TRUE(Input::wantsText());
  // The line break is dropped and the limit of four characters cuts the last one, which leaves
  // "あいうえ" with the cursor at its end.
  Type("あい\nうえお");
  // Delete does nothing at the end; Left and Backspace take out "う", Home and Delete take out "あ".
  // The letters are three bytes each in UTF-8, so an edit by bytes would leave broken text.
  for (const EditKey key :
       {EditKey::Delete, EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Delete})
    Key(key);
  Type("★");
  EXPECT_EQ(field.label->text, "★いえ");
  Key(EditKey::Enter);
  Type("lost");

  field.set_text("");
  field.contentType = InputField::ContentType::IntegerNumber;
  Tap(MIDDLE);
  // A minus is taken only at the very start, and the letter is refused, which leaves "-12". After
  // Home the 3 is refused as well, since it would stand before the minus.
  Type("-1a-2");
  Key(EditKey::Home);
  Type("3");
  Tap({900, 100});
  EXPECT_THAT(ended, ElementsAre("★いえ", "-12"));
  EXPECT_FALSE(Input::wantsText());
}

TEST_F(ControlsTest, ADropdownOpensInFrontAndClosesOnAnyClick) {
  Dropdown& dropdown = AddBox(root, "Dropdown", PLACE).Add<Dropdown>();
  dropdown.caption = dropdown.object().Add<Text>();
  dropdown.set_options({"一", "二", "三"});
  AddButton(root, {{0, 0}, {1000, 400}});
  std::vector<int> values;
  dropdown.onValueChanged.Subscribe([&](int value) { values.push_back(value); });

  Tap(MIDDLE);
  // This point is 100 below the control's lower edge, on the third option. The button made later
  // lies under it and must not get the click.
  Tap({200, 300});
  EXPECT_EQ(dropdown.caption->text, "三");
  Tap(MIDDLE);
  Tap({900, 100});
  EXPECT_EQ(clicks, 0);
  // With the list closed, the same area belongs to the button again.
  Tap({200, 380});
  EXPECT_EQ(clicks, 1);
  // The selected index 2 no longer exists, so the value falls back to 1, and that is announced.
  dropdown.set_options({"一", "二"});
  EXPECT_THAT(values, ElementsAre(2, 1));
}

TEST_F(ControlsTest, AnImmediateButtonExistsOnlyWhileItIsAskedFor) {
  const RoutineHandle asking = EveryFrame(root, [this] {
    ImmediateGui::Label({0, 0, 200, 40}, "tools");
    if (ImmediateGui::Button({0, 40, 200, 40}, "go")) ++clicks;
  });
  Frames();
  // These rectangles are measured from the top of the screen and taps from the bottom, so the
  // higher tap meets the label and the lower one the button.
  Tap({100, 620});
  Tap({100, 580});
  // Further frames make sure that one click is reported once, although the button is asked for in
  // every frame.
  Frames(3);
  EXPECT_EQ(clicks, 1);
  asking.Stop();
  Frames();
  EXPECT_FALSE(Canvas::HitTest({100, 580}));
}

}  // namespace
