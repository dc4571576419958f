#include "app/base/scene_loader.h"

#include <stdexcept>
#include <utility>

#include "app/base/storage_failure.h"
#include "engine/canvas/touch_blocker.h"
#include "engine/core/application.h"
#include "engine/core/faults.h"
#include "platform/system/alert.h"

namespace {

// Where a failed change falls back to. When this one fails, there is nowhere left to go.
constexpr const char* HOME_SCENE = "Title";
// What the player reads of an error that the loading did not foresee. Its own words are for the fault sink.
constexpr const char* UNFORESEEN = "予期しないエラーが発生しました。";

Ref<ILoadingProgressView> FindProgressView() {
  for (SceneObject& root : Scenes::Named("Loading")->roots()) {
    if (Ref<ILoadingProgressView> view = root.Get<ILoadingProgressView>()) return view;
  }
  throw std::runtime_error("the loading overlay has no progress view");
}

Routine RunPreloaders(Ref<Scene> scene, Ref<ILoadingProgressView> view) {
  for (const Ref<SceneObject>& root : scene->RootList()) {
    if (!root || !root->activeSelf()) continue;
    for (const auto& preloader : root->GetAllInChildren<ILoadAssetAsyncInLoadingScene>()) {
      co_await preloader->LoadAsync(view);
    }
  }
}

Routine LoadAlone(std::string name) {
  const SceneOperation load = Scenes::Load(name);
  co_await load;
}

}  // namespace

void SceneLoader::LoadScene(std::string name, bool loadingScene) {
  if (changing()) return;
  _change = StartRoutine(loadingScene ? LoadSceneAsync(std::move(name)) : LoadAlone(std::move(name)));
  for (const auto& scene : Scenes::loaded()) scene->Add("TouchBlocker").Add<TouchBlocker>();
}

Routine SceneLoader::LoadSceneAsync(std::string name) {
  const Ref<Scene> leaving = Scenes::active();
  const SceneOperation overlay = Scenes::LoadOnTop("Loading");
  co_await overlay;
  Scenes::Unload(leaving);

  const Ref<ILoadingProgressView> view = FindProgressView();
  while (true) {
    const bool ready = co_await Preload(name, view);
    if (ready) break;
    if (name == HOME_SCENE) co_return Application::Quit();
    name = HOME_SCENE;
  }
  co_await LoadAlone(name);
}

Task<bool> SceneLoader::Preload(std::string name, Ref<ILoadingProgressView> view) {
  const std::string scene = name + "_LoadingScene";
  std::string title = UNREADABLE_TITLE, reason;
  try {
    const SceneOperation load = Scenes::LoadOnTop(scene);
    co_await load;
    co_await RunPreloaders(Scenes::Named(scene), view);
    co_return true;
  } catch (const std::exception& error) {
    // A full disk may stop the reading of a file, but then it is not the file that is wrong.
    const bool unkept = IsStorageFailure(std::current_exception());
    const auto* failure = dynamic_cast<const LoadingFailure*>(&error);
    if (unkept) title = STORAGE_FAILURE_TITLE;
    reason = unkept ? std::string(LACK_OF_STORAGE) : failure != nullptr ? failure->what() : UNFORESEEN;
    // Whoever helps the player needs the cause, which these words leave out. Only as a text: the alert is
    // all that the player is to read of it.
    if (unkept || failure == nullptr) Faults::Report(scene, error.what());
  }
  Scenes::Unload(Scenes::Named(scene));
  const char* next = name == HOME_SCENE ? ENDING_NOTE : "タイトルに戻ります。";
  const Alert alert = Alert::Show(title, reason + "\n" + next, "OK");
  co_await alert;
  co_return false;
}
