/*
 * Builds the log window from the outside in: canvas, viewer component, shade, panel, and then two
 * wells, one for the messages and one for the stack trace. The viewer is added first because the
 * close button binds to its Hide. Its scroll list, row template and trace text are handed over as
 * they are built.
 */
#include "devtools/scene/log_viewer.h"

#include "devtools/log/collect_debug_log_ui.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/clip_rect.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

constexpr int ORDER = 29'000;
constexpr float TRACE_HEIGHT = 176;

// Shows the first line of a message, on a ground dark enough for red.
void BuildRow(SceneObject& row) {
  row.transform().set_size({984, CollectDebugLogUI::ROW_HEIGHT});
  row.Add<Image>(Art("theme/well"));
  row.Add<::Button>();
  SceneObject& line = Node(row, "Line", Fill({2 * GRID, 10, 2 * GRID, 12}));
  line.Add<ClipRect>();
  Label(line, "Text", "", Fill(), SMALL.Aligned(anchor::TOP_LEFT)).minSize = 0;
}

}  // namespace

void BuildLogViewer(SceneObject& canvas) {
  canvas.Add<Canvas>(ORDER);
  auto& viewer = canvas.Add<CollectDebugLogUI>();
  Shade(canvas);
  SceneObject& panel = Modal(canvas, "ログ", {1064, 568});
  Sounding(CloseButton(panel, Bind(viewer, &CollectDebugLogUI::Hide)), SEData::Cancel);

  // The lower inset is the trace's height plus four GRID, while the trace begins three GRID up, so
  // one GRID stays free between the wells.
  SceneObject& list = Well(panel, "Messages", Fill({3 * GRID, 6 * GRID, 3 * GRID, TRACE_HEIGHT + 4 * GRID}));
  viewer.scroll = VerticalList(list, Fill(Insets::All(4)), 2);
  viewer.textPrefab = {"Message", BuildRow};

  SceneObject& trace = Well(panel, "StackTrace", BottomBand(3 * GRID, TRACE_HEIGHT, 3 * GRID));
  viewer.stackTrace = ScrollingText(trace, Fill({2 * GRID, GRID, 4, GRID}), CAPTION);
  viewer.stackTrace->text = "メッセージをタップすると、ここにスタックトレースが出ます。";
}
