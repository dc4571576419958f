#pragma once

#include <concepts>
#include <utility>

// Tells whether some `Tracked` thing still lives, and stays safe to ask after it is gone. A default token
// watches nothing and reads as dead. Main thread only: the count is not atomic.
class LifeToken final {
 public:
  LifeToken() = default;
  LifeToken(const LifeToken& other) : _state(other._state) {
    if (_state != nullptr) ++_state->holders;
  }
  LifeToken(LifeToken&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
  LifeToken& operator=(LifeToken other) noexcept {
    std::swap(_state, other._state);
    return *this;
  }
  ~LifeToken() {
    if (_state != nullptr) Release(_state);
  }

  bool alive() const { return _state != nullptr && _state->alive; }
  bool operator==(const LifeToken&) const = default;

 private:
  friend class Tracked;

  struct State {
    int holders = 1;
    bool alive = true;
  };

  static LifeToken Create();
  static void Release(State* state);

  State* _state = nullptr;
};

// The base of whatever others may outlive: scene objects, components, and any plain class that listens to
// events or is held by a `Ref`.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const LifeToken& life() const { return _life; }

 protected:
  Tracked() : _life(LifeToken::Create()) {}
  ~Tracked() { EndLife(); }

  // From here on every `Ref` to this reads as none and its subscriptions are over.
  void EndLife() { _life._state->alive = false; }

 private:
  LifeToken _life;
};
