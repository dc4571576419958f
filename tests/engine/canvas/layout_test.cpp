/*
 * Puts children under a 400 by 200 panel, adds a row, column or grid, and compares the resulting
 * rectangles after a frame. The size given to Add is the child's own size; its position is for the
 * layout to decide. Rectangles are in world space with y upwards, so the first child of a column
 * has the highest y.
 */
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/linear_layout.h"
#include "engine/canvas/size_to_content.h"
#include "engine/canvas/text.h"

namespace {

class LayoutTest : public CanvasTest {
 protected:
  SceneObject& Add(Vec2 size) { return AddBox(panel, "Child", {{0, 0}, size}); }
  static Rect RectOf(const SceneObject& object) { return object.transform().worldRect(); }

  SceneObject& panel = AddBox(root, "Panel", {{0, 0}, {400, 200}});
};

TEST_F(LayoutTest, ARowAlignsTheChildrenThatTakePart) {
  RowLayout& row = panel.Add<RowLayout>(10);
  row.padding = {.left = 20, .top = 10, .right = 40, .bottom = 30};
  SceneObject& first = Add({100, 40});
  Add({500, 500}).SetActive(false);
  Add({500, 500}).Add<LayoutElement>().ignored = true;
  SceneObject& last = Add({50, 80});
  last.transform().set_pivot(anchor::TOP_RIGHT);

  struct Case {
    Vec2 alignment, first, last;
  };
  // The padding leaves x 20 to 360 and y 30 to 190, and the row is 100 + 10 + 50 = 160 wide.
  // Centred, it starts at 20 + (340 - 160) / 2 = 110. The hidden and the ignored child take
  // neither room nor spacing, and the odd pivot of the last does not shift it.
  for (const Case c : {Case{anchor::TOP_LEFT, {20, 150}, {130, 110}},
                       {anchor::CENTER, {110, 90}, {220, 70}},
                       {anchor::BOTTOM_RIGHT, {200, 30}, {310, 30}}}) {
    row.childAlignment = c.alignment;
    Frames();
    EXPECT_EQ(RectOf(first), (Rect{c.first, c.first + Vec2(100, 40)}));
    EXPECT_EQ(RectOf(last), (Rect{c.last, c.last + Vec2(50, 80)}));
  }
}

TEST_F(LayoutTest, FlexibleChildrenShareWhatIsLeft) {
  panel.Add<RowLayout>(20).stretchAcross = true;
  Add({60, 1});
  // The 60 and two gaps of 20 leave 300 of the 400, shared 1 to 2 as 100 and 200. The 999 is
  // disregarded.
  Add({999, 1}).Add<LayoutElement>().flexible = 1;
  Add({0, 1}).Add<LayoutElement>().flexible = 2;
  Frames();
  EXPECT_EQ(RectOf(panel.child(1)), (Rect{{80, 0}, {180, 200}}));
  EXPECT_EQ(RectOf(panel.child(2)), (Rect{{200, 0}, {400, 200}}));
}

TEST_F(LayoutTest, AGridWrapsByWidthColumnsOrRows) {
  GridLayout& grid = panel.Add<GridLayout>(Vec2(120, 50), Vec2(20, 10));
  for (int i = 0; i < 5; ++i) Add({1, 1});
  struct Case {
    int columns, rows;
    Vec2 lastCorner, needed;
  };
  // Without limits three columns fit exactly, 3 * 120 + 2 * 20 = 400, and the fifth cell is second
  // in the second row. With a fixed number of rows the cells run downwards first, so it heads the
  // third column.
  for (const Case c :
       {Case{0, 0, {140, 90}, {400, 110}}, {2, 0, {0, 30}, {260, 170}}, {0, 2, {280, 150}, {400, 110}}}) {
    grid.columns = c.columns;
    grid.rows = c.rows;
    Frames();
    EXPECT_EQ(RectOf(panel.child(4)), (Rect{c.lastCorner, c.lastCorner + grid.cellSize}));
    EXPECT_EQ(grid.PreferredSize(), c.needed);
  }
}

TEST_F(LayoutTest, WidthsGoDownAndHeightsComeUpWithinOneFrame) {
  // The innermost layout comes first, so the order of creation cannot be what gets this right.
  SceneObject& paragraph = Add({1, 1});
  Text& text = paragraph.Add<Text>("国国国国国国国国国国国国", 40);
  text.lineSpacing = 1.5f;
  paragraph.Add<SizeToContent>();
  Add({1, 30});
  panel.Add<SizeToContent>();
  panel.Add<ColumnLayout>(5).stretchAcross = true;
  Frames();
  // Ten characters of 40 fit into the width, so twelve take two lines: 40 + 1.5 * 40 = 100.
  EXPECT_EQ(panel.transform().size(), Vec2(400, 100 + 5 + 30));

  text.text = "国";
  Frames();
  // One line is left, so the panel is 40 + 5 + 30 = 75 high and the paragraph fills its top 40.
  EXPECT_EQ(RectOf(paragraph), (Rect{{0, 35}, {400, 75}}));
}

TEST_F(LayoutTest, ARefilledListShowsNoGapsForItsOldRows) {
  panel.Add<ColumnLayout>();
  Add({400, 50});
  Frames();
  // The old row goes and the new one comes within the same frame, and the new one must still be at
  // the top.
  panel.DestroyChildren();
  SceneObject& fresh = Add({400, 50});
  Frames();
  EXPECT_EQ(RectOf(fresh).max.y, 200);
}

}  // namespace
