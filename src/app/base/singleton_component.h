#pragma once

#include "engine/core/run.h"
#include "engine/scene/scenes.h"

// The base of a component that a scene places once. It is found on first use and remembered until it is
// destroyed; it is never created here.
template <class T>
class SingletonComponent : public Component {
 public:
  // None when no loaded scene has an active one.
  static Ref<T> instance() {
    static const RunLocal<Ref<T>> known;
    if (!*known) *known = Scenes::FindComponent<T>();
    return *known;
  }
};
