/*
 * Drives scene changes through loading scenes whose preloaders log when they begin and end.
 * `AddScene` registers an empty scene together with its `_LoadingScene`, and `LoadScene` with
 * `true` goes by way of the latter. The tests then follow the screen through `driver` to the next
 * scene, the alert or the quit.
 */
#include "app/base/scene_loader.h"

#include "engine/core/application.h"
#include "platform/files.h"
#include "ui/ui_test.h"

namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// A loading step that takes a second of game time. The name of its object chooses the outcome:
// "broken", "faulty" and "full" each throw their own kind of error after the wait, and any other
// name ends normally.
class Preloader final : public Component, public ILoadAssetAsyncInLoadingScene {
 public:
  explicit Preloader(Log& log) : _log(log) {}

  Routine LoadAsync(Ref<ILoadingProgressView> view) override {
    // The scene the change started from must be gone before a preloader begins.
    EXPECT_FALSE(Scenes::Named("Screens"));
    _log.push_back(object().name + " begins");
    view->UpdateProgress(object().name + "を読み込み中", 0.5f);
    co_await Seconds(1);
    if (object().name == "broken") throw LoadingFailure("台本がありません。");
    if (object().name == "faulty") throw std::out_of_range("vector::at out of range");
    if (object().name == "full") throw files::WriteFailure(ENOSPC, std::generic_category(), "wallet");
    _log.push_back(object().name + " ends");
  }

 private:
  // Owned by the fixture, so the entries outlast the loading scene that this component lives in.
  Log& _log;
};

class SceneLoaderTest : public UITest {
 protected:
  void AddScene(const std::string& name, std::vector<std::string> preloaders) {
    Scenes::Register(name, [](Scene&) {});
    Scenes::Register(name + "_LoadingScene", [this, preloaders](Scene& scene) {
      for (const std::string& preloader : preloaders) {
        // The one called "off" is added but inactive, so it must be passed over and leave nothing
        // in the log.
        scene.Add(preloader).Add<Preloader>(log).object().SetActive(preloader != "off");
      }
    });
  }

  Log log;
};

TEST_F(SceneLoaderTest, PreloadersRunInTurnAndASecondChangeIsIgnored) {
  AddScene("Next", {"one", "off", "two"});
  AddScene("Other", {"other"});
  theme::Button(canvas(), "Start", "出撃", theme::Fill(),
                [] { SceneLoader::instance()->LoadScene("Next", true); });
  driver->TapWhenReady("Start");
  // While a change is under way, the screen takes no taps and a call from code is ignored too.
  // Otherwise "other" would turn up in the log.
  EXPECT_FALSE(driver->CanTap("Start"));
  SceneLoader::instance()->LoadScene("Other", true);

  driver->WaitText("twoを読み込み中");
  driver->WaitScene("Next");
  EXPECT_THAT(log, ElementsAre("one begins", "one ends", "two begins", "two ends"));
}

TEST_F(SceneLoaderTest, AFailedLoadingFallsBackToTheTitleAndFromThereQuits) {
  AddScene("Card", {"broken"});
  AddScene("Title", {});
  SceneLoader::instance()->LoadScene("Card", true);
  driver->WaitText("台本がありません。");
  driver->TapWhenReady("System/Alert/OK");
  driver->WaitScene("Title");

  // Registered a second time, now with a failing preloader. When the title itself cannot load
  // there is nothing to fall back to, so OK quits.
  AddScene("Title", {"broken"});
  driver->Frames();
  SceneLoader::instance()->LoadScene("Title", true);
  driver->TapWhenReady("System/Alert/OK");
  driver->WaitUntil("the quit", Application::quitting);
}

TEST_F(SceneLoaderTest, AnErrorOfOursOrOfTheDeviceGoesToTheFaultsAndThePlayerReadsJapanese) {
  // `shown` is what the player must read. `fault` is a piece of the technical message, which must
  // reach the fault list and stay off the screen.
  struct Case {
    std::string preloader, shown, fault;
  };
  AddScene("Title", {});
  for (const Case& c : {Case{"faulty", "予期しないエラーが発生しました。", "vector::at"},
                        Case{"full", "空き容量を確保してから、もう一度お試しください。", "wallet"}}) {
    SCOPED_TRACE(c.preloader);
    AddScene("Card", {c.preloader});
    SceneLoader::instance()->LoadScene("Card", true);
    driver->WaitText(c.shown);
    EXPECT_FALSE(driver->Shows(c.fault));
    EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr(c.fault)));
    driver->TapWhenReady("System/Alert/OK");
    driver->WaitScene("Title");
  }
}

}  // namespace
