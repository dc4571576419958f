/*
 * Checks which object a point on the screen hits, and which events a finger then causes there.
 * HitAt asks the canvases directly, while the later tests send presses, moves and releases through
 * the input queue and read the log or the click count. An object is hit through its image, but the
 * events may go to a handler further up, as with the icon inside the row.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_test.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/touch_blocker.h"
#include "engine/render/camera.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Rect SQUARE{{100, 100}, {200, 200}};
constexpr Vec2 MIDDLE{150, 150};

class LeftHalfOnly final : public Component, public IHitFilter {
 public:
  // The test above the square compares canvas points with MIDDLE, so the filter lets through what
  // lies left of x = 150.
  bool IsRaycastLocationValid(Vec2 point, const Camera&) override { return point.x < MIDDLE.x; }
};

class PointerLog final : public Component, public IPointerHandler {
 public:
  std::string log;
  std::function<void()> onUp = [] {};

  void OnPointerEnter(const PointerEvent&) override { log += "enter "; }
  void OnPointerDown(const PointerEvent&) override { log += "down "; }
  void OnPointerClick(const PointerEvent&) override { log += "click "; }
  void OnPointerExit(const PointerEvent&) override { log += "exit "; }
  void OnPointerUp(const PointerEvent& event) override {
    // A release that comes because a drag took the press away is logged as "lost", not "up".
    log += event.dragging ? "lost " : "up ";
    onUp();
  }
};

class TouchTest : public CanvasTest {
 protected:
  static std::string HitAt(Vec2 point) {
    const Ref<SceneObject> hit = Canvas::HitTest(point);
    return hit ? hit->name : "";
  }
};

TEST_F(TouchTest, TheForemostTargetIsHit) {
  SceneObject& back = AddBox(root, "Back", SQUARE);
  SceneObject& child = AddBox(back, "Child", {{0, 0}, {100, 100}});
  SceneObject& front = AddBox(root, "Front", SQUARE);
  // An invisible image still takes touches; only touchTarget, further down, turns that off.
  front.Get<Image>()->color = colors::CLEAR;
  EXPECT_EQ(HitAt(MIDDLE), "Front");

  Canvas& nested = child.Add<Canvas>(1);
  EXPECT_EQ(HitAt(MIDDLE), "Child");
  // The lower order puts the nested canvas behind the root canvas, so with Front out of the way
  // Back comes before its own child.
  nested.sortingOrder = -1;
  front.Get<Image>()->touchTarget = false;
  EXPECT_EQ(HitAt(MIDDLE), "Back");
  back.Get<Image>()->set_enabled(false);
  EXPECT_EQ(HitAt(MIDDLE), "Child");
  // Unlike the order, this reaches into the nested canvas too, so the child is lost along with
  // Back.
  back.Add<CanvasGroup>().takesTouches = false;
  EXPECT_EQ(HitAt(MIDDLE), "");
}

TEST_F(TouchTest, ClipsFiltersAndTransformsShapeTheTarget) {
  SceneObject& frame = AddBox(root, "Frame", SQUARE);
  AddBox(frame, "Wide", {{-50, 0}, {150, 100}});
  // Wide reaches from x = 50 to 250, so this point is on it but outside its parent's square.
  EXPECT_EQ(HitAt({75, 150}), "Wide");
  frame.Add<ClipRect>();
  // The filter sits on the parent and yet also decides for Wide, which has none of its own.
  frame.Add<LeftHalfOnly>();
  EXPECT_EQ(HitAt({75, 150}), "");
  EXPECT_EQ(HitAt({125, 150}), "Wide");
  EXPECT_EQ(HitAt({175, 150}), "");

  Transform& diamond = AddBox(root, "Diamond", {{500, 100}, {600, 200}}).transform();
  // The square turns about its bottom left corner (500, 100), so its far corner comes to (500,
  // 241). The first point is now inside although it was above the square, and the second is
  // outside although it was within.
  diamond.set_rotation(45);
  EXPECT_EQ(HitAt({500, 230}), "Diamond");
  EXPECT_EQ(HitAt({560, 110}), "");
  diamond.set_scale(0);
  EXPECT_EQ(HitAt({500, 230}), "");
}

TEST_F(TouchTest, AWorldCanvasIsTouchedThroughTheCamera) {
  Camera& camera = AddRoot("Camera").Add<Camera>();
  camera.transform().set_position({20, 0});
  SceneObject& sign = AddRoot("Sign");
  sign.Add<Canvas>(0, Canvas::Space::World);
  sign.transform().set_position({22, 1});
  AddBox(sign, "Board", {{0, 0}, {1, 1}});
  EXPECT_EQ(HitAt(camera.WorldToScreenPoint({22.5f, 1.5f})), "Board");
  // World coordinates used as a screen point miss the board, since the camera stands elsewhere.
  EXPECT_EQ(HitAt({22.5f, 1.5f}), "");
}

TEST_F(TouchTest, APressIsAClickUnlessItLeavesOrBecomesADrag) {
  struct Case {
    bool scrolls;
    std::vector<Vec2> way;
    std::string log;
  };
  // Without scrolling, a press may wander and even leave, as long as it is released inside. With
  // it, 9 units are still a click and 11 are a drag, which takes the press away for good: coming
  // back brings neither "enter" nor a second release.
  const Case cases[] = {
      {false, {{190, 190}}, "enter down up click exit "},
      {false, {{300, 150}}, "enter down exit up "},
      {false, {{300, 150}, MIDDLE}, "enter down exit enter up click exit "},
      {true, {{150, 159}}, "enter down up click exit "},
      {true, {{150, 161}, MIDDLE}, "enter down lost exit "},
  };
  SceneObject& list = AddBox(root, "List", SQUARE);
  ScrollView& view = list.Add<ScrollView>();
  SceneObject& row = AddBox(list, "Row", {{0, 0}, {100, 100}});
  AddBox(row, "Icon", {{25, 25}, {75, 75}});
  PointerLog& handler = row.Add<PointerLog>();
  for (const Case& c : cases) {
    handler.log.clear();
    // The view stays in place for all cases and is merely switched, so the first three have no one
    // to take the drag.
    view.set_enabled(c.scrolls);
    Press(MIDDLE);
    for (const Vec2 point : c.way) MoveTo(point);
    Release(c.way.back());
    EXPECT_EQ(handler.log, c.log);
  }
}

TEST_F(TouchTest, APressThatIsCalledOffIsNoClick) {
  Button& button = AddButton(root, SQUARE);
  TouchBlocker& blocker = AddRoot("Blocker").Add<TouchBlocker>();
  Tap(MIDDLE);
  blocker.set_enabled(false);

  Press(MIDDLE);
  // The blocker comes in between press and release, so a press that began freely must still not
  // end as a click.
  blocker.set_enabled(true);
  Release(MIDDLE);
  blocker.set_enabled(false);

  Press(MIDDLE);
  Input::QueuePointerCancel();
  Release(MIDDLE);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.state(), Selectable::State::Normal);

  Tap(MIDDLE);
  Press(MIDDLE);
  button.object().Destroy();
  // The frame lets the destruction take effect while the finger is down; the release then has no
  // button to go to.
  Frames();
  Release(MIDDLE);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, EveryHandlerHearsTheReleaseWhateverTheFirstOneDoes) {
  SceneObject& box = AddBox(root, "Box", SQUARE);
  box.Add<PointerLog>().onUp = [&] {
    // The first handler hides the box and fails. The second must still hear the release and the
    // exit, but there is no click, because the box is no longer active.
    box.SetActive(false);
    throw std::runtime_error("broken");
  };
  PointerLog& second = box.Add<PointerLog>();
  Tap(MIDDLE);
  EXPECT_EQ(second.log, "enter down up exit ");
  EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("Canvas/Box: broken")));
}

TEST_F(TouchTest, FingersAreLatchedForAFrameAndPressOnTheirOwn) {
  AddButton(root, SQUARE);
  Input::QueueBack();
  Press({700, 300}, 4);
  // Both flags hold for the one frame that handled the events. The second finger does not set them
  // again, as another is already down.
  EXPECT_TRUE(Input::pressed() && Input::backPressed());
  Press(MIDDLE, 9);
  EXPECT_FALSE(Input::pressed() || Input::backPressed());
  MoveTo({710, 300}, 4);
  ASSERT_EQ(Input::touches().size(), 2u);
  EXPECT_EQ(Input::touches()[0].position, Vec2(710, 300));

  Release({710, 300}, 4);
  // The first finger's release must not click the button that the second one is holding; touches
  // keep their order, the older first.
  EXPECT_EQ(clicks, 0);
  Release(MIDDLE, 9);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Input::touches().empty());
}

}  // namespace
