#pragma once

#include "engine/core/run.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

// The base of a service that lasts for the whole run. On first use it is found in the loaded scenes, or else
// created on an object named after its type, and from then on it survives scene loads.
template <class T>
class PersistentSingletonComponent : public Component {
 public:
  static Ref<T> instance() {
    static const RunLocal<Ref<T>> known;
    if (*known) return *known;
    Ref<T> found = Scenes::FindComponent<T>();
    if (!found) found = Scenes::survivors().Add(TypeName(typeid(T))).template Add<T>();
    found->object().SurviveSceneLoads();
    return *known = found;
  }

  // The first one wins: one that a later scene places takes itself off its object.
  void Created() override {
    if (instance().get() != this) Destroy();
  }
};
