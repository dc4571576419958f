/*
 * Lists the blockers between their Enabled and Disabled calls, and looks through that list for one
 * that belongs to the given scene.
 */
#include "engine/canvas/touch_blocker.h"

#include <algorithm>
#include <vector>

#include "engine/core/run.h"
#include "engine/scene/scene_object.h"

namespace {

const RunLocal<std::vector<const TouchBlocker*>> blockers;

}  // namespace

bool TouchBlocker::Blocks(const Scene& scene) {
  return std::ranges::any_of(*blockers,
                             [&](const auto* blocker) { return &blocker->object().scene() == &scene; });
}

void TouchBlocker::Enabled() { blockers->push_back(this); }

void TouchBlocker::Disabled() { std::erase(*blockers, this); }
