#pragma once

#include "engine/core/event.h"
#include "engine/core/run.h"

// Tells whoever keeps track of the loaded scenes that they have changed. Both are raised after the change.
class SceneEvents final {
 public:
  static Event<>& loaded() {
    static const RunLocal<Event<>> event;
    return *event;
  }

  static Event<>& unloaded() {
    static const RunLocal<Event<>> event;
    return *event;
  }
};
