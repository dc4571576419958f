/*
 * Turns a rarity and a start time into particle settings and additive pictures, whose number,
 * speed and size mostly grow with the rarity. The functions that return settings create nothing
 * themselves; an effect appears only once its settings go through Emit, which gives them a node, a
 * drawing order and real time. CardShine joins both halves, putting glow, rays, rim and glitter
 * under one node. Everything rare takes its colour from one table, so cards and reveal stay in
 * step.
 */
#include "scenes/title/gacha_effects.h"

#include <array>
#include <utility>

#include "scenes/theme/theme.h"

using namespace theme;

namespace gacha_effects {
namespace {

constexpr std::array<Color, RARITIES> LIGHTS = {Color::Hex(0xf0a060), Color::Hex(0x48e8c0),
                                                Color::Hex(0x80c0ff), Color::Hex(0xffd040),
                                                Color::Hex(0xff78e0)};

// Just in front of the menus.
constexpr int CARD_GLITTER_ORDER = 1;

// Sets only the look. It gives neither a rate nor a burst, so each caller adds its own, along with
// lifetime, speed and size.
ParticleSettings Glitter(Color color) {
  return {.picture = Art("gacha/twinkle"),
          .blend = Blend::Additive,
          .spin = {-90, 90},
          .sizes = {0, 1, 0.7f, 0},
          .colors = {colors::WHITE, color, color}};
}

}  // namespace

// Rarities count from 1, the table from 0. A rarity of 0 or 6 makes at() throw instead of reading
// past the table.
Color LightOf(int rarity) { return LIGHTS.at(rarity - 1); }

Image& Light(SceneObject& parent, std::string name, const std::string& art, const Spot& spot, Color color) {
  Image& light = Surface(parent, std::move(name), art, spot);
  light.touchTarget = false;
  light.blend = Blend::Additive;
  light.color = color;
  return light;
}

void Emit(SceneObject& parent, Vec2 offset, int order, ParticleSettings settings) {
  // Overrides whatever time base the caller chose, so the particles keep pace with the reveal's
  // animator, which runs on real time too.
  settings.timeBase = TimeBase::Real;
  auto& system = Node(parent, "Particles", At(anchor::CENTER, offset, Vec2(0.0f)))
                     .Add<ParticleSystem>(std::move(settings));
  system.onScreen = true;
  system.sortingOrder = order;
}

// Emission stops one flight before `until`, so the last streak dies just as the crystal bursts:
// from 0 to 0.6 it emits for 0.25 s. `until - from` must therefore exceed 0.35. The negative speed
// points inwards, and 900 * 0.35 = 315 is less than the smallest radius of 340, so no streak
// shoots through the middle.
ParticleSettings Gathering(float from, float until, int rarity) {
  constexpr float FLIGHT = 0.35f;
  return {.picture = Art("gacha/streak"),
          .blend = Blend::Additive,
          .rate = 30.0f + 12 * rarity,
          .duration = until - from - FLIGHT,
          .delay = from,
          .lifetime = {FLIGHT},
          .speed = {-900, -750},
          .size = {60, 150},
          .radius = {340, 420},
          .alignToMotion = true,
          .sizes = {1, 1, 0.3f},
          .colors = {colors::CLEAR, palette::SKY, colors::WHITE}};
}

ParticleSettings Shards(float at, int rarity) {
  const Color color = LightOf(rarity);
  return {.picture = Art("gacha/shard"),
          .burst = 8 + 6 * rarity,
          .delay = at,
          .lifetime = {0.6f, 1.1f},
          .speed = {400, 700.0f + 160 * rarity},
          .size = {20, 56},
          .rotation = {0, 360},
          .spin = {-600, 600},
          .radius = {10, 60},
          .gravity = {0, -600},
          .drag = 2,
          .colors = {colors::WHITE, color, color, color.WithAlpha(0)}};
}

ParticleSettings Sparks(float at, int rarity) {
  ParticleSettings sparks = Glitter(LightOf(rarity));
  // Grows with the square, to set the top rarities well apart: 10 sparks for one star, 42 for
  // three, 106 for five.
  sparks.burst = 6 + 4 * rarity * rarity;
  sparks.delay = at;
  sparks.lifetime = {0.5f, 0.7f + 0.2f * rarity};
  sparks.speed = {300, 500.0f + 260 * rarity};
  sparks.size = {20, 64};
  sparks.drag = 3;
  return sparks;
}

ParticleSettings Motes(float from, int rarity) {
  ParticleSettings motes = Glitter(LightOf(rarity));
  motes.rate = 4.0f * rarity;
  motes.loop = true;
  motes.delay = from;
  motes.lifetime = {1.4f, 2.4f};
  motes.speed = {60, 150};
  motes.direction = {85, 95};
  motes.size = {14, 40};
  motes.area = {320.0f + 70 * rarity, 60};
  return motes;
}

ParticleSettings ShootingStars(float from, float until) {
  return {.picture = Art("gacha/streak"),
          .blend = Blend::Additive,
          .rate = 26,
          .duration = until - from,
          .delay = from,
          .lifetime = {0.5f},
          .speed = {900, 1400},
          .direction = {212},
          .size = {160, 340},
          .area = {1400, 160},
          .alignToMotion = true,
          .colors = {colors::WHITE, palette::GOLD, colors::CLEAR}};
}

ParticleSettings Confetti(float from, Color color) {
  return {.picture = Art("gacha/shard"),
          .rate = 6,
          .loop = true,
          .delay = from,
          .lifetime = {3.5f},
          .speed = {170, 300},
          .direction = {255, 285},
          .size = {14, 26},
          .rotation = {0, 360},
          .spin = {-360, 360},
          .area = {SCREEN_SIZE.x, 0},
          .colors = {color, color, color, color.WithAlpha(0)}};
}

// Meant for rarities from 3 up: the glitter rate 4 * rarity - 9 gives 3, 7 and 11 a second, but
// would fall below zero at 2. The rim starts at four stars and the rays at five.
SceneObject& CardShine(SceneObject& parent, int rarity, Vec2 size) {
  SceneObject& shine = Node(parent, "Shine" + std::to_string(rarity), Sized(size));
  Light(shine, "Glow", "theme/glow", Sized(size * (1.3f + 0.15f * rarity)), LightOf(rarity));
  if (rarity == RARITIES)
    Rays(shine, "Rays", Sized(Vec2(size.y * 1.9f)), palette::GOLD).blend = Blend::Additive;
  if (rarity >= RARITIES - 1) Highlight(shine, "Rim").color = LightOf(rarity);

  ParticleSettings glitter = Glitter(LightOf(rarity));
  glitter.rate = 4.0f * rarity - 9;
  glitter.loop = true;
  glitter.lifetime = {0.7f, 1.1f};
  glitter.size = {18, 40};
  glitter.area = size;
  Emit(shine, Vec2(0.0f), CARD_GLITTER_ORDER, std::move(glitter));
  return shine;
}

}  // namespace gacha_effects
