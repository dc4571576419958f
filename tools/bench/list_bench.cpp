/*
 * Builds a canvas with a vertical scroll view of 600 by 600, puts a recycled list over an adapter
 * of plain ints on it, and times one frame step after each move of the content. The same loop runs
 * for 200 and for 20,000 rows, so the two figures show how far a frame's cost depends on the row
 * count.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/canvas/canvas.h"
#include "engine/core/run.h"
#include "engine/frame_loop.h"
#include "engine/scene/scenes.h"
#include "ui/lists/array_adapter.h"
#include "ui/lists/recycled_list_view.h"

namespace {

constexpr int ROW_HEIGHT = 100;

// One frame in which a list of so many rows moves on by a row, back and forth about its middle.
void ListScrollStep(benchmark::State& state) {
  const Run run;
  SceneObject& canvas = Scenes::active().Add("Canvas");
  canvas.Add<Canvas>();
  SceneObject& object = canvas.AddChild("List");
  object.transform().set_sizeDelta({600, 600});
  ScrollView& view = ScrollView::AddTo(object, ScrollView::Direction::Vertical);

  const auto rows = std::make_shared<ArrayAdapter<int>>(Template{"Row", [](SceneObject&) {}}, ROW_HEIGHT);
  rows->AddRange(std::vector<int>(state.range(0)));
  object.Add<VerticalRecycledListView>().SetAdapter(rows);

  const AllocationCount allocations(state);
  int step = 0;
  for (auto _ : state) {
    // With 200 rows this goes from row 150 down to 100 and up again in 100 steps, so neighbouring
    // frames differ by exactly one row.
    const float row = static_cast<float>(state.range(0) / 2 + std::abs(step++ % 100 - 50));
    view.content->transform().set_anchoredPosition({0, row * ROW_HEIGHT});
    FrameLoop::Step(1.0 / 30);
  }
}
BENCHMARK(ListScrollStep)->Arg(200)->Arg(20'000);

}  // namespace
