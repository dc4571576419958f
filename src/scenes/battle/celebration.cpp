/*
 * Writes keyframe tracks into animator clips and builds the particle bursts that those clips
 * switch on. The two halves meet through paths: a track finds its child by name, so names such as
 * "Sparkles" and "Confetti" must match the paths in the callers' clips.
 */
#include "scenes/battle/celebration.h"

#include <utility>

#include "engine/animation/particle_system.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "scenes/theme/surfaces.h"

using namespace theme;

namespace celebration {
namespace {

constexpr float POP_SECONDS = 0.3f;
constexpr float FALL_SECONDS = 0.18f;

// Particles are no part of a canvas, so they are drawn just in front of it.
void AddParticles(SceneObject& object, ParticleSettings settings) {
  // Real time goes on while the game clock is stopped.
  settings.timeBase = TimeBase::Real;
  auto& particles = object.Add<ParticleSystem>(std::move(settings));
  particles.onScreen = true;
  // Read once, so the object must already hang below a canvas, and a later change of that canvas's
  // order is not followed.
  particles.sortingOrder = object.GetInParent<Canvas>()->sortingOrder + 1;
}

}  // namespace

SceneObject& Piece(SceneObject& parent, std::string name, Vec2 center, Vec2 size) {
  SceneObject& piece = Node(parent, std::move(name), At(anchor::CENTER, center, size));
  piece.Add<CanvasGroup>();
  return piece;
}

void FadeIn(AnimatorState& clip, const std::string& path, float time, float seconds) {
  clip.tracks.push_back({path, Animated::Alpha, {{time, 0}, {time + seconds, 1}}});
}

void PopIn(AnimatorState& clip, const std::string& path, float time) {
  // Opaque after 0.1 s, while the scale still grows; OutBack swings it past 1 before it settles at
  // 0.3 s.
  FadeIn(clip, path, time, POP_SECONDS / 3);
  clip.tracks.push_back({path, Animated::Scale, {{time, 0.3f}, {time + POP_SECONDS, 1}}, Ease::OutBack});
}

void Slam(AnimatorState& clip, const std::string& path, float time) {
  // `time` is the impact, so the fall begins earlier. For 0.4 it starts at 0.22, is opaque at
  // 0.31, is squeezed to 0.88 at 0.4 and rests at 0.5. A `time` under 0.18 would put keys before
  // the clip's start.
  const float start = time - FALL_SECONDS;
  FadeIn(clip, path, start, FALL_SECONDS / 2);
  clip.tracks.push_back(
      {path, Animated::Scale, {{start, 2.6f}, {time, 0.88f}, {time + 0.1f, 1}}, Ease::InQuad});
}

void SetOff(AnimatorState& clip, const std::string& path, float time) {
  clip.tracks.push_back({path, Animated::Active, {{0, 0}, {time, 1}}});
}

SceneObject& Sparkles(SceneObject& parent, float reach) {
  SceneObject& sparkles = Node(parent, "Sparkles", Sized({0, 0}));
  // Count and speed follow the reach: 400 gives 50 sparks at 800 to 2000, 120 gives 15 at 240 to
  // 600. The cast cuts fractions off, so a reach under 8 gives none.
  AddParticles(sparkles, {.picture = Art("result/sparkle"),
                          .blend = Blend::Additive,
                          .burst = static_cast<int>(reach / 8),
                          .lifetime = {0.5f, 0.9f},
                          .speed = {2 * reach, 5 * reach},
                          .size = {24, 52},
                          .spin = {-180, 180},
                          .drag = 5,
                          .sizes = {1, 1, 0},
                          .colors = {palette::TEXT, palette::GOLD}});
  return sparkles;
}

SceneObject& Confetti(SceneObject& page) {
  SceneObject& confetti = Node(page, "Confetti", At(anchor::TOP, {0, 2 * GRID}, {0, 0}));
  // A system's `colors` run over a particle's life, here ending in a fade, so each paper colour
  // needs a system of its own.
  for (const Color color : {palette::GOLD, palette::SKY, palette::BAD, palette::GOOD}) {
    AddParticles(Node(confetti, "Colour"), {.picture = Art("result/confetti"),
                                            .burst = 6,
                                            .rate = 14,
                                            .duration = 1.6f,
                                            .lifetime = {1.8f, 2.6f},
                                            .speed = {60, 260},
                                            .direction = {235, 305},
                                            .size = {12, 22},
                                            .rotation = {0, 360},
                                            .spin = {-420, 420},
                                            .area = {SCREEN_SIZE.x, 0},
                                            .gravity = {0, -90},
                                            .colors = {color, color, color, color.WithAlpha(0)}});
  }
  return confetti;
}

}  // namespace celebration
