/*
 * Builds the level-up celebration as an inactive branch of the panel, with one animator at its
 * root. The trigger "LevelUp" starts a timeline that moves and fades the lights and the words,
 * while two particle systems run by their own settings. All of it uses real time, and the timeline
 * closes with the event "OnFinishLevelUpAnimation". The tracks find their targets by path, so the
 * names of the nodes and the paths must change together.
 */
#include "scenes/title/level_up_effect.h"

#include <utility>

#include "engine/animation/particle_system.h"
#include "engine/canvas/canvas.h"
#include "scenes/theme/theme.h"
#include "scenes/title/unit_detail.h"
#include "screens/unit_growth/unit_level_up_detail_overlay_component.h"

using namespace theme;

namespace {

// The words have faded out at this moment, and the closing event fires at it.
constexpr float SECONDS = 1.5f;
// The sorting order of the particles; the words take one more, to lie over them.
constexpr int BEFORE_PUPPET = 2 * UnitPreview::ORDER;

// Additive light brightens what lies behind it, and it lets taps through to the panel. Gold is the
// default, which a caller can replace through the returned image.
Image& Light(SceneObject& parent, std::string name, const std::string& art, const Spot& spot) {
  Image& light = Surface(parent, std::move(name), art, spot);
  light.color = palette::GOLD;
  light.blend = Blend::Additive;
  light.touchTarget = false;
  return light;
}

// `height` is counted from the puppet's feet. The settings are taken by value because the time
// base is changed before they are moved on.
void Particles(SceneObject& stage, std::string name, float height, ParticleSettings settings) {
  settings.timeBase = TimeBase::Real;
  const Spot source = At(anchor::BOTTOM, unit_detail::FEET + Vec2(0, height), {});
  auto& particles = Node(stage, std::move(name), source).Add<ParticleSystem>(std::move(settings));
  particles.onScreen = true;
  particles.sortingOrder = BEFORE_PUPPET;
}

// The stars leave in one burst and are gone after 1.1 s at the latest. The glitter flows for 0.7 s
// and lives up to 0.8 s, so its last piece goes out at 1.5 s, just as the timeline ends. Longer
// times here need a longer SECONDS.
void BuildParticles(SceneObject& stage) {
  Particles(stage, "Stars", 112,
            {.picture = Art("icons/star"),
             .burst = 16,
             .lifetime = {0.7f, 1.1f},
             .speed = {420, 760},
             .size = {24, 44},
             .spin = {-360, 360},
             .gravity = {0, -200},
             .drag = 3.5f,
             .sizes = {0.4f, 1, 1, 0}});
  Particles(stage, "Glitter", 0,
            {.picture = Art("result/sparkle"),
             .blend = Blend::Additive,
             .rate = 60,
             .duration = 0.7f,
             .lifetime = {0.5f, 0.8f},
             .speed = {200, 360},
             .direction = {90},
             .size = {20, 48},
             .area = {300, 40},
             .sizes = {0.3f, 1, 0},
             .colors = {palette::TEXT, palette::GOLD}});
}

// Keys are pairs of time and value: the beam grows from 0.2 to its full height in 0.25 s, holds
// its brightness until 0.6 s and is dark at 1.2 s.
AnimatorController Celebration() {
  const AnimatorState play{"play",
                           {{"Stage/Glow", Animated::Alpha, {{0, 1}, {0.9f, 0}}},
                            {"Stage/Beam", Animated::Alpha, {{0, 1}, {0.6f, 1}, {1.2f, 0}}},
                            {"Stage/Beam", Animated::ScaleY, {{0, 0.2f}, {0.25f, 1}}, Ease::OutCubic},
                            {"Stage/Words", Animated::Scale, {{0, 0.2f}, {0.35f, 1}}, Ease::OutBack},
                            {"Stage/Words", Animated::Y, {{0, 64}, {0.35f, 0}}, Ease::OutCubic},
                            {"Stage/Words", Animated::Alpha, {{1.2f, 1}, {SECONDS, 0}}},
                            {"Level/Flash", Animated::Alpha, {{0, 1}, {1.2f, 0}}},
                            {"Level/Flash", Animated::Scale, {{0, 0.8f}, {0.4f, 1.6f}}, Ease::OutCubic},
                            {"StatsFlash", Animated::Alpha, {{0, 0.6f}, {0.7f, 0}}, Ease::OutQuad}},
                           {{SECONDS, "OnFinishLevelUpAnimation"}}};
  // "idle" has no tracks and comes first, so nothing moves until the trigger is set.
  return {{{"idle"}, play}, {{.to = "play", .trigger = "LevelUp"}}};
}

}  // namespace

Animator& BuildLevelUpEffect(SceneObject& panel) {
  SceneObject& effect = Node(panel, "LevelUpEffect");
  effect.SetActive(false);
  Light(Node(effect, "Level", unit_detail::LEVEL), "Flash", "theme/glow", Fill());
  Light(effect, "StatsFlash", "theme/rounded", unit_detail::STATS).color = palette::SKY;

  SceneObject& stage = Node(effect, "Stage", unit_detail::STAGE);
  Light(stage, "Glow", "theme/glow", Fill());
  Light(stage, "Beam", "cards/beam", At(anchor::BOTTOM, unit_detail::FEET - Vec2(0, 32), {288, 320}));
  BuildParticles(stage);
  // The canvas gives the words a sorting order of their own; without it they couldn't be placed
  // over the particles.
  Label(stage, "Words", "LEVEL UP!", At(anchor::CENTER, {0, -148}, {400, 72}), DISPLAY)
      .object()
      .Add<Canvas>(BEFORE_PUPPET + 1);

  // Shares its object with the animator, from which the paths of the tracks are counted.
  effect.Add<UnitLevelUpAnimation>();
  return effect.Add<Animator>(Celebration(), TimeBase::Real);
}
