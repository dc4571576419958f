#pragma once

class SceneObject;

// The recipes of the development scene's pages.
namespace dev_pages {

// The rows that overwrite the player's progress.
void Progress(SceneObject& page);
void Opponent(SceneObject& page);
void AutoPlayer(SceneObject& page);
void Log(SceneObject& page);
void LongList(SceneObject& page);
void Store(SceneObject& page);
// The small test components.
void Trials(SceneObject& page);

}  // namespace dev_pages
