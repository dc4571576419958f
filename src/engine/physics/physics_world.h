#pragma once

#include <bitset>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"

// The run's Box2D world, in which every switched-on collider is one sensor. Box2D only finds the overlaps:
// they are noted while it steps and told afterwards, in the order in which the colliders were switched on, so
// a handler may do anything to the scene.
class PhysicsWorld final {
 public:
  static PhysicsWorld& current();

  PhysicsWorld();
  ~PhysicsWorld();

  // The sensor itself is made at the next step or query, by when the collider's fields have been set.
  ColliderProxy& Add(Collider& collider);
  void Remove(ColliderProxy& proxy);

  void LetLayersMeet(std::string_view a, std::string_view b);
  bool Covers(ColliderProxy& proxy, Vec2 point);
  Ref<Collider> Raycast(Vec2 from, Vec2 to, std::span<const std::string_view> layers);
  void Step();

 private:
  static constexpr std::size_t MAX_LAYERS = 32;
  using LayerMask = std::bitset<MAX_LAYERS>;

  struct Layer {
    std::string name;
    LayerMask meets;
  };

  class Sensors;

  std::size_t LayerIndex(std::string_view name);
  void CreateSensor(ColliderProxy& proxy);
  void Follow(ColliderProxy& proxy);
  void FollowAll();
  void ReportContacts(ColliderProxy& proxy);

  std::vector<Layer> _layers;
  std::vector<std::unique_ptr<ColliderProxy>> _proxies;
  std::vector<Component*> _listeners;  // Scratch for one collider's report.
  std::unique_ptr<Sensors> _sensors;
};
