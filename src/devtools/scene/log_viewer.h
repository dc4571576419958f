#pragma once

class SceneObject;

// A `CollectDebugLogUI` on a canvas of its own, above the game's screens.
void BuildLogViewer(SceneObject& canvas);
