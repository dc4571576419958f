#pragma once

#include <string>

#include "engine/animation/particle_system.h"
#include "engine/canvas/image.h"
#include "scenes/theme/spot.h"

// The light and the particles of the gacha. Times are seconds of real time from when the emitter is switched
// on.
namespace gacha_effects {

inline constexpr int RARITIES = 5;

// The colour of a rarity, after the frames of its cards.
Color LightOf(int rarity);

// A picture that adds its light to what lies behind it.
Image& Light(SceneObject& parent, std::string name, const std::string& art, const theme::Spot& spot,
             Color color = colors::WHITE);
// Particles around `offset` from the middle of an object of a screen canvas.
void Emit(SceneObject& parent, Vec2 offset, int order, ParticleSettings settings);

// Streaks that rush in from all sides.
ParticleSettings Gathering(float from, float until, int rarity);
// What is left of the crystal.
ParticleSettings Shards(float at, int rarity);
ParticleSettings Sparks(float at, int rarity);
// Glitter that goes on rising from the altar.
ParticleSettings Motes(float from, int rarity);
ParticleSettings ShootingStars(float from, float until);
// One colour of it, falling across the whole screen from its emitter down.
ParticleSettings Confetti(float from, Color color);

// What shines behind and around a rare card of this size.
SceneObject& CardShine(SceneObject& parent, int rarity, Vec2 size);

}  // namespace gacha_effects
