#pragma once

class CameraMoveController;
class GameManager;
class SceneObject;

// Fills a canvas with the battle's controls, gauges and banners, and binds them to the components on the game
// manager's object.
void BuildHud(SceneObject& canvas, GameManager& game, SceneObject& enemyBase, CameraMoveController& camera);
