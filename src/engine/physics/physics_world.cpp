/*
 * Keeps one Box2D sensor for each switched-on collider and turns the overlaps that Box2D finds
 * into contact calls on components. A step frees dead proxies, moves the sensors to their
 * transforms, lets Box2D note begun and ended touches, and only then calls handlers. Each touch is
 * stored twice, once in either proxy, and each side remembers whether it was told of the
 * beginning, so that only such a side hears of the end. Handlers may switch colliders off in the
 * middle of a report, so removal clears entries in place and leaves the erasing to later.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

// A collider's sensor and what it touches. It outlives its collider until the next step, so that a report
// which is under way can finish.
struct ColliderProxy {
  struct Touch {
    ColliderProxy* other;  // None once the touch is over and told.
    // Set at the first report; from then on the touch is told as staying.
    bool announced = false;
    // Set when Box2D ends the overlap, and acted on by the next report.
    bool parted = false;
  };

  Collider* collider;  // None once it is switched off.
  SceneObject* object;
  Ref<SceneObject> owner;  // Holds the body; may be `object`, or none.
  std::size_t layer = 0;
  b2Fixture* sensor = nullptr;
  Affine placedAt;
  Rect placedArea;
  std::vector<Touch> touches;

  Touch* TouchWith(const ColliderProxy& other) {
    const auto found = std::ranges::find(touches, &other, &Touch::other);
    return found != touches.end() ? &*found : nullptr;
  }
};

namespace {

using ContactHandler = void (Component::*)(SceneObject&);

// Box2D's tree does not survive infinities, which a wild speed in the data could produce.
float Bounded(float value) {
  constexpr float LIMIT = 1e6f;
  // `std::clamp` would pass NaN through, hence the separate test.
  return std::isnan(value) ? LIMIT : std::clamp(value, -LIMIT, LIMIT);
}

b2Vec2 ToBox2d(Vec2 v) { return {Bounded(v.x), Bounded(v.y)}; }

// `CreateSensor` stores this pointer. Proxies are allocated one by one, so it stays valid when
// `_proxies` grows.
ColliderProxy& ProxyOf(b2Fixture* sensor) {
  return *reinterpret_cast<ColliderProxy*>(sensor->GetUserData().pointer);
}

// Scale and rotation go into the shape, because a Box2D body can be neither scaled nor mirrored.
void Reshape(b2Shape& shape, const Affine& place, const Rect& area) {
  // Relative to the body, which `Follow` puts at the transform's origin without any rotation.
  const b2Vec2 center = ToBox2d(place.Direction(area.center()));
  const Vec2 scale(glm::length(place.x), glm::length(place.y));
  // The lengths of the axes are the scale without its sign, so mirroring keeps the extents
  // positive. A circle of radius 0.5 under the scale (3, 0.5) has the halves (1.5, 0.25) and gets
  // the radius 1.5.
  const b2Vec2 half = ToBox2d(glm::abs(area.size()) * scale * 0.5f);
  if (shape.GetType() == b2Shape::e_circle) {
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_p = center;
    circle.m_radius = std::max(half.x, half.y);
  } else {
    // The x axis alone gives the angle: a box is symmetric, so a mirrored y axis makes no
    // difference.
    const float angle = std::atan2(Bounded(place.x.y), Bounded(place.x.x));
    static_cast<b2PolygonShape&>(shape).SetAsBox(half.x, half.y, center, angle);
  }
}

// Visits the collider's own object first, then the body's, unless they are the same, so that no
// component hears of a contact twice.
template <class Visit>
void ForEachListener(const ColliderProxy& proxy, Visit&& visit) {
  const auto visit_on = [&](const SceneObject& object) {
    // By index: a handler may add components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
      if (Component& component = *object.components()[i]; component.takesContacts()) visit(component);
    }
  };
  visit_on(*proxy.object);
  if (proxy.owner && proxy.owner.get() != proxy.object) visit_on(*proxy.owner);
}

// Asks `takesContacts` again, because other handlers may have run since the listener was chosen.
// An exception is reported here, so the remaining listeners still get their call.
void Tell(Component& listener, ContactHandler handler, SceneObject& other) {
  try {
    if (listener.takesContacts()) (listener.*handler)(other);
  } catch (...) {
    Faults::Report("contact of " + listener.object().path(), std::current_exception());
  }
}

void TellEnd(const ColliderProxy& proxy, const ColliderProxy& other) {
  ForEachListener(proxy,
                  [&](Component& listener) { Tell(listener, &Component::ContactEnded, *other.object); });
}

// Forgets one side of a touch; true when that side had been told of it.
bool Forget(ColliderProxy::Touch* touch) {
  // There is no entry when that side's end has already been told.
  if (touch == nullptr) return false;
  // Cleared before anyone is told, so that a handler which switches a collider off cannot cause a
  // second end.
  touch->other = nullptr;
  return touch->announced;
}

// Finds a collider by a point query or a ray cast, with one filter for both. The point query ends
// at the first accepted sensor that holds the origin.
template <class Accept>
class NearestHit final : public b2RayCastCallback, public b2QueryCallback {
 public:
  NearestHit(b2Vec2 origin, Accept accept) : _origin(origin), _accept(accept) {}

  Collider* collider = nullptr;

  bool ReportFixture(b2Fixture* sensor) override {
    // The query compares bounding boxes only, so the exact shape is tested here.
    if (_accept(ProxyOf(sensor)) && sensor->TestPoint(_origin)) collider = ProxyOf(sensor).collider;
    return collider == nullptr;
  }

  float ReportFixture(b2Fixture* sensor, const b2Vec2&, const b2Vec2&, float fraction) override {
    // Tells Box2D to pass over this sensor and go on.
    constexpr float IGNORE = -1;
    if (!_accept(ProxyOf(sensor))) return IGNORE;
    collider = ProxyOf(sensor).collider;
    // Shortens the ray to this hit, so the last one accepted is the nearest: after hits at 0.6 and
    // 0.3, a sensor at 0.5 is out of reach.
    return fraction;
  }

 private:
  b2Vec2 _origin;
  Accept _accept;
};

}  // namespace

// Owns the Box2D world and serves as its listener and filter. It refers to the outer `_layers`, so
// layers and meetings declared later count too.
class PhysicsWorld::Sensors final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Sensors(const std::vector<Layer>& layers) : _layers(layers) {
    // Box2D does not update contacts between sleeping bodies.
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
    world.SetContactFilter(this);
  }

  b2World world{b2Vec2(0, 0)};

  bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
    const ColliderProxy &a = ProxyOf(first), &b = ProxyOf(second);
    // Meetings are set in both directions, so one lookup is enough. Two colliders without a body
    // have equal, empty owners and may still touch.
    return _layers[a.layer].meets[b.layer] && (!a.owner || a.owner != b.owner);
  }

  // Box2D calls this inside its step, while bodies may be neither made nor destroyed, so it takes
  // notes and calls no handler.
  void BeginContact(b2Contact* contact) override {
    ColliderProxy &a = ProxyOf(contact->GetFixtureA()), &b = ProxyOf(contact->GetFixtureB());
    a.touches.push_back({&b});
    b.touches.push_back({&a});
  }

  // Also runs inside `DestroyBody`; there `Remove` tells the end itself, without waiting for a
  // report.
  void EndContact(b2Contact* contact) override {
    ColliderProxy &a = ProxyOf(contact->GetFixtureA()), &b = ProxyOf(contact->GetFixtureB());
    for (ColliderProxy::Touch* touch : {a.TouchWith(b), b.TouchWith(a)}) {
      if (touch != nullptr) touch->parted = true;
    }
  }

 private:
  const std::vector<Layer>& _layers;
};

PhysicsWorld& PhysicsWorld::current() {
  static const RunLocal<PhysicsWorld> world;
  return *world;
}

// Members are destroyed in reverse order, so the Box2D world goes before the layers and proxies
// that it refers to.
PhysicsWorld::PhysicsWorld() : _sensors(std::make_unique<Sensors>(_layers)) {}

PhysicsWorld::~PhysicsWorld() = default;

ColliderProxy& PhysicsWorld::Add(Collider& collider) {
  SceneObject& object = collider.object();
  // The layer is read only here: changing the object's layer later has no effect until the
  // collider is switched off and on.
  ColliderProxy proxy{.collider = &collider, .object = &object, .layer = LayerIndex(object.layer)};
  return *_proxies.emplace_back(std::make_unique<ColliderProxy>(std::move(proxy)));
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
  proxy.collider = nullptr;
  // Without a sensor it cannot have touched anything.
  if (proxy.sensor == nullptr) return;
  _sensors->world.DestroyBody(std::exchange(proxy.sensor, nullptr)->GetBody());
  for (ColliderProxy::Touch& touch : proxy.touches) {
    ColliderProxy* other = touch.other;
    if (other == nullptr) continue;
    // Both sides are forgotten before either is told, so a handler that removes the other collider
    // finds no touch left between the two.
    const bool told_here = Forget(&touch), told_there = Forget(other->TouchWith(proxy));
    if (told_here) TellEnd(proxy, *other);
    if (told_there) TellEnd(*other, proxy);
  }
}

void PhysicsWorld::LetLayersMeet(std::string_view a, std::string_view b) {
  // Both indices are taken first, because `LayerIndex` may grow `_layers`. Naming one layer twice
  // lets its colliders touch each other.
  const std::size_t first = LayerIndex(a), second = LayerIndex(b);
  _layers[first].meets.set(second);
  _layers[second].meets.set(first);
}

bool PhysicsWorld::Covers(ColliderProxy& proxy, Vec2 point) {
  // Makes the sensor if need be and answers for the transform as it is now, not as it was at the
  // last step.
  Follow(proxy);
  return proxy.sensor->TestPoint(ToBox2d(point));
}

Ref<Collider> PhysicsWorld::Raycast(Vec2 from, Vec2 to, std::span<const std::string_view> layers) {
  FollowAll();
  LayerMask mask;
  // An unknown name becomes a new layer and counts towards the limit.
  for (const std::string_view layer : layers) mask.set(LayerIndex(layer));
  const b2Vec2 start = ToBox2d(from), end = ToBox2d(to);
  NearestHit hit(start, [mask](const ColliderProxy& proxy) { return mask[proxy.layer]; });
  // Box2D's rays pass out of a shape without noticing it.
  _sensors->world.QueryAABB(&hit, {start, start});
  // Box2D asserts that a ray has some length, so without one the point query has the last word.
  if (hit.collider == nullptr && start != end) _sensors->world.RayCast(&hit, start, end);
  return hit.collider;
}

void PhysicsWorld::Step() {
  // Proxies are freed only here, before this step calls any handler.
  std::erase_if(_proxies, [](const auto& proxy) { return proxy->collider == nullptr; });
  FollowAll();
  // A step of no length updates the overlaps and skips the solver, for which sensors have no work.
  _sensors->world.Step(0, 0, 0);
  // By index, since a handler may switch colliders on and so grow `_proxies`. The new ones have no
  // touches yet.
  for (std::size_t i = 0; i < _proxies.size(); ++i) ReportContacts(*_proxies[i]);
}

// Layers are never removed, so an index stays good for the proxies and masks that keep it.
std::size_t PhysicsWorld::LayerIndex(std::string_view name) {
  const auto found = std::ranges::find(_layers, name, &Layer::name);
  if (found != _layers.end()) return found - _layers.begin();
  if (_layers.size() == MAX_LAYERS) throw std::runtime_error("too many physics layers");
  _layers.push_back({std::string(name)});
  return _layers.size() - 1;
}

void PhysicsWorld::CreateSensor(ColliderProxy& proxy) {
  // The body is looked up once, so a `RigidBody` added above a collider later is not noticed by
  // its sensor.
  if (const auto body = proxy.object->GetInParent<RigidBody>()) proxy.owner = body->object();

  const b2CircleShape circle;
  b2PolygonShape box;
  // Just the kind of shape matters here: Box2D copies it, and `Follow` gives the copy its real
  // size.
  box.SetAsBox(1, 1);
  b2FixtureDef sensor;
  sensor.shape = proxy.collider->outline().round ? static_cast<const b2Shape*>(&circle) : &box;
  sensor.isSensor = true;
  sensor.userData.pointer = reinterpret_cast<std::uintptr_t>(&proxy);

  b2BodyDef body;
  body.type = b2_dynamicBody;  // Box2D pairs no other kinds.
  proxy.sensor = _sensors->world.CreateBody(&body)->CreateFixture(&sensor);
}

void PhysicsWorld::Follow(ColliderProxy& proxy) {
  const bool is_new = proxy.sensor == nullptr;
  if (is_new) CreateSensor(proxy);
  const Affine& place = proxy.object->transform().localToWorld();
  const Vec2 half = proxy.collider->outline().size * 0.5f;
  // With the offset (1, 0) and the size (2, 1) this runs from (0, -0.5) to (2, 0.5).
  const Rect area{proxy.collider->offset - half, proxy.collider->offset + half};
  const bool reshaped =
      is_new || area != proxy.placedArea || place.x != proxy.placedAt.x || place.y != proxy.placedAt.y;
  if (!reshaped && place.origin == proxy.placedAt.origin) return;
  if (reshaped) Reshape(*proxy.sensor->GetShape(), place, area);
  // Must come after `Reshape`, since this call also makes Box2D recompute the sensor's bounds from
  // its shape.
  proxy.sensor->GetBody()->SetTransform(ToBox2d(place.origin), 0);
  proxy.placedAt = place;
  proxy.placedArea = area;
}

void PhysicsWorld::FollowAll() {
  for (const auto& proxy : _proxies) {
    if (proxy->collider != nullptr) Follow(*proxy);
  }
}

void PhysicsWorld::ReportContacts(ColliderProxy& proxy) {
  if (proxy.collider == nullptr || proxy.touches.empty()) return;
  _listeners.clear();
  ForEachListener(proxy, [&](Component& listener) { _listeners.push_back(&listener); });
  for (ColliderProxy::Touch& touch : proxy.touches) {
    ColliderProxy* other = touch.other;
    if (other == nullptr) continue;
    if (touch.parted) {
      if (Forget(&touch)) TellEnd(proxy, *other);
      continue;
    }
    // Marked before the handlers run: if one of them switches a collider off, `Remove` then knows
    // that this side is owed an end.
    const bool stays = std::exchange(touch.announced, true);
    for (Component* listener : _listeners) {
      if (touch.other == nullptr) break;  // The listener before switched one of the two off.
      Tell(*listener, stays ? &Component::ContactStayed : &Component::ContactBegan, *other->object);
    }
  }
  // Erased after the loop, because handlers can reach these entries through `Remove` while it
  // runs.
  std::erase_if(proxy.touches, [](const ColliderProxy::Touch& touch) { return touch.other == nullptr; });
}
