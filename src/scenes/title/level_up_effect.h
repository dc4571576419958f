#pragma once

class Animator;
class SceneObject;

// The burst of light that celebrates a level-up on a unit's detail panel. It is built switched off.
Animator& BuildLevelUpEffect(SceneObject& panel);
