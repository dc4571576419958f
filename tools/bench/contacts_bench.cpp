/*
 * Times the same crowd of sensors twice, through the engine's components and in Box2D directly, so
 * that the difference shows what the engine adds. Both sides take their positions from PlaceOf and
 * their sizes from the same constants; a change to one unit builder has to be made in the other
 * too. A check after the loop rejects a run without the expected contacts.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "allocation_count.h"
#include "engine/core/run.h"
#include "engine/frame_loop.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"

// One physics step of a melee in which every unit's range box touches every opposing body: first through the
// engine, and then in bare Box2D as the yardstick.

namespace {

constexpr float RADIUS = 0.5f;
constexpr Vec2 RANGE_SIZE{2, 1};
constexpr float NUDGE = 0.005f;

// Even units stand on the left and face right, odd ones the reverse.
float Facing(int unit) { return unit % 2 == 0 ? 1 : -1; }

// Units stand 0.3 to 0.7 from the middle, so opponents are at most 1.4 apart, and a box reaching 2
// ahead still touches them. The nudge moves both sides the same way, which makes bodies move at
// each step without breaking a contact.
float PlaceOf(int unit, int count, int step) {
  return -Facing(unit) * (0.3f + 0.4f * unit / count) + (step % 2 == 0 ? NUDGE : -NUDGE);
}

class NearestContact final : public Component {
 public:
  void ContactBegan(SceneObject& other) override { ContactStayed(other); }

  void ContactStayed(SceneObject& other) override {
    if (!_nearest || DistanceTo(other) < DistanceTo(*_nearest)) _nearest = other;
  }

  // Forgets the nearest when its contact ends; the next contact that stays then takes its place,
  // whatever its distance.
  void ContactEnded(SceneObject& other) override {
    if (_nearest.get() == &other) _nearest = nullptr;
  }

  bool found() const { return static_cast<bool>(_nearest); }

 private:
  float DistanceTo(const SceneObject& other) const {
    return glm::distance(transform().position(), other.transform().position());
  }

  Ref<SceneObject> _nearest;
};

SceneObject& AddUnit(int index) {
  const bool left = Facing(index) > 0;
  SceneObject& unit = Scenes::active().Add("unit");
  unit.layer = left ? "LeftBody" : "RightBody";
  unit.Add<RigidBody>().kinematic = true;
  unit.Add<CircleCollider>().radius = RADIUS;
  unit.Add<NearestContact>();
  SceneObject& range = unit.AddChild("range");
  range.layer = left ? "LeftRange" : "RightRange";
  auto& box = range.Add<BoxCollider>();
  box.size = RANGE_SIZE;
  box.offset = {Facing(index), 0};
  return unit;
}

void Contacts(benchmark::State& state) {
  const Run run;
  Physics::LetLayersMeet("LeftRange", "RightBody");
  Physics::LetLayersMeet("RightRange", "LeftBody");
  const int count = state.range(0);
  std::vector<Ref<SceneObject>> units;
  for (int i = 0; i < count; ++i) units.emplace_back(AddUnit(i));
  int step = 0;
  const auto advance = [&] {
    for (int i = 0; i < count; ++i) units[i]->transform().set_position({PlaceOf(i, count, step), 0});
    FrameLoop::Step(Clock::PHYSICS_STEP);
    ++step;
  };
  // Makes the first contacts before the count and the timing begin.
  advance();
  const AllocationCount allocations(state);
  for (auto _ : state) advance();
  if (!units.back()->Get<NearestContact>()->found()) state.SkipWithError("no contact was reported");
}

void AddSensor(b2Body& body, const b2Shape& shape, int category, int meets) {
  b2FixtureDef sensor;
  sensor.shape = &shape;
  sensor.isSensor = true;
  sensor.filter.categoryBits = category;
  // Box2D lets two fixtures meet when each one's category is in the other's mask, so both sides
  // must name each other.
  sensor.filter.maskBits = meets;
  body.CreateFixture(&sensor);
}

b2Body* AddBareUnit(b2World& world, int index) {
  enum { LEFT_BODY = 1, RIGHT_BODY = 2, LEFT_RANGE = 4, RIGHT_RANGE = 8 };
  const bool left = Facing(index) > 0;
  b2BodyDef definition;
  // Two bodies that are not dynamic would never make a contact in Box2D.
  definition.type = b2_dynamicBody;
  b2Body* body = world.CreateBody(&definition);
  b2CircleShape circle;
  circle.m_radius = RADIUS;
  AddSensor(*body, circle, left ? LEFT_BODY : RIGHT_BODY, left ? RIGHT_RANGE : LEFT_RANGE);
  b2PolygonShape box;
  // SetAsBox takes half sizes, where the engine's collider takes the full size.
  box.SetAsBox(RANGE_SIZE.x / 2, RANGE_SIZE.y / 2, {Facing(index), 0}, 0);
  AddSensor(*body, box, left ? LEFT_RANGE : RIGHT_RANGE, left ? RIGHT_BODY : LEFT_BODY);
  return body;
}

void Box2D(benchmark::State& state) {
  b2World world({0, 0});
  // SetTransform gives the bodies no velocity, so they would fall asleep and their contacts would
  // no longer be updated.
  world.SetAllowSleeping(false);
  const int count = state.range(0);
  std::vector<b2Body*> units;
  for (int i = 0; i < count; ++i) units.push_back(AddBareUnit(world, i));
  int step = 0;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) units[i]->SetTransform({PlaceOf(i, count, step), 0}, 0);
    world.Step(Clock::PHYSICS_STEP, /*velocityIterations=*/8, /*positionIterations=*/3);
    ++step;
  }
  // Each opposing pair meets twice, once per range box: 20 units make 10 * 10 * 2 = 200, which is
  // 20 * 20 / 2.
  if (world.GetContactCount() != count * count / 2) state.SkipWithError("not every pair touches");
}

BENCHMARK(Contacts)->Arg(20)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(Box2D)->Arg(20)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
