#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <utility>

#include "engine/core/lifetime.h"

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointer_type);

// A weak reference to a scene object, a component or any other `Tracked` thing. It reads as none once the
// target is destroyed, and throws when used as none. `T` may be an interface that the target implements,
// and may be incomplete where a `Ref<T>` is only stored.
template <class T>
class Ref final {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked> Ref(U* target)
      : _target(target), _life(target != nullptr ? target->life() : LifeToken()) {}

  template <class U>
  requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : _target(other.get()),
  _life(other.life()) {}

  // For a target reached through an interface, which cannot name its own life.
  Ref(T* target, LifeToken life) : _target(target), _life(std::move(life)) {}

  T* get() const { return _life.alive() ? _target : nullptr; }
  const LifeToken& life() const { return _life; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (target == nullptr) ThrowEmptyRef(typeid(T*));
    return target;
  }

  // The same target as another class or interface; none when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()), _life);
  }

  // Every stale reference equals none, and so every other stale one.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* _target = nullptr;
  LifeToken _life;
};

template <std::derived_from<Tracked> U>
Ref(U&) -> Ref<U>;
template <std::derived_from<Tracked> U>
Ref(U*) -> Ref<U>;

// A callback that calls a method of `target`, or nothing once the target is gone. `bound` are passed first.
template <std::derived_from<Tracked> T, class Method, class... Bound>
auto Bind(T& target, Method method, Bound... bound) {
  return [ref = Ref<T>(target), method, bound...](auto&&... args) {
    if (ref) std::invoke(method, *ref, bound..., std::forward<decltype(args)>(args)...);
  };
}
