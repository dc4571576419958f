/*
 * Fills the `Scenes` registry with a builder function for every scene name. Story, Title and Card
 * come in pairs, where the "_LoadingScene" entry builds an object with just the matching
 * preloader.
 */
#include "scenes/scene_catalog.h"

#include "app/loading/card_scene_load_async_in_loading_scene.h"
#include "app/loading/story_scene_load_async_in_loading_scene.h"
#include "app/loading/title_load_async_in_loading_scene.h"
#include "engine/scene/scenes.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/boot_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/story_scene.h"
#include "scenes/title/title_scene.h"

namespace {

// A loading scene shows nothing: it only holds the component that prepares the next scene.
template <class Preloader>
void BuildPreloadScene(Scene& scene) {
  scene.Add("Preloader").Add<Preloader>();
}

}  // namespace

void RegisterScenes() {
  Scenes::Register("Boot", BuildBootScene);
  Scenes::Register("Loading", BuildLoadingScene);

  Scenes::Register("Story_LoadingScene", BuildPreloadScene<StorySceneLoadAsyncInLoadingScene>);
  Scenes::Register("Story", BuildStoryScene);

  Scenes::Register("Title_LoadingScene", BuildPreloadScene<TitleLoadAsyncInLoadingScene>);
  Scenes::Register("Title", BuildTitleScene);

  // The registered name is what counts, not the builder's: "Card" leads to BuildBattleScene.
  // Renaming a string here means changing whatever asks for it.
  Scenes::Register("Card_LoadingScene", BuildPreloadScene<CardSceneLoadAsyncInLoadingScene>);
  Scenes::Register("Card", BuildBattleScene);
}
