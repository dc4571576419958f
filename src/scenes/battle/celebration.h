#pragma once

#include <string>

#include "engine/animation/animator_controller.h"
#include "scenes/theme/spot.h"

// The movement and glitter that the pages after a battle share.
namespace celebration {

// A child that a clip can fade as a whole, and that scales about its middle. `center` is measured from the
// middle of the parent.
SceneObject& Piece(SceneObject& parent, std::string name, Vec2 center, Vec2 size);

// Each keeps a piece out of sight until `time` in the clip, and then brings it in.
void FadeIn(AnimatorState& clip, const std::string& path, float time, float seconds = 0.2f);
void PopIn(AnimatorState& clip, const std::string& path, float time);
// From above the screen's plane, to hit its place at `time`.
void Slam(AnimatorState& clip, const std::string& path, float time);
// Switches on, at `time`, a piece that starts by itself.
void SetOff(AnimatorState& clip, const std::string& path, float time);

// Both play once whenever they are switched on. The sparkles fly about `reach` from the parent's middle.
SceneObject& Sparkles(SceneObject& parent, float reach);
SceneObject& Confetti(SceneObject& page);

}  // namespace celebration
