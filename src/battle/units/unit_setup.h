#pragma once

class SceneObject;

// Makes a fresh copy of a unit a mere figure for a menu: whatever walks, fights or acts on a battle stops at
// once and is removed at the end of the frame. The unit keeps its side and its types. The rest of a unit's
// set-up is declared in `GameUtils`.
void DisarmUnit(SceneObject& unit);
