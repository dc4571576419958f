#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/linear_layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/size_to_content.h"
#include "engine/canvas/text.h"
#include "engine/core/run.h"
#include "engine/frame_loop.h"
#include "engine/scene/scenes.h"

namespace {

constexpr double FRAME = 1.0 / 60;

// A scrolling column of buttons, each a row of an icon and a label that is as wide as its text.
void BuildMenu(int rows) {
  SceneObject& canvas = Scenes::active().Add("Canvas");
  canvas.Add<Canvas>();
  SceneObject& content = *ScrollView::AddTo(canvas, ScrollView::Direction::Vertical).content;
  content.Add<ColumnLayout>(4);
  content.Add<SizeToContent>();
  const Sprite panel = Picture::FromBitmap("panel", Bitmap({64, 64}), 1, Insets::All(16));
  for (int i = 0; i < rows; ++i) {
    SceneObject& row = content.AddChild("Row");
    row.transform().set_size({800, 60});
    row.Add<Image>(panel);
    row.Add<Button>();
    row.Add<RowLayout>(8);
    SceneObject& icon = row.AddChild("Icon");
    icon.transform().set_size({48, 48});
    icon.Add<Image>();
    SceneObject& label = row.AddChild("Label");
    label.Add<Text>("はじまりの草原を越えて進め");
    label.Add<SizeToContent>(SizeToContent::Fit::Both);
  }
}

// What a menu of N rows costs a frame that nobody draws, and one that is turned into triangles.
void MenuFrame(benchmark::State& state, bool drawn) {
  const Run run;
  BuildMenu(state.range(0));
  DrawList list;
  const auto frame = [&] {
    FrameLoop::Step(FRAME);
    if (drawn) Drawable::DrawAll(list, 1);
  };
  frame();
  frame();
  const AllocationCount allocations(state);
  for (auto _ : state) frame();
}
BENCHMARK_CAPTURE(MenuFrame, undrawn, false)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuFrame, drawn, true)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
