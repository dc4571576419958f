/*
 * Plays story scripts line by line and checks pictures, messages, music and the scene that
 * follows. Small helpers write script lines as tab-separated cells; Play stores them in the
 * controller's static script and enters the scene, which runs steps until one has to wait. The
 * loading tests publish bundles in a local folder and check how script and pictures reach the
 * controller's static script and resMap. The last test plays a story in the whole game, from the
 * map into the battle.
 */
#include <fmt/format.h>

#include <set>

#include "app/base/game_data_manager.h"
#include "app/base/option_data.h"
#include "app/base/scene_loader.h"
#include "app/base/sound_manager.h"
#include "app/loading/story_scene_load_async_in_loading_scene.h"
#include "data/assets/asset_bundle_loader.h"
#include "platform/files.h"
#include "platform/net/url.h"
#include "platform/packaged_resources.h"
#include "screens/story/story_scene_controller.h"
#include "screens/story/story_show_button.h"
#include "support/platform_test.h"
#include "support/player.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using enum ActionType;
using Lines = std::vector<std::string>;

const std::string END = "9999";

// Six cells: the target, an empty one, the picture, the action, an empty one and the time. Target
// 1 is the background, 2 the left picture and 3 the right one. A time of 0 makes the step instant.
std::string Change(int target, ActionType action, float time = 0, const std::string& image = "") {
  return fmt::format("{}\t\t{}\t{}\t\t{}", target, image, static_cast<int>(action), time);
}

// The name goes into the eighth cell and the text into the ninth. An empty name leaves the one
// shown before.
std::string Say(const std::string& name, const std::string& text) {
  return fmt::format("5\t\t\t0\t\t\t\t{}\t{}", name, text);
}

// The music's number stands in the tenth cell, after the cells for name and text.
std::string Music(BGMData music) { return fmt::format("8\t\t\t0\t\t\t\t\t\t{}", static_cast<int>(music)); }

// The real story scenes between a title and a battle that are empty.
class StoryTest : public GameTest {
 protected:
  // The scenes are registered through the options, which have to be filled before SetUp calls
  // Start.
  StoryTest() {
    options.registerMore = [] {
      for (const char* name : {"Title_LoadingScene", "Title", "Card_LoadingScene", "Card"}) {
        Scenes::Register(name, [](Scene&) {});
      }
    };
  }

  void SetUp() override {
    Start();
    driver->WaitScene("Title");
  }

  // The header would end the story, were it ever played.
  void Play(const Lines& steps) {
    StorySceneController::script() = fmt::format("\n{}\n{}", END, fmt::join(steps, "\n"));
    Enter();
  }

  void Enter() {
    SceneLoader::instance()->LoadScene("Story", false);
    driver->WaitScene("Story");
    driver->Frames(1);
  }

  // A tap takes effect after a short delay. The pause covers it, so two calls turn two pages where
  // two bare taps would turn one.
  void TurnPage() {
    driver->Tap("Canvas");
    driver->Seconds(0.3);
  }

  StorySceneController& story() { return driver->Get<StorySceneController>("Canvas"); }
};

TEST_F(StoryTest, InstantStepsShowTogetherAndEachMessageWaitsForATap) {
  const Sprite leo = StorySceneController::resMap()["leo"] = PackagedResources::LoadPicture("ui/icons/star");
  // "unlisted" has no entry in resMap, so the left picture keeps its sprite and is just darkened
  // to half. The steps before the first message all run at once.
  Play({Change(2, Show, 0, "leo"), Change(2, Deactive, 0, "unlisted"), Change(4, Show),
        Say("レオ", "一@br二"), Say("", "三"), Change(6, Hide), Say("", "四"), END});
  EXPECT_EQ(story().left->sprite, leo);
  EXPECT_EQ(story().left->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(story().right->color.a, 0);

  // The arrow blinks while the message waits: on, off after 0.9 seconds, and on again after
  // another 0.9.
  for (bool marked : {true, false, true}) {
    EXPECT_EQ(story().arrow->activeSelf(), marked);
    driver->Seconds(0.9);
  }
  EXPECT_THAT(driver->Texts("Window"), ElementsAre("一\n二", "レオ"));

  driver->Tap("Canvas");  // The second tap comes while the first is still waiting.
  TurnPage();
  driver->Seconds(1);
  EXPECT_THAT(driver->Texts("Window"), ElementsAre("三", "レオ"));
  TurnPage();
  // Target 6 hid the name, so the message is the one text left in the window.
  EXPECT_THAT(driver->Texts("Window"), ElementsAre("四"));
}

TEST_F(StoryTest, AFadeEndsByItselfOrAtATapAndAStepWithoutOneWaits) {
  Play({Change(1, Show, 1), Change(3, Active, 60), Change(2, None), Say("", "終"), END});
  // Half of the one-second fade has passed, so the alpha is near 0.5. A second later the fade is
  // complete and the next, of 60 seconds, has run for about half a second, which moves the right
  // picture from 0.5 to roughly 0.504.
  driver->Seconds(0.5);
  EXPECT_NEAR(story().background->color.a, 0.5f, 0.1f);
  driver->Seconds(1);
  EXPECT_EQ(story().background->color.a, 1);
  EXPECT_NEAR(story().right->color.r, 0.5f, 0.02f);

  // The tap completes the long fade at once. The step with None then waits for a tap of its own,
  // so the message stays empty until the second page turn.
  TurnPage();
  EXPECT_EQ(story().right->color, colors::WHITE);
  driver->Seconds(1);
  EXPECT_EQ(story().messageText->text, "");
  TurnPage();
  EXPECT_EQ(story().messageText->text, "終");
}

TEST_F(StoryTest, TheFirstMusicCutsInAndTheNextFadesOverIt) {
  const auto playing = [] {
    return std::ranges::count_if(SoundManager::instance()->bgmSource,
                                 [](const auto& source) { return source->isPlaying(); });
  };
  // Music is already playing when the story starts, so a count of 1 afterwards shows that the
  // first track replaced it without a fade.
  SoundManager::instance()->PlayBGM(BGMData::UI, false, true);
  Play({Music(BGMData::HOPE), Say("", "一"), Music(BGMData::BOSS), Say("", "二"), END});
  EXPECT_EQ(SoundManager::instance()->currentBGM(), BGMData::HOPE);
  EXPECT_EQ(playing(), 1);
  TurnPage();
  EXPECT_EQ(SoundManager::instance()->currentBGM(), BGMData::BOSS);
  // TurnPage ends 0.3 seconds after the tap, while the old track is still fading out under the new
  // one.
  EXPECT_EQ(playing(), 2);
}

TEST_F(StoryTest, TheEndLeadsWhereTheStoryWasAskedToAndAnUnknownTargetToTheTitle) {
  struct Case {
    MoveType move;
    std::string last, scene;
  };
  // The third case asks for a battle, but target 10 is unknown and leads to the title. The script
  // is cleared by the end line alone, so it is still there in that case.
  for (const Case& c : {Case{MoveType::Battle, END, "Card"},
                        {MoveType::Title, END, "Title"},
                        {MoveType::Battle, "10\t\t\t0", "Title"}}) {
    GameDataManager::instance()->moveType = c.move;
    Play({Say("", "一"), c.last});
    driver->Tap("Canvas");
    driver->WaitScene(c.scene);
    EXPECT_EQ(StorySceneController::script().empty(), c.last == END);
  }
}

TEST_F(StoryTest, NothingGoesOnAfterASkip) {
  StorySceneController::resMap()["leo"] = PackagedResources::LoadPicture("ui/icons/star");
  Play({Change(1, Show, 0.1f), Music(BGMData::BOSS), END});
  // Moves on while the fade is still running, and the skip follows at once. The music step must
  // not start afterwards, and the pictures must be released.
  story().OnTextNext();
  driver->TapText("スキップ");
  driver->WaitScene("Card");
  EXPECT_NE(SoundManager::instance()->currentBGM(), BGMData::BOSS);
  EXPECT_THAT(StorySceneController::resMap(), IsEmpty());
}

TEST_F(StoryTest, ALongRunOfInstantStepsNeedsNoStack) {
  // If each instant step started the next by a nested call, this many would exhaust the stack. The
  // steps have to run in a loop.
  Lines steps(100'000, Change(1, Show));
  steps.push_back(Say("", "終"));
  Play(steps);
  EXPECT_EQ(story().messageText->text, "終");
}

TEST_F(StoryTest, ABadLineIsAFaultWithItsNumberAndATapGoesOnAfterIt) {
  // The first step has a word in its time cell, the second has just four cells, and no end line
  // follows the message. Each fault stops the story until a tap, and the skip works even after the
  // last one.
  Play({"1\t\t\t1\t\tsoon", "5\t\t\t0", Say("", "一")});
  EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("line 3: \"soon\" is not a number")));
  TurnPage();
  EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("line 4: the step needs 8 cells")));
  TurnPage();
  EXPECT_EQ(story().messageText->text, "一");
  TurnPage();
  EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("no end line")));
  driver->TapText("スキップ");
  driver->WaitScene("Card");
}

TEST_F(StoryTest, WithoutAScriptOnlyTheSkipDoesAnything) {
  // Entered without Play, so there is no script: a tap does nothing, and the skip still leads to
  // the battle.
  Enter();
  TurnPage();
  driver->TapText("スキップ");
  driver->WaitScene("Card");
}

TEST_F(StoryTest, TheShowButtonStoresAndShowsTheOption) {
  SceneObject& object = Scenes::active().Add("Toggle");
  auto& button = object.Add<StoryShowButton>();
  button.toggleImageUI = object.Add<Image>();
  button.images = {PackagedResources::LoadPicture("ui/icons/star"),
                   PackagedResources::LoadPicture("ui/icons/lock")};
  driver->Frames(1);
  // The option starts off and each press flips it, so the checks run before the press and see off,
  // on, off.
  for (bool on : {false, true, false}) {
    EXPECT_EQ(OptionData::GetAlwaysShowStory(), on);
    EXPECT_EQ(button.toggleImageUI->sprite, on ? button.images.on : button.images.off);
    button.OnClickShowStoryButton();
  }
}

// Keeps the reports in the order they arrive, so a test can compare the whole course of the
// loading and not just its end.
class ProgressLog final : public Component, public ILoadingProgressView {
 public:
  void UpdateProgress(const std::string& message, float progress) override {
    reports.emplace_back(message, progress);
  }

  std::vector<std::pair<std::string, float>> reports;
};

// With a bundle server of its own, which has one story and two of the three pictures that it lists.
class StoryLoadingTest : public StoryTest {
 protected:
  void SetUp() override {
    // The address must be in the settings before the base SetUp starts the game with them.
    options.platform.settings.bundle_base_url = url::FromPath(folder.path());
    StoryTest::SetUp();
    const std::string png = *PackagedResources::ReadFile("ui/icons/star.png");
    // Doubled braces stand for single ones in the format. Publish runs for each bundle before the
    // manifest is written, because it returns the entry with the hash.
    const std::string manifest =
        fmt::format(R"({{"bundles": {{{}, {}, {}}}}})",
                    Publish("story", "tale.txt", " char_a \t\tchar_lost\tfield\nheader\n9999"),
                    Publish("story_char", "char_a.png", png), Publish("story_bg", "field.png", png));
    files::WriteWhole(_server / "Android", manifest);
    // Runs again after the start because the manifest did not exist at that time.
    AssetBundleLoader::Initialize();
  }

  // The hash is taken from the finished archive and not from the bytes packed into it, so the
  // archive has to be written first.
  std::string Publish(const std::string& bundle, const std::string& entry, const std::string& bytes) const {
    std::filesystem::create_directories(_server);
    WriteZip(_server / bundle, {{entry, bytes}});
    return fmt::format(R"("{}": {{"hash": "{}"}})", bundle,
                       Hash128::Of(files::Read(_server / bundle)).ToString());
  }

 private:
  const std::filesystem::path _server = folder.path() / "production-v1/Android";
};

TEST_F(StoryLoadingTest, LoadsTheScriptAndThePicturesThatExistAndLetsGoOfTheirBundles) {
  SceneObject& object = Scenes::active().Add("Loader");
  auto& log = object.Add<ProgressLog>();
  auto& loader = object.Add<StorySceneLoadAsyncInLoadingScene>();
  loader.storyScript = "only when no story is asked for";
  GameDataManager::instance()->storyFile = "tale";
  const RoutineHandle loading = loader.StartRoutine(loader.LoadAsync(log));
  driver->WaitUntil("the loading", [&] { return !loading.running(); });

  EXPECT_THAT(StorySceneController::script(), testing::EndsWith(END));
  // The first line of the script names char_a with spaces around it, an empty cell, char_lost and
  // field. The spaces are trimmed, and the picture that no bundle holds is left out without
  // stopping the loading.
  EXPECT_THAT(StorySceneController::resMap(), ElementsAre(Key("char_a"), Key("field")));
  const char *story = "ストーリー読み込み中", *picture = "画像読み込み中";
  EXPECT_THAT(log.reports,
              ElementsAre(Pair(story, 0.1f), Pair(story, 0.3f), Pair(story, 0.6f), Pair(picture, 0.25f),
                          Pair(picture, 0.5f), Pair(picture, 0.75f), Pair(picture, 1), Pair(story, 1)));
  for (const char* bundle : {"story", "story_char", "story_bg"}) {
    EXPECT_FALSE(BundleService::IsDownloaded(bundle)) << bundle;
  }
}

TEST_F(StoryLoadingTest, AMissingScriptEndsInAnAlertAndAtTheTitle) {
  GameDataManager::instance()->storyFile = "untold";
  SceneLoader::instance()->LoadScene("Story", true);
  driver->WaitText("ストーリーのデータが見つかりません");
  driver->TapWhenReady("System/Alert/OK");
  driver->WaitScene("Title");
}

using CampaignStoryTest = PlayerTest;

TEST_F(CampaignStoryTest, TheFirstQuestOpensWithALessonThatIsReadOrSkippedIntoTheBattle) {
  ReachMap();
  ChooseQuest(FIRST_QUEST);
  driver->Tap(BATTLE_BUTTON);
  driver->WaitScene("Story");
  // Taken before the story is played, since leaving the scene empties resMap.
  const Sprite lesson = StorySceneController::resMap().at("tutorial_1");
  const Ref<StorySceneController> story = driver->Get<StorySceneController>("Canvas");
  std::set<Sprite> shown;
  // Each round notes the left picture and then taps, until the canvas no longer takes a tap. The
  // check comes first, so the controller is not read once the story has ended.
  driver->WaitUntil("the story's end", [&] {
    if (!driver->CanTap("Canvas")) return true;
    shown.insert(story->left->sprite);
    driver->Tap("Canvas");
    return false;
  });
  EXPECT_TRUE(shown.contains(lesson));
  driver->WaitScene("Card");

  // Entering the battle without winning it does not use up the lesson: after a restart the story
  // plays again and can be skipped.
  RestartToMap();
  ChooseQuest(FIRST_QUEST);
  driver->Tap(BATTLE_BUTTON);
  SkipStoryTo("Card");
}

}  // namespace
