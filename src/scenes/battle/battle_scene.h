#pragma once

class Scene;

// "Card": the lane with its two bases, the controls over it, and the screen stack of the pause and the
// result.
void BuildBattleScene(Scene& scene);
