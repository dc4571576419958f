#pragma once

#include <type_traits>

#include "engine/scene/scene_object.h"

// The canvas heeds only components that are active and enabled. `T` may be an interface.

template <class T>
T* Running(const SceneObject& object) {
  for (const auto& component : object.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if constexpr (std::is_final_v<T>) {
      if (&typeid(*component) == &typeid(T)) return static_cast<T*>(component.get());
    } else if (T* match = dynamic_cast<T*>(component.get())) {
      return match;
    }
  }
  return nullptr;
}

// `visit` may add components to the object or switch it off.
template <class T, class Visit>
void ForEachRunning(const SceneObject& object, Visit&& visit) {
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    if (!component.isActiveAndEnabled()) continue;
    if (T* match = dynamic_cast<T*>(&component)) visit(*match);
  }
}

// The nearest object, from `object` upwards, that has such a component.
template <class T>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  while (object && Running<T>(*object) == nullptr) object = object->parent();
  return object;
}
