/*
 * Gives canvas tests a root canvas, boxes and buttons to put on it, and finger gestures to work
 * them. A gesture queues an input event and then runs a frame to have it handled, so a tap takes
 * two frames, and a test can look at the state between press and release.
 */
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

// A screen canvas, and a finger to work it with.
class CanvasTest : public EngineTest {
 protected:
  CanvasTest() { root.Add<Canvas>(); }

  // A plain image; `rect` is measured from the parent's bottom left corner.
  static SceneObject& AddBox(SceneObject& parent, std::string name, Rect rect) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.transform().Place(anchor::BOTTOM_LEFT, rect.min, rect.size());
    box.Add<Image>();
    return box;
  }

  // Its clicks are counted in `clicks`.
  Button& AddButton(SceneObject& parent, Rect rect) {
    Button& button = AddBox(parent, "Button", rect).Add<Button>();
    // The callback holds this fixture, and all buttons made here share the one counter.
    button.onClick.Subscribe([this] { ++clicks; });
    return button;
  }

  static void Press(Vec2 point, int finger = 0) {
    Input::QueuePointerDown(finger, point);
    Frames();
  }
  static void MoveTo(Vec2 point, int finger = 0) {
    Input::QueuePointerMove(finger, point);
    Frames();
  }
  static void Release(Vec2 point, int finger = 0) {
    Input::QueuePointerUp(finger, point);
    Frames();
  }
  static void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }

  static DrawList Drawn() {
    DrawList list;
    Drawable::DrawAll(list, 1);
    return list;
  }

  SceneObject& root = AddRoot("Canvas");
  int clicks = 0;
};

// GoogleTest finds this by argument-dependent lookup when it prints a Rect in a failed
// expectation, so it must stay in the namespace of Rect.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "(" << rect.min.x << ", " << rect.min.y << ") to (" << rect.max.x << ", " << rect.max.y << ")";
}
