/*
 * Puts the battle together from packaged templates and nodes built in code, and connects the
 * parts. The managers come first, because the world canvas, the HUD and the result screens are
 * tied to the game. The two bases follow, since the camera takes them as its limits and the HUD
 * needs the enemy's base and the camera. The pause menu and the result screens come last, on a
 * stack above everything else.
 */
#include "scenes/battle/battle_scene.h"

#include "app/base/game_data_manager.h"
#include "battle/base_camp_level_up_component.h"
#include "battle/battle_background_component.h"
#include "battle/camera_move_controller.h"
#include "battle/card_manager.h"
#include "battle/enemy/enemy_spawn_manager.h"
#include "battle/game_manager.h"
#include "battle/pause_menu_component.h"
#include "battle/player_auto_play.h"
#include "battle/player_controller.h"
#include "battle/skills/skill_manager.h"
#include "battle/spawn_unit_manager.h"
#include "battle/time_control.h"
#include "battle/units/unit_displays.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "platform/packaged_resources.h"
#include "scenes/battle/hud.h"
#include "scenes/battle/result_screens.h"
#include "scenes/theme/theme.h"
#include "screens/result/result_ui_component.h"

namespace {

// Units count up from 0, and their effects from 20000.
constexpr int BACKGROUND_ORDER = -1000, WORLD_CANVAS_ORDER = 25'000, HUD_ORDER = 26'000,
              SCREENS_ORDER = 27'000;

// The bases mirror each other around x = 0, 22 world units apart.
constexpr Vec2 PLAYER_BASE{-11.0f, -1.4f}, ENEMY_BASE{11.0f, -1.4f};
// One unit in front of the player's base, on the enemy's side. The card manager takes it as its
// start position.
constexpr Vec2 PLAYER_GATE{-10.0f, -1.4f};
// Until the player zooms, both bases are just in view.
constexpr float CAMERA_SIZE = 7.5f;
// A picture 1000 units wide covers 20 world units.
constexpr float SCENERY_UNITS_PER_WORLD_UNIT = 50;

Template Packaged(const std::string& name) {
  Template found = PackagedResources::LoadTemplate(name);
  // A missing template stops the building of the scene with its name, instead of leaving a hole
  // that shows up in the middle of a battle.
  if (!found) throw std::runtime_error("the package has no template " + name);
  return found;
}

SceneObject& Place(Scene& scene, std::string name, const std::string& source, Vec2 position = Vec2(0.0f)) {
  SceneObject& object = scene.Add(std::move(name));
  // The template is built before the position is set, so the position given here wins over one
  // that the template brings.
  Packaged(source).build(object);
  object.transform().set_position(position);
  return object;
}

// The package's template brings the numbers of the coins and of the base's levels.
GameManager& Managers(Scene& scene) {
  SceneObject& object = Place(scene, "GameManager", "Prefabs/GameManager");
  auto& game = object.Add<GameManager>();
  game.config = GameDataManager::instance()->config;
  game.DamageUITemplate = unit_displays::DamageNumber();
  game.skillComboEffectTemplate = Packaged("templates/Chain");
  object.Add<TimeControl>();
  object.Add<SpawnUnitManager>();
  // `BaseCampLevelUpComponent` is not added here: the template has brought it, so it can be
  // fetched once `Place` has run.
  object.Add<PlayerAutoPlay>().baseCamp = object.Get<BaseCampLevelUpComponent>();

  auto& cards = object.Add<CardManager>();
  cards.startPosition = PLAYER_GATE;
  cards.effect = Packaged("templates/Deploy");
  // Each level gained plays the effect at the player's base. The template is looked up now, so a
  // missing one fails at loading and not at the first level.
  object.Get<BaseCampLevelUpComponent>()->onLevelUp.Subscribe(
      Bind(game, &GameManager::ShowEffect, Packaged("templates/LevelUp"), PLAYER_BASE));

  scene.Add("SkillManager").Add<SkillManager>();
  return game;
}

void Scenery(Scene& scene) {
  SceneObject& background = scene.Add("Background");
  background.Add<BattleBackgroundComponent>();
  auto& picture = background.AddChild("Picture").Add<SpriteRenderer>();
  picture.unitsPerWorldUnit = SCENERY_UNITS_PER_WORLD_UNIT;
  // Far below 0, where the units start, so the scenery stays behind them.
  picture.sortingOrder = BACKGROUND_ORDER;
}

SceneObject& WorldCanvas(Scene& scene) {
  SceneObject& canvas = scene.Add("WorldCanvas");
  // Its order lies between the units' effects and the HUD: it covers the fighters and is covered
  // by the controls.
  canvas.Add<Canvas>(WORLD_CANVAS_ORDER, Canvas::Space::World);
  canvas.transform().set_scale(Battlefield::WORLD_CANVAS_SCALE);
  return canvas;
}

CameraMoveController& MainCamera(Scene& scene, SceneObject& left, SceneObject& right) {
  SceneObject& object = scene.Add("Main Camera");
  object.Add<Camera>().orthographicSize = CAMERA_SIZE;
  auto& mover = object.Add<CameraMoveController>();
  // The bases themselves mark how far the camera may go, so moving a base moves the limit too.
  mover.leftLimit = left;
  mover.rightLimit = right;
  return mover;
}

SceneObject& PauseMenu(UIManager& stack) {
  using namespace theme;
  SceneObject& overlay = Overlay(stack, "Pause");
  // The menu component has to exist before the buttons, which are bound to its methods.
  auto& menu = overlay.Add<PauseMenuComponent>();
  SceneObject& column = Column(Modal(overlay, "ポーズ", {400, 328}), "Buttons", Fill({0, 3 * GRID, 0, 0}));
  const Spot size = Sized({288, 64});
  theme::Button(column, "Resume", "再開", size, Bind(menu, &PauseMenuComponent::OnClickClose));
  theme::Button(column, "Restart", "やり直す", size, Bind(menu, &PauseMenuComponent::OnClickRestart),
                Tone::Back);
  theme::Button(column, "Quit", "撤退", size, Bind(menu, &PauseMenuComponent::OnClickQuit), Tone::Danger);
  // The overlay is handed back because the camera has to know it as well.
  return overlay;
}

}  // namespace

void BuildBattleScene(Scene& scene) {
  GameManager& game = Managers(scene);
  Scenery(scene);
  game.worldCanvas = WorldCanvas(scene);
  // The base is kept for three uses: the game's `playerLife`, the camera's left limit, and the
  // controller added to it.
  SceneObject& playerBase = Place(scene, "PlayerBase", "templates/PlayerBase", PLAYER_BASE);
  playerBase.Add<PlayerController>();
  game.playerLife = playerBase;
  SceneObject& enemyBase = Place(scene, "EnemyBase", "templates/EnemyBase", ENEMY_BASE);
  enemyBase.Add<EnemySpawnManager>();
  CameraMoveController& camera = MainCamera(scene, playerBase, enemyBase);

  SceneObject& hud = scene.Add("HUD");
  hud.Add<Canvas>(HUD_ORDER);
  // Needs the enemy's base and the camera, so it cannot move above them.
  BuildHud(hud, game, enemyBase, camera);

  UIManager& stack = theme::ScreenStack(scene, "ResultCanvas", SCREENS_ORDER);
  stack.showQuitDialog = false;
  // When a save fails on one of these screens, the game decides how to go on.
  stack.afterStorageFailure = Bind(game, &GameManager::AfterStorageFailure);
  // While the player touches the pause menu, the battlefield behind it must not scroll. The
  // overlay is added to the list, so areas entered before it stay.
  camera.touchDisabledArea.push_back(PauseMenu(stack));
  ResultUIComponent& result = BuildResultScreens(stack);
  // Hands back what `StoreWinAgain` returns, so the result screen learns how the new attempt went.
  // Together with `giveUpWin` it gives the screen two ways on from a win that could not be stored.
  result.storeWin = [game = Ref(game)] { return game->StoreWinAgain(); };
  result.giveUpWin = Bind(game, &GameManager::GiveUpWin);
}
