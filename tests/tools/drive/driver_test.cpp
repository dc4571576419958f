/*
 * Drives a small menu through the same commands a script would send, and also through the driver's
 * own methods. BuildMenu makes the scene, and its buttons add their labels to clicked, which is
 * how the tests tell a real press from one that was refused. Play feeds a whole script to
 * PlayCommands and gives one answer per line; it ends the game, so the driver is gone afterwards.
 * The other tests call the driver directly and keep it.
 */
#include <sstream>

#include "drive/commands.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/linear_layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/size_to_content.h"
#include "engine/canvas/text.h"
#include "engine/core/random.h"
#include "engine/render/picture.h"
#include "engine/routines/streams.h"
#include "engine/scene/scenes.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/preference_store.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

// Throws while the game is being taken down, after the last command has been answered.
class FailsWhenDestroyed final : public Component {
 public:
  void Destroyed() override { throw std::runtime_error("too late"); }
};

// A menu with a button, a locked button, a field, a list of 30 rows of which two show, and a cover that is
// off.
class DriverTest : public GameTest {
 protected:
  DriverTest() {
    options.firstScene = "Menu";
    options.registerMore = [this] { Scenes::Register("Menu", [this](Scene& scene) { BuildMenu(scene); }); };
  }

  Button& AddButton(SceneObject& parent, std::string name, std::string label, Vec2 position = Vec2(0.0f)) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.transform().Place(anchor::TOP_LEFT, position, {200, 50});
    object.Add<Image>();
    Text& text = object.AddChild("Label").Add<Text>(std::move(label));
    text.transform().Stretch();
    Button& button = object.Add<Button>();
    // Records the plain text, so the colour tags of "Go On" do not show up in clicked. The text is
    // a child of the button, and the captured reference lives as long as the button does.
    button.onClick.Subscribe([this, &text] { clicked.push_back(text.PlainText()); });
    return button;
  }

  void BuildMenu(Scene& scene) {
    SceneObject& canvas = scene.Add("Canvas");
    canvas.Add<Canvas>();
    AddButton(canvas, "Go On", "<color=red>出撃</color>", {10, -20});
    // The locked button still shows its text, but it is not among the buttons that can be pressed.
    AddButton(canvas, "Locked", "鍵", {10, -100}).interactable = false;

    SceneObject& field = canvas.AddChild("Field");
    field.transform().Place(anchor::TOP, Vec2(0.0f), {200, 50});
    field.Add<Image>();
    field.Add<InputField>().label = field.AddChild("Label").Add<Text>();

    SceneObject& list = canvas.AddChild("List");
    list.transform().set_size({200, 100});
    SceneObject& content = *ScrollView::AddTo(list, ScrollView::Direction::Vertical).content;
    content.Add<ColumnLayout>();
    content.Add<SizeToContent>();
    // All rows share one name, so the tests tell them apart by index, as in Row[1]. They are 50
    // high in a list of 100, hence two in view.
    for (int row = 0; row < 30; ++row) AddButton(content, "Row", "行" + std::to_string(row));

    // Added last and stretched over the whole canvas, so once active it lies on top of everything
    // and catches each tap.
    cover = canvas.AddChild("Cover");
    cover->transform().Stretch();
    cover->Add<Image>();
    cover->SetActive(false);
  }

  // Plays a script to the end of the game, and gives the answers.
  std::vector<std::string> Play(const std::string& script, bool expected_success) {
    std::istringstream in(script);
    std::stringstream out;
    // The result is checked before the driver is let go, so a fault raised while closing counts
    // here if PlayCommands closes the game itself.
    EXPECT_EQ(PlayCommands(*driver, in, out), expected_success) << out.str();
    driver.reset();
    std::vector<std::string> answers;
    for (std::string line; std::getline(out, line);) answers.push_back(line);
    return answers;
  }

  std::vector<std::string> clicked;
  Ref<SceneObject> cover;
};

TEST_F(DriverTest, AnswersEachCommandWithOneLineOfJson) {
  const std::string done = R"({"ok":true,"value":null})";
  // Several entries try the parsing too: a trailing carriage return is ignored, and names, typed
  // text and the file path may contain spaces. The tree gives y from the top edge down, so the
  // button placed at -20 reads 20. The drag moves the list by 100, two rows, and thereby brings 行2
  // into view.
  const std::pair<std::string, std::string> exchanges[] = {
      {"wait-scene Menu", done},
      {"scene\r", R"({"ok":true,"value":"Menu"})"},
      {"texts", R"({"ok":true,"value":["出撃","鍵","行0","行1"]})"},
      {"buttons",
       R"({"ok":true,"value":["Canvas/Go On","Canvas/Field","Canvas/List/Viewport/Content/Row[0]",)"
       R"("Canvas/List/Viewport/Content/Row[1]"]})"},
      {"tree Go On/Label",
       R"({"ok":true,"value":[{"path":"Canvas/Go On/Label","x":10.0,"y":20.0,"width":200.0,"height":50.0}]})"},
      {"tap Canvas/Go On", done},
      {"hold 0.5 Content/Row[1]", done},
      {"drag 568 360 568 260", done},
      {"tap-text 行2", done},
      {"wheel -2.5", done},
      {"tap-text 行7", done},
      {"tap Field", done},
      {"type 勇者 1号", done},
      {"wait-text 者 1", done},
      {"shot " + (folder.path() / "a shot.png").string(), done},
      {"faults", R"({"ok":true,"value":[]})"},
  };
  std::string script;
  std::vector<std::string> expected;
  for (const auto& [command, answer] : exchanges) {
    script += command + "\n";
    expected.push_back(answer);
  }
  EXPECT_EQ(Play(script, true), expected);
  // The drag and the wheel began over the list, yet they pressed nothing.
  EXPECT_THAT(clicked, ElementsAre("出撃", "行1", "行2", "行7"));
  EXPECT_EQ(Picture::FromPng("shot", files::Read(folder.path() / "a shot.png"))->size(), SCREEN_SIZE);
}

TEST_F(DriverTest, ABadCommandFailsAloneAndFailsTheRun) {
  // Among these are bytes that are not UTF-8, an index just past the 30 rows, typing with no field
  // chosen, and waiting for a cover that stays off. Each must give an error in valid form and not
  // end the run.
  const std::vector<std::string> bad = {"dance",        "frames",      "frames -1",  "frames 1.5",
                                        "frames 1 2",   "tap",         "tap Nobody", "tap \xff\xfe",
                                        "tap Locked",   "tap Row[30]", "drag 1 2",   "wheel nan",
                                        "hold x Go On", "type lost",   "back now",   "wait Cover"};
  const std::vector<std::string> answers = Play(fmt::format("{}\nscene", fmt::join(bad, "\n")), false);
  ASSERT_EQ(answers.size(), bad.size() + 1);
  for (std::size_t i = 0; i < bad.size(); ++i)
    EXPECT_THAT(answers[i], StartsWith(R"({"ok":false,"error":")")) << bad[i];
  // The last command has no line break after it and is still answered, which shows that the
  // failures before it left the game running.
  EXPECT_THAT(answers.back(), StartsWith(R"({"ok":true)"));
  EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(DriverTest, AFaultFailsTheRunEvenWhileTheGameCloses) {
  driver->Find("Canvas").Add<FailsWhenDestroyed>();
  // The one command succeeds; the run fails because of what happens afterwards.
  Play("frames 1", false);
}

TEST_F(DriverTest, ATapNamesWhatIsInItsWayAndTheWaitingOneOutlastsIt) {
  EXPECT_THAT([&] { driver->Tap("Row[9]"); }, ThrowsMessage<DriverError>(HasSubstr("out of sight")));
  EXPECT_THAT([&] { driver->TapText("鍵"); }, ThrowsMessage<DriverError>(HasSubstr("cannot be pressed")));
  cover->SetActive(true);
  EXPECT_THAT([&] { driver->Tap("Go On"); }, ThrowsMessage<DriverError>(HasSubstr("Canvas/Cover")));
  // A covered button is not offered at all, although it is still active.
  EXPECT_THAT(driver->Buttons(), IsEmpty());

  // Tap fails at once when something is in the way. TapTextWhenReady keeps trying while the game
  // runs on, until this routine takes the cover off.
  After(*cover, 2, [this] { cover->SetActive(false); });
  driver->TapTextWhenReady("出撃");
  EXPECT_THAT(clicked, ElementsAre("出撃"));
}

TEST_F(DriverTest, FadedTextsAreNotOnShow) {
  // The list is hidden by its group and the locked label by its own colour, so both ways of fading
  // must count.
  driver->Find("List").Add<CanvasGroup>().alpha = 0;
  driver->Get<Text>("Locked").color.a = 0;
  EXPECT_THAT(driver->Texts(), ElementsAre("出撃"));
}

TEST_F(DriverTest, ScrollsByDragsThatPressNothing) {
  // The far end first, then back up, so both directions of scrolling are needed.
  for (const char* row : {"Row[29]", "Row[3]", "Row[0]"}) {
    driver->ScrollIntoView(row);
    driver->Tap(row);
  }
  driver->ScrollUntil("List", [&] { return driver->Shows("行17"); });
  // A condition that never comes true has to end in an error and not in endless scrolling.
  EXPECT_THROW(driver->ScrollUntil("List", [] { return false; }), DriverError);
  EXPECT_THAT(clicked, ElementsAre("行29", "行3", "行0"));
}

TEST_F(DriverTest, ARestartKeepsTheDataAndTheClockAndRepeatsTheSeed) {
  // The first number after the start. The restarted game must draw the same one first, so nothing
  // may draw in between.
  const int roll = Random::Range(0, 1'000'000);
  PreferenceStore::SetInt("kept", 7);
  driver->Seconds(10.5);
  Restart();
  EXPECT_EQ(PreferenceStore::GetInt("kept", 0), 7);
  // The clock counts whole seconds: 10.5 seconds of play show as 10, and the restart does not set
  // it back.
  EXPECT_EQ(DeviceClock::unixSeconds(), START_TIME + 10);
  EXPECT_EQ(Random::Range(0, 1'000'000), roll);
}

}  // namespace
