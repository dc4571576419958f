/*
 * Drags, flings, wheels and resizes a scroll view and checks how far its content has moved. With
 * 1000 of content in a viewport of 200 there are 800 units to scroll; the vertical normalized
 * position runs from 1 at the top to 0 at the end. Announced positions are collected after the
 * first layout, so the list holds only what a test causes.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/canvas_test.h"
#include "engine/canvas/scrollbar.h"

namespace {

// A viewport 200 high on content 1000 high.
class ScrollViewTest : public CanvasTest {
 protected:
  ScrollViewTest() {
    SetContentHeight(1000);
    Frames();
    view.onValueChanged.Subscribe([this](Vec2 position) { announced.push_back(position.y); });
  }

  void SetContentHeight(float height) { view.content->transform().set_sizeDelta({0, height}); }
  float scrolled() const { return view.offset().y; }

  // Upwards by 100 units in five frames; the finger stays down.
  void Swipe() {
    Press({200, 150});
    for (float y = 170; y <= 250; y += 20) MoveTo({230, y});
  }

  ScrollView& view =
      ScrollView::AddTo(AddBox(root, "List", {{100, 100}, {300, 300}}), ScrollView::Direction::Vertical);
  std::vector<float> announced;
};

TEST_F(ScrollViewTest, FollowsOneFingerAlongItsAxisAndStaysWhereThatRests) {
  Swipe();
  // The second finger must not scroll. Its three frames also let the first finger rest, so that
  // the release has no speed left to coast on.
  Press({150, 150}, 1);
  MoveTo({150, 120}, 1);
  Release({150, 120}, 1);
  Release({230, 250});
  Frames(10);
  EXPECT_EQ(view.content->transform().localPosition(), Vec2(0, 100));
  // Each of the five moves is announced once, and 100 of 800 units leave 1 - 0.125 = 0.875.
  EXPECT_THAT(announced, testing::AllOf(testing::SizeIs(5), testing::Contains(0.875f)));
}

TEST_F(ScrollViewTest, CoastsInRealTimeUntilItSlowsDownOrIsTouched) {
  Clock::set_timeScale(0);
  Swipe();
  Release({230, 250});
  Frames(90);
  EXPECT_GT(scrolled(), 150);
  EXPECT_FALSE(view.moving());

  Swipe();
  Release({230, 250});
  // The position is read before the touch, so even the frame that handles the press may not move
  // the content on.
  const float caught = scrolled();
  Press({200, 200});
  Frames(5);
  EXPECT_EQ(scrolled(), caught);
}

TEST_F(ScrollViewTest, SpringsBackFromBeyondItsEnd) {
  view.set_verticalNormalizedPosition(0);
  Swipe();
  // Beyond the end at 800 the content gives way only partly: the finger moves 100, the content
  // between 10 and 60.
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Gt(810), testing::Lt(860)));
  Release({230, 250});
  Frames(20);
  EXPECT_FLOAT_EQ(scrolled(), 800);
}

TEST_F(ScrollViewTest, ShrinkingContentIsPulledBackAndSmallContentRestsAtTheTop) {
  view.set_verticalNormalizedPosition(0);
  SetContentHeight(500);
  // The end is now at 500 - 200 = 300. The normalized position is still 0, so this step announces
  // nothing.
  Frames();
  EXPECT_EQ(scrolled(), 300);
  SetContentHeight(50);
  Frames();
  Swipe();
  EXPECT_EQ(view.content->transform().worldRect().max.y, 300);
  EXPECT_THAT(announced, testing::ElementsAre(0, 1));
}

TEST_F(ScrollViewTest, KeepsItsPlaceWhileItsPanelIsScaledToNothing) {
  view.transform().set_scale(0);
  // Three quarters of 800 is 600, and this must hold although the panel has no size on the screen
  // to measure by.
  view.set_verticalNormalizedPosition(0.25f);
  Frames();
  EXPECT_EQ(scrolled(), 600);
}

TEST_F(ScrollViewTest, TakesTheWheelOnlyUnderThePointer) {
  struct Case {
    Vec2 pointer;
    float notches, scrolled, leftOver;
  };
  // A notch scrolls 80 units. Outside the view it stays unused for others to read; inside it is
  // used up even when the content stops at the top, where five notches would go to 160 - 400.
  for (const Case c : {Case{{200, 200}, -2, 160, 0}, {{600, 200}, -1, 160, -1}, {{200, 200}, 5, 0, 0}}) {
    Input::QueuePointerMove(Input::MOUSE, c.pointer);
    Input::QueueWheel(c.notches);
    Frames();
    EXPECT_EQ(scrolled(), c.scrolled);
    EXPECT_EQ(Input::wheel(), c.leftOver);
  }
}

TEST_F(ScrollViewTest, ASidewaysViewStartsAtTheLeftAndTakesTheWheelToo) {
  ScrollView& row =
      ScrollView::AddTo(AddBox(root, "Row", {{500, 0}, {700, 100}}), ScrollView::Direction::Horizontal);
  row.content->transform().set_sizeDelta({600, 0});
  Input::QueuePointerMove(Input::MOUSE, {600, 50});
  Input::QueueWheel(-1);
  Frames();
  // One notch of 80 in a range of 600 - 200 = 400 is 0.2.
  EXPECT_FLOAT_EQ(row.horizontalNormalizedPosition(), 0.2f);
  row.set_horizontalNormalizedPosition(1);
  EXPECT_EQ(row.content->transform().worldRect(), (Rect{{100, 0}, {700, 100}}));
}

TEST_F(ScrollViewTest, TheBarShowsAndSetsThePosition) {
  SceneObject& track = AddBox(view.object(), "Bar", {{180, 0}, {200, 200}});
  view.scrollbar = track.Add<Scrollbar>();
  view.scrollbar->handle = track.AddChild("Handle");
  Frames();
  // The handle is a fifth of the track, as the viewport is of the content: 40 of 200, so at the
  // top it starts at 260.
  EXPECT_NEAR(view.scrollbar->handle->transform().worldRect().min.y, 260, 0.01);

  Press({290, 295});
  MoveTo({290, 215});
  // The handle has 200 - 40 = 160 units of travel, so dragging it down by 80 scrolls half of the
  // 800.
  EXPECT_NEAR(scrolled(), 400, 0.1);
  SetContentHeight(200);
  Frames();
  EXPECT_FALSE(track.activeSelf());
}

}  // namespace
