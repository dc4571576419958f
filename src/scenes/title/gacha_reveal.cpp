/*
 * Builds the reveal as one object tree with five prepared clips, one for each rarity, and an
 * animator that picks among them by trigger. Each rarity has a set of its own with altar, crystal
 * and lights, while the caption with name, stars, flash and skip button is shared. The Add
 * functions fill a Show: they create objects under its set and at once write the keys and events
 * that move them. All times count from the start of the clip and hang on the moment of the burst.
 * The caption has to exist before the first show is built, as the shows look up its parts by name.
 */
#include "scenes/title/gacha_reveal.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/scene.h"
#include "scenes/theme/theme.h"
#include "scenes/title/gacha_effects.h"
#include "screens/gacha/gasha_animation.h"

using namespace theme;
using namespace gacha_effects;

namespace {

// Drawing orders, from just above the menus. The unit stands between the two of the particles.
constexpr int SKY_ORDER = GashaAnimation::UNIT_ORDER - 3;
constexpr int SET_ORDER = GashaAnimation::UNIT_ORDER - 2;
constexpr int BEHIND_UNIT = GashaAnimation::UNIT_ORDER - 1;
constexpr int BEFORE_UNIT = GashaAnimation::UNIT_ORDER + 20;
// Above the particles in front of the unit, so shards and confetti never cover the name, the stars
// or the skip button.
constexpr int CAPTION_ORDER = BEFORE_UNIT + 1;

// From the middle of the screen: where the unit stands, and where the crystal hovers.
constexpr Vec2 FEET{0, -96};
constexpr Vec2 HEART{0, 48};
// The altar's top is seen at a slant.
constexpr Vec2 LYING{1, 0.18f};
constexpr float STAGE_ZOOM = 1.6f;

// When the crystal has landed, when it takes the colour of two, three, four and five stars, and when it
// bursts for each rarity.
constexpr float LANDING = 0.3f;
// The entry for a rarity is at `rarity - 2`, as one star is where the crystal starts. Each
// promotion must come at least 0.37 s before the burst of the same rarity, because the crystal's
// swelling takes 0.25 s and its last shrinking 0.12 s. Two stars come closest, with 0.45 against
// 0.85.
constexpr std::array<float, RARITIES - 1> PROMOTIONS = {0.45f, 0.85f, 1.3f, 2.5f};
constexpr std::array<float, RARITIES> BURSTS = {0.6f, 0.85f, 1.35f, 2, 3.6f};
constexpr float STAR_INTERVAL = 0.12f;

using Keys = std::vector<Keyframe>;

// One rarity's reveal in the making: its set, and the clip that plays on it.
struct Show {
  int rarity;
  float burst;
  SceneObject& root;
  SceneObject& set;
  AnimatorState clip;

  // Tracks find their object by its path below the root, which is cut from the full path:
  // "Caption/Plate" remains of the plate's. The object must lie under the root and already have
  // its final name and parent, since the path is stored as text and does not follow a later
  // change.
  void Key(const SceneObject& object, Animated property, Keys keys, Ease ease = Ease::OutQuad,
           bool deep = false) {
    clip.tracks.push_back(
        {object.path().substr(root.path().size() + 1), property, std::move(keys), ease, deep});
  }
  void Cue(float time, std::string event) { clip.events.push_back({time, std::move(event)}); }

  // Shows an object all at once, and lets it grow and fade away.
  void Flare(const SceneObject& object, float at, float seconds, float first_scale) {
    // The zero a hundredth of a second earlier makes the jump to full light look instant. With the
    // first key at `at` itself there would be nothing to keep the object dark until then.
    Key(object, Animated::Alpha, {{at - 0.01f, 0}, {at, 1}, {at + seconds, 0}}, Ease::InQuad);
    Key(object, Animated::Scale, {{at, first_scale}, {at + seconds, 1}}, Ease::OutCubic);
  }
  void AppearAtBurst(const SceneObject& object) {
    Key(object, Animated::Alpha, {{burst - 0.01f, 0}, {burst, 1}});
  }

  // Takes an object and those below it up through the colours of the rarities.
  void Promote(const SceneObject& object) {
    // Each colour channel is a track of its own, so the same keys are built three times, once
    // through each member pointer.
    for (const auto& [property, channel] :
         {std::pair{Animated::Red, &Color::r}, {Animated::Green, &Color::g}, {Animated::Blue, &Color::b}}) {
      Keys keys{{0, LightOf(1).*channel}};
      for (int reached = 2; reached <= rarity; ++reached) {
        // Repeats the last value at the moment of promotion, so the colour stays put until then
        // and changes within 0.06 s rather than drifting all the way. Three stars get keys at 0,
        // 0.45, 0.51, 0.85 and 0.91.
        keys.push_back({PROMOTIONS[reached - 2], keys.back().value});
        keys.push_back({PROMOTIONS[reached - 2] + 0.06f, LightOf(reached).*channel});
      }
      Key(object, property, std::move(keys), Ease::Linear, true);
    }
  }
};

// A shake to either side whose reach goes from `first` to `last`.
Keys Tremor(float from, float until, float first, float last) {
  constexpr float SWING = 1 / 15.0f;
  Keys keys{{from, 0}};
  const int swings = static_cast<int>((until - from) / SWING);
  for (int i = 1; i < swings; ++i) {
    keys.push_back(
        {from + i * SWING, Lerp(first, last, static_cast<float>(i) / swings) * (i % 2 == 0 ? 1 : -1)});
  }
  keys.push_back({until, 0});
  return keys;
}

Spot Around(Vec2 point, float diameter) { return At(anchor::CENTER, point, Vec2(diameter)); }

// The canvas group lets a single alpha track fade everything below the object together.
SceneObject& Group(SceneObject& parent, std::string name, const Spot& spot = Fill()) {
  return Node(parent, std::move(name), spot).Add<CanvasGroup>().object();
}

Image& Veil(SceneObject& parent, std::string name, Color color) {
  Image& veil = Node(parent, std::move(name), Fill(Insets::All(-4 * GRID))).Add<Image>(color);
  // It spans the whole screen and would otherwise catch the touches meant for what lies beneath
  // it.
  veil.touchTarget = false;
  return veil;
}

// Five stars only: the sun rises behind a rainbow, and a pair of wings opens.
void AddDawn(Show& show) {
  const float burst = show.burst;
  // Runs from 1.9 to 3.2, around the last promotion at 2.5. Streaks live for half a second, so the
  // last ones fade at 3.7, just as the burst at 3.6 takes over.
  Emit(show.set, {240, 300}, BEHIND_UNIT, ShootingStars(PROMOTIONS.back() - 0.6f, burst - 0.4f));
  show.AppearAtBurst(Icon(show.set, "Dawn", "gacha/dawn", Sized(SCREEN_SIZE * 1.05f)).object());
  SceneObject& halo = Icon(show.set, "Halo", "gacha/halo", Around(HEART, 700)).object();
  show.Key(halo, Animated::Scale, {{burst, 0}, {burst + 0.9f, 1}}, Ease::OutCubic);
  // A single key keeps the halo at the same strength all along. Until the burst it is hidden by
  // its scale of 0, not by its alpha.
  show.Key(halo, Animated::Alpha, {{0, 0.6f}});
  // An emitter has one colour, so five of them share the top edge and together drop 30 pieces a
  // second.
  for (const Color color : {palette::GOLD, palette::SKY, palette::GOOD, palette::BAD, palette::TEXT}) {
    Emit(show.set, {0, SCREEN_SIZE.y / 2}, BEFORE_UNIT, Confetti(burst, color));
  }
}

void AddWings(Show& show) {
  for (const float side : {1.0f, -1.0f}) {
    SceneObject& shoulder = Node(show.set, side > 0 ? "LeftWing" : "RightWing", Around({-36 * side, 8}, 0));
    // The mirroring sits on the shoulder, so both wings use the same picture and the same scale
    // and rotation keys.
    shoulder.transform().set_scale({side, 1});
    SceneObject& wing = Icon(shoulder, "Wing", "gacha/wing", Sized({300, 310})).object();
    // The pivot lies near the corner where the wing meets the body, so it unfolds from there
    // instead of turning about its middle.
    wing.transform().set_pivot({0.95f, 0.15f});
    show.Key(wing, Animated::Scale, {{show.burst + 0.15f, 0}, {show.burst + 0.8f, 1}}, Ease::OutBack);
    show.Key(wing, Animated::Rotation, {{show.burst + 0.15f, -50}, {show.burst + 1, 0}}, Ease::OutBack);
  }
}

// What stays behind the unit: a glow, from three stars turning rays, from four a great sigil.
void AddGlory(Show& show) {
  const Color color = show.rarity == RARITIES ? palette::GOLD.WithAlpha(0.5f) : LightOf(show.rarity);
  // Without a size of its own the group is just a point at the heart; the lights are centred on it
  // and grow out of it as it scales.
  SceneObject& glory = Group(show.set, "Glory", Around(HEART, 0));
  Light(glory, "Glow", "theme/glow", Sized(Vec2(420.0f + 90 * show.rarity)), color.WithAlpha(color.a * 0.7f));
  if (show.rarity >= 3)
    Rays(glory, "Rays", Sized(Vec2(330.0f * show.rarity)), color.WithAlpha(0.5f)).blend = Blend::Additive;
  if (show.rarity >= 4)
    Spin(Light(glory, "Sigil", "gacha/sigil", Sized({460, 460}), color.WithAlpha(0.55f)).object(), 40);
  show.AppearAtBurst(glory);
  show.Key(glory, Animated::Scale, {{show.burst, 0.3f}, {show.burst + 0.5f, 1}}, Ease::OutCubic);
}

void AddAltar(Show& show) {
  // Reaches past the edges of the screen, so the shake at the burst, up to 20 units for five
  // stars, has picture to spare on either side.
  Icon(show.set, "Altar", "gacha/altar", Fill(Insets::All(-3 * GRID)));
  if (show.rarity >= 4) {
    // The lights go down before something great.
    const float depth = show.rarity == RARITIES ? 0.8f : 0.5f;
    // Created after the altar but before the floor, the beams and the crystal, so it darkens the
    // altar while the lights stay bright. Four stars dim from 1.3 to 1.8 and hold until the burst
    // at 2; the last two keys then lift the dark in a hundredth of a second.
    show.Key(
        Veil(show.set, "Gloom", colors::BLACK).object(), Animated::Alpha,
        {{PROMOTIONS[2], 0}, {PROMOTIONS[2] + 0.5f, depth}, {show.burst - 0.01f, depth}, {show.burst, 0}});
  }
  SceneObject& floor = Node(show.set, "Floor", Around(FEET, 0));
  floor.transform().set_scale(LYING);
  Light(floor, "Pool", "theme/glow", Sized({720, 720}));
  Spin(Light(floor, "Sigil", "gacha/sigil", Sized({420, 420})).object(), 8);
  show.Promote(floor);
  show.Key(floor, Animated::Scale, {{0, 0}, {LANDING, 1}});
}

// Pillars of light rise to either side from four stars on, and one strikes the altar at every burst.
void AddBeams(Show& show) {
  const auto beam = [&](std::string name, float x, float width) -> SceneObject& {
    // The pivot at the foot of the beam makes ScaleY raise it from the altar, while ScaleX widens
    // it evenly about its axis.
    const Spot spot{anchor::CENTER, anchor::CENTER, anchor::BOTTOM, {x, FEET.y - 4 * GRID}, {width, 480}};
    return Light(show.set, std::move(name), "gacha/beam", spot, LightOf(show.rarity)).object();
  };
  for (int pair = 1; show.rarity >= 4 && pair < show.rarity - 1; ++pair) {
    // The outer pairs rise first and the row closes in on the crystal. Five stars have three
    // pairs: the one at 408 starts at 2.8, the one at 272 at 3.0 and the one at 136 at 3.2, which
    // is up 0.2 s before the burst.
    const float due = show.burst - 0.2f - 0.2f * pair;
    for (const int side : {-1, 1}) {
      SceneObject& pillar = beam(fmt::format("Pillar{}", pair * side), 136.0f * pair * side, 96);
      show.Key(pillar, Animated::ScaleY, {{due, 0}, {due + 0.2f, 1}});
      show.Key(pillar, Animated::Alpha, {{show.burst, 1}, {show.burst + 0.6f, 0}});
    }
  }
  SceneObject& strike = beam("Strike", 0, 200.0f + 80 * show.rarity);
  show.Key(strike, Animated::ScaleX, {{show.burst - 0.15f, 0}, {show.burst, 1}, {show.burst + 0.7f, 0}});
}

void AddCrystal(Show& show) {
  const float burst = show.burst;
  SceneObject& crystal = Group(show.set, "Crystal", Around(HEART, 0));
  // The stone is kept apart from the cracks, because promoting recolours everything below the
  // object it is given and the cracks are to keep their own colour.
  SceneObject& stone = Node(crystal, "Stone");
  Light(stone, "Glow", "theme/glow", Sized({440, 440}));
  Icon(stone, "Facets", "gacha/crystal", Sized({144, 224}));
  show.Promote(stone);
  show.Key(Light(crystal, "Cracks", "gacha/cracks", Sized({144, 224})).object(), Animated::Alpha,
           {{burst - 0.3f, 0}, {burst - 0.2f, 1}});

  // At each promotion the crystal swells by a quarter and settles a little larger than before;
  // just before the burst it shrinks to 0.75. Two stars give 1 at 0 and 0.45, 1.32 at 0.52, 1.07
  // at 0.70 and 0.73, and 0.75 at 0.85. The keys are appended in order of time.
  Keys beats{{0, 1}};
  for (int reached = 2; reached <= show.rarity; ++reached) {
    const float at = PROMOTIONS[reached - 2];
    const float size = 1 + 0.07f * (reached - 1);
    beats.insert(beats.end(), {{at, beats.back().value}, {at + 0.07f, size + 0.25f}, {at + 0.25f, size}});
    show.Flare(Light(show.set, fmt::format("Pulse{}", reached), "gacha/ring", Around(HEART, 200.0f * reached),
                     LightOf(reached))
                   .object(),
               at, 0.45f, 0.2f);
    if (reached >= 4) show.Cue(at, "UnitIncomeUp");
  }
  beats.insert(beats.end(), {{burst - 0.12f, beats.back().value}, {burst, 0.75f}});
  show.Key(crystal, Animated::Scale, std::move(beats));
  show.Key(crystal, Animated::Y, {{0, 380}, {LANDING, 0}}, Ease::OutBack);
  // Shaking begins only when the fall is over. It grows towards the burst, and reaches further the
  // rarer the unit is.
  show.Key(crystal, Animated::X, Tremor(LANDING, burst, 0, 2.0f * show.rarity), Ease::Linear);
  show.Key(crystal, Animated::Alpha, {{burst - 0.01f, 1}, {burst, 0}});
  Emit(show.set, HEART, BEHIND_UNIT, Gathering(0, burst, show.rarity));
}

void AddBurst(Show& show) {
  const float burst = show.burst;
  // The whole-number division gives one ring for one or two stars, two for three or four, and
  // three for five.
  for (int wave = 0; wave < (show.rarity + 1) / 2; ++wave) {
    const Spot reach = Around(HEART, 500.0f + 220 * show.rarity);
    show.Flare(
        Light(show.set, fmt::format("Wave{}", wave), "gacha/ring", reach, LightOf(show.rarity)).object(),
        burst + 0.18f * wave, 0.6f, 0.1f);
  }
  Emit(show.set, HEART, BEFORE_UNIT, Shards(burst, show.rarity));
  Emit(show.set, HEART, BEFORE_UNIT, Sparks(burst, show.rarity));
  Emit(show.set, FEET, BEHIND_UNIT, Motes(burst, show.rarity));

  // The flash is 0.6 strong for one star, 0.8 for two and full from three on; beyond that only its
  // fading gets longer, up to 0.65 s.
  const float glare = std::min(0.4f + 0.2f * show.rarity, 1.0f);
  show.Key(*show.root.Find("Caption/Flash"), Animated::Alpha,
           {{burst - 0.08f, 0}, {burst, glare}, {burst + 0.15f + 0.1f * show.rarity, 0}});
  if (show.rarity >= 3) {
    // Moves the set alone. The caption lies outside it, so the name stays readable while the altar
    // shakes.
    show.Key(show.set, Animated::X, Tremor(burst, burst + 0.5f, 4.0f * show.rarity, 0), Ease::Linear);
    show.Cue(burst, show.rarity == RARITIES ? "ClearPerfect" : "CardGet");
  }
  show.Cue(burst, "OnShowUnit");
}

// The name slides in, the stars land one by one, and the player is asked to tap.
void AddIntroduction(Show& show) {
  const float burst = show.burst;
  SceneObject& caption = *show.root.Find("Caption");
  show.Key(*caption.Find("Plate"), Animated::ScaleX, {{burst, 0}, {burst + 0.25f, 1}});
  show.Key(*caption.Find("Name"), Animated::X, {{burst, 160}, {burst + 0.35f, 0}}, Ease::OutCubic);
  show.Key(*caption.Find("Name"), Animated::Alpha, {{burst + 0.05f, 0}, {burst + 0.3f, 1}});

  const float interval = show.rarity == RARITIES ? 2 * STAR_INTERVAL : STAR_INTERVAL;
  const float first_star = burst + 0.2f;
  // Only as many stars as the rarity are keyed, and the row must have at least that many children.
  for (int i = 0; i < show.rarity; ++i) {
    const float due = first_star + interval * i;
    const SceneObject& star = caption.Find("Stars")->child(i);
    show.Key(star, Animated::Scale, {{due, 3}, {due + 0.16f, 1}}, Ease::InQuad);
    show.Key(star, Animated::Alpha, {{due, 0}, {due + 0.1f, 1}});
  }

  // Leaves the last star time to land, which takes 0.16 s. With one star the end comes at 1.02;
  // with five, at double spacing, the stars start from 3.8 to 4.76 and the end is 5.1.
  const float end = first_star + interval * show.rarity + 0.1f;
  // The caption serves all rarities, so the clips below five stars have to keep the legend at
  // scale 0 themselves.
  show.Key(*caption.Find("Legend"), Animated::Scale,
           show.rarity == RARITIES ? Keys{{burst + 0.4f, 0}, {burst + 0.8f, 1}} : Keys{{0, 0}},
           Ease::OutBack);
  show.Key(*caption.Find("Prompt"), Animated::Alpha, {{end, 0}, {end + 0.2f, 1}});
  show.Cue(end, "OnFinishAnimation");
}

// The calls stand in drawing order, from the back to the front: the dawn goes behind the glory,
// the altar over both, and the crystal after the beams.
AnimatorState BuildShow(GashaAnimation& reveal, int rarity) {
  SceneObject& set = Node(reveal.object(), fmt::format("Rarity{}", rarity));
  reveal.rarityCanvases.emplace_back(set.Add<Canvas>(SET_ORDER));
  Show show{rarity, BURSTS[rarity - 1], reveal.object(), set, {fmt::format("Gasha{}", rarity)}};
  if (rarity == RARITIES) AddDawn(show);
  AddGlory(show);
  AddAltar(show);
  if (rarity == RARITIES) AddWings(show);
  AddBeams(show);
  AddCrystal(show);
  AddBurst(show);
  AddIntroduction(show);
  // A member is not moved out by a plain return, so without std::move all tracks and events would
  // be copied.
  return std::move(show.clip);
}

void BuildCaption(GashaAnimation& reveal) {
  SceneObject& caption = Node(reveal.object(), "Caption");
  caption.Add<Canvas>(CAPTION_ORDER);
  const Spot plate = At(anchor::BOTTOM, {0, 5 * GRID}, {640, 72});
  Icon(caption, "Plate", "gacha/nameplate", plate);
  reveal.unitName = Label(caption, "Name", "", plate, {40, palette::TEXT, 4, palette::INK});
  reveal.stars = RarityStars(caption, "Stars", At(anchor::BOTTOM, {0, 13 * GRID}, {280, 56}));
  // Gives every star a name of its own, since tracks address objects by path. This must happen
  // before the shows are built, which store those paths.
  for (SceneObject& star : reveal.stars->object().children())
    star.name += std::to_string(star.siblingIndex() + 1);
  Label(caption, "Legend", "伝説の傭兵、見参！", At(anchor::CENTER, {0, 276}, {640, 72}), DISPLAY);
  Label(caption, "Prompt", "タップして次へ", BottomBand(4, 32), CAPTION.Outlined());
  Veil(caption, "Flash", colors::WHITE);
  // The skip button is added after the flash, so it stays visible on top of the white.
  const Spot corner = At(anchor::TOP_RIGHT, {-2 * GRID, -2 * GRID}, {168, 56});
  reveal.skipButton = Sounding(theme::Button(caption, "Skip", "スキップ", corner, {}, Tone::Back));
}

}  // namespace

GashaAnimation& BuildGachaReveal(SceneObject& page) {
  SceneObject& root = Surface(page, "Reveal", "gacha/night").object();
  root.SetActive(false);
  root.Add<Canvas>(SKY_ORDER);
  auto& reveal = root.Add<GashaAnimation>();
  // Makes the whole screen one button without any look of its own, so a tap anywhere reaches the
  // reveal.
  auto& screen = root.Add<::Button>();
  screen.transition = Selectable::Transition::None;
  screen.onClick.Subscribe(reveal, &GashaAnimation::OnClickScreen);

  // The stage belongs to the scene and not to the root, so switching the root off does not switch
  // it off.
  reveal.stage = page.scene().Add("GashaStage");
  reveal.stage->transform().set_scale(Vec2(STAGE_ZOOM));
  BuildCaption(reveal);

  AnimatorController controller{{{"idle"}}};
  for (int rarity = 1; rarity <= RARITIES; ++rarity) {
    // The reference is good only until the next state is added, as the vector may then move its
    // elements. It is used up within the same round.
    const AnimatorState& clip = controller.states.emplace_back(BuildShow(reveal, rarity));
    // Each clip is set off by a trigger of its own name: "Gasha4" plays the show for four stars.
    controller.transitions.push_back({.to = clip.name, .trigger = clip.name});
  }
  root.Add<Animator>(controller, TimeBase::Real).posesOnlyWhenDrawn = true;
  return reveal;
}
