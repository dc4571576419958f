/*
 * Keeps a list of the active layouts, sorted by depth, and runs the passes over it. Enabled adds a
 * layout, and Refresh drops dead or inactive ones and sorts again before each run. FinishFrame
 * then lets layouts settle and repeats the passes if that called the game's code.
 */
#include "engine/canvas/layout.h"

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/run.h"

namespace {

struct Layouts {
  std::vector<Ref<Layout>> active;  // The shallowest first.
  std::vector<Ref<Layout>> settling;
  bool sorted = true;
};

const RunLocal<Layouts> layouts;

int DepthOf(const SceneObject& object) { return object.parent() ? DepthOf(*object.parent()) + 1 : 0; }

}  // namespace

void Layout::UpdateAll() {
  Refresh();
  const std::vector<Ref<Layout>>& active = layouts->active;
  for (const Ref<Layout>& layout : active) layout->SizeChildren();
  // Deepest first, so that a parent measures children that have already taken their final size.
  for (const Ref<Layout>& layout : active | std::views::reverse) layout->FitSelf();
  for (const Ref<Layout>& layout : active) layout->PlaceChildren();
}

void Layout::FinishFrame() {
  Faults::Guard("layout", UpdateAll);
  // A copy, since the game's code may switch layouts on and off.
  layouts->settling = layouts->active;
  bool called_game = false;
  for (const Ref<Layout>& layout : layouts->settling) {
    // An earlier Settle may have switched this layout off.
    if (layout->isActiveAndEnabled()) Faults::Guard("scrolling", [&] { called_game |= layout->Settle(); });
  }
  if (called_game) Faults::Guard("layout", UpdateAll);
}

void Layout::Enabled() {
  layouts->sorted = false;
  // A layout switched off and on again between two refreshes is still listed, and must not be
  // entered twice.
  if (!std::exchange(_listed, true)) layouts->active.emplace_back(this);
}

void Layout::Refresh() {
  std::vector<Ref<Layout>>& active = layouts->active;
  std::erase_if(active, [](const Ref<Layout>& layout) {
    // Clearing the flag lets Enabled list the layout again later.
    if (layout) layout->_listed = layout->isActiveAndEnabled();
    return !layout || !layout->_listed;
  });
  if (std::exchange(layouts->sorted, true)) return;

  // An insertion sort: stable, and unlike the library's stable sort it needs no buffer.
  const auto depth = [](const Ref<Layout>& layout) { return layout->_depth; };
  for (auto next = active.begin(); next != active.end(); ++next) {
    (*next)->_depth = DepthOf((*next)->object());
    // Depths 0, 2 and then 1 become 0, 1, 2; a layout goes behind those of equal depth. Only
    // depths already computed in this loop are compared.
    std::rotate(std::ranges::upper_bound(active.begin(), next, depth(*next), {}, depth), next, next + 1);
  }
}
