#pragma once

class SceneObject;

// What sweeps over the battlefield. All of it moves in real time, and both banners take every touch.

// Waits for the trigger "Start", and removes itself when it has played.
SceneObject& BuildStartBanner(SceneObject& canvas);
void BuildSkillBanner(SceneObject& canvas);
void BuildChainCounter(SceneObject& canvas);
