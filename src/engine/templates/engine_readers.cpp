/*
 * Teaches template documents the engine's own components. `AddEngineReaders` registers one
 * function per component name; each takes its fields from the JSON object during the reading and
 * yields a recipe that repeats the result on every copy. The `Decode` overloads at the top turn
 * nested values such as tracks and states into engine types, and `JsonValue::As` reaches them,
 * also through lists.
 */
#include "engine/templates/engine_readers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/component_readers.h"

// `JsonValue::As` finds these through their arguments, which it cannot do in an unnamed namespace.

static void Decode(const JsonValue& json, FloatRange& out) {
  // Read as a pair, so one number makes a range with equal ends: 2 gives 2 to 2, and [1, 3] gives
  // 1 to 3.
  const auto ends = json.As<Vec2>();
  if (ends.x > ends.y) json.Fail("expected the smaller number first");
  out = {ends.x, ends.y};
}

static void Decode(const JsonValue& json, Animated& out) {
  using enum Animated;
  out = json.OneOf<Animated>({{"x", X},
                              {"y", Y},
                              {"rotation", Rotation},
                              {"scale", Scale},
                              {"scale_x", ScaleX},
                              {"scale_y", ScaleY},
                              {"red", Red},
                              {"green", Green},
                              {"blue", Blue},
                              {"alpha", Alpha},
                              {"active", Active}});
}

static void Decode(const JsonValue& value, AnimationTrack& track) {
  JsonObject::Read(value, [&](JsonObject& json) {
    json.Take("path", track.path);
    track.property = json.Need("property").As<Animated>();
    json.Take("ease", track.ease);
    json.Take("deep", track.deep);
    const auto times = json.Need("times").As<std::vector<float>>();
    const auto values = json.Need("values").As<std::vector<float>>();
    // The loop indexes both lists by the count of `times`, so unequal counts have to end the
    // reading first. Times [0, 1] with values [5, 7] make the keys (0, 5) and (1, 7).
    if (times.size() != values.size()) value.Fail("expected as many values as times");
    for (std::size_t i = 0; i < times.size(); ++i) track.keys.push_back({times[i], values[i]});
  });
}

static void Decode(const JsonValue& value, ClipEvent& event) {
  JsonObject::Read(value, [&](JsonObject& json) {
    event = {json.Need("time").As<float>(), json.Need("name").Text()};
  });
}

// The name is not a field here: `ReadStates` sets it from the key that the state stands under, and
// a "name" inside would fail as an unknown field.
static void Decode(const JsonValue& value, AnimatorState& state) {
  JsonObject::Read(value, [&](JsonObject& json) {
    json.Take("tracks", state.tracks);
    json.Take("events", state.events);
    json.Take("loop", state.loop);
    json.Take("next", state.next);
    json.Take("length", state.length);
  });
}

static void Decode(const JsonValue& value, AnimatorTransition& transition) {
  JsonObject::Read(value, [&](JsonObject& json) {
    json.Take("from", transition.from);
    transition.to = json.Need("to").Text();
    json.Take("trigger", transition.trigger);
    json.Take("when", transition.when);
    json.Take("unless", transition.unless);
  });
}

namespace {

constexpr float DEFAULT_FADE = 0.1f;

// An absent flag counts as false, while one that is present but not a boolean ends the reading.
bool TakeFlag(JsonObject& json, std::string_view key) {
  const auto flag = json.Take(key);
  return flag && flag->Bool();
}

Blend TakeBlend(JsonObject& json) { return TakeFlag(json, "additive") ? Blend::Additive : Blend::Normal; }

TimeBase TakeTimeBase(JsonObject& json) {
  return TakeFlag(json, "realTime") ? TimeBase::Real : TimeBase::Game;
}

template <class T>
void TakeWithin(JsonObject& json, std::string_view key, T& out, double min, double max) {
  if (const auto value = json.Take(key)) out = static_cast<T>(value->Number(min, max));
}

void ReadSpriteRenderer(ComponentFields<SpriteRenderer>& fields) {
  fields.Required("picture", &SpriteRenderer::sprite);
  fields.Optional("pivot", &SpriteRenderer::pivot);
  fields.Optional("color", &SpriteRenderer::color);
  fields.Optional("order", &SpriteRenderer::sortingOrder);
  // Set even when "additive" is absent, so each copy then gets Normal, whatever the component's
  // own default.
  fields.Set(&SpriteRenderer::blend, TakeBlend(fields.json));
}

void ReadCircleCollider(ComponentFields<CircleCollider>& fields) {
  fields.Required("radius", &CircleCollider::radius);
  fields.Optional("offset", &CircleCollider::offset);
}

void ReadBoxCollider(ComponentFields<BoxCollider>& fields) {
  fields.Required("size", &BoxCollider::size);
  fields.Optional("offset", &BoxCollider::offset);
}

void ReadRigidBody(ComponentFields<RigidBody>& fields) {
  fields.Optional("kinematic", &RigidBody::kinematic);
  fields.Optional("gravityScale", &RigidBody::gravityScale);
  // Taken by hand because `Optional` cannot pass on a lower bound, which here keeps out zero and
  // negative masses. `Number` gives a double, so `Set` needs the field's type spelled out.
  if (const auto mass = fields.json.Take("mass")) fields.Set<float>(&RigidBody::mass, mass->Number(0.001));
}

void ReadParticleSystem(ComponentFields<ParticleSystem>& fields) {
  JsonObject& json = fields.json;
  // The settings are gathered in one local value, where an absent key keeps its default, and go to
  // every copy as a whole. Only the picture is required.
  ParticleSettings settings{json.Need("picture").As<Sprite>(), TakeBlend(json), TakeTimeBase(json)};
  TakeWithin(json, "burst", settings.burst, 0, 500);
  TakeWithin(json, "rate", settings.rate, 0, 1000);
  TakeWithin(json, "duration", settings.duration, 0.01, 3600);
  TakeWithin(json, "delay", settings.delay, 0, 3600);
  TakeWithin(json, "drag", settings.drag, 0, 1000);
  json.Take("loop", settings.loop);
  json.Take("lifetime", settings.lifetime);
  json.Take("speed", settings.speed);
  json.Take("direction", settings.direction);
  json.Take("size", settings.size);
  json.Take("rotation", settings.rotation);
  json.Take("spin", settings.spin);
  json.Take("area", settings.area);
  json.Take("radius", settings.radius);
  json.Take("gravity", settings.gravity);
  json.Take("alignToMotion", settings.alignToMotion);
  json.Take("sizes", settings.sizes);
  json.Take("colors", settings.colors);
  fields.Set(&ParticleSystem::settings, std::move(settings));
  fields.Optional("order", &ParticleSystem::sortingOrder);
}

// With the starting state first.
std::vector<AnimatorState> ReadStates(JsonObject& json) {
  std::vector<AnimatorState> states;
  for (const auto& [name, clip] : json.Need("states").Members()) {
    states.push_back(clip.As<AnimatorState>());
    states.back().name = name;
  }
  // nlohmann::json keeps members sorted by key, so the order in the text is lost and several
  // states need an explicit "start". Idle, run and attack arrive as attack, idle, run; a start of
  // idle swaps the first two.
  if (const auto start = states.size() > 1 ? json.Need("start") : json.Take("start")) {
    const auto first = std::ranges::find(states, start->Text(), &AnimatorState::name);
    if (first == states.end()) start->FailUnknown();
    std::iter_swap(states.begin(), first);
  }
  return states;
}

std::shared_ptr<const AnimatorGraph> ReadGraph(JsonObject& json) {
  AnimatorController controller{.states = ReadStates(json), .fade = DEFAULT_FADE};
  json.Take("transitions", controller.transitions);
  json.Take("fade", controller.fade);
  // Only the building of the graph is inside the `try`: its messages get their place here, while
  // errors from the reading above already carry one.
  try {
    return std::make_shared<const AnimatorGraph>(controller);
  } catch (const std::runtime_error& error) {
    json.value().Fail(error.what());
  }
}

ComponentRecipe ReadAnimator(JsonObject& json, const ComponentReaders::PathTest& has_path) {
  const auto graph = ReadGraph(json);
  // Checked now, so that a missing object ends the reading and does not surface in a later copy.
  // `has_path` refers to a plan still being read and must not go into the recipe.
  for (const AnimatorGraph::Channel& channel : graph->channels()) {
    if (!has_path(channel.path)) json.value().Fail("no object at \"" + channel.path + '"');
  }
  // All copies share one immutable graph. `TakeTimeBase` runs in the capture, that is during the
  // reading; inside the body it would come after the check for untaken fields.
  return [graph, base = TakeTimeBase(json)](SceneObject& object) -> Component& {
    auto& animator = object.Add<Animator>(graph);
    animator.timeBase = base;
    animator.posesOnlyWhenDrawn = true;
    return animator;
  };
}

}  // namespace

void AddEngineReaders(ComponentReaders& readers) {
  readers.Add("SpriteRenderer", ReadSpriteRenderer);
  readers.Add("CircleCollider", ReadCircleCollider);
  readers.Add("BoxCollider", ReadBoxCollider);
  readers.Add("RigidBody", ReadRigidBody);
  readers.Add("ParticleSystem", ReadParticleSystem);
  // Registered as a full reader, since it needs the path test and builds its component with an
  // argument; the others go through `ComponentFields`.
  readers.Add("Animator", ReadAnimator);
}
