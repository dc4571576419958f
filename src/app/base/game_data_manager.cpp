/*
 * Makes the boot object outlive scene changes, then loads the title scene.
 */
#include "app/base/game_data_manager.h"

#include "app/base/scene_loader.h"

void GameDataManager::Started() {
  object().SurviveSceneLoads();
  SceneLoader::instance()->LoadScene("Title", true);
}
