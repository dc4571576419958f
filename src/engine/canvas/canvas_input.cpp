/*
 * Turns input events into hover, press, drag and click calls on objects, and passes typing to the
 * selected control. `Dispatch` takes the events in order, and each finger or mouse has a `Pointer`
 * record of what it hovers over, has pressed and may drag. Handlers can throw, select something
 * else or switch objects off, so a record is mostly changed before they are told, and each call is
 * caught by itself.
 */
#include "engine/canvas/canvas_input.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/running.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/touch_blocker.h"
#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/input/input.h"

namespace {

const RunLocal<CanvasInput> instance;

template <class Handler, class Parameter, class Argument>
void Call(const SceneObject& object, Handler& handler, void (Handler::*method)(Parameter),
          const Argument& argument) {
  // Caught for each handler, so the others on the same object still get the event.
  try {
    (handler.*method)(argument);
  } catch (...) {
    Faults::Report("a touch on " + object.path(), std::current_exception());
  }
}

// `Parameter` and `Argument` are deduced apart, since a method taking `const PointerEvent&` and a
// plain `PointerEvent` would not agree on one type.
template <class Handler, class Parameter, class Argument>
void Send(Ref<SceneObject> object, void (Handler::*method)(Parameter), const Argument& argument) {
  if (object)
    ForEachRunning<Handler>(*object, [&](Handler& handler) { Call(*object, handler, method, argument); });
}

// The end of a press or hover also reaches an object that was switched off meanwhile, perhaps by this very
// event. Otherwise it would come back still looking pressed.
void SendEnd(Ref<SceneObject> object, void (IPointerHandler::*method)(const PointerEvent&),
             const PointerEvent& event) {
  // A handler may remove components or the object itself, so both are looked at again in each
  // round.
  for (std::size_t i = 0; object && i < object->components().size(); ++i) {
    Component& component = *object->components()[i];
    auto* handler = dynamic_cast<IPointerHandler*>(&component);
    if (handler != nullptr && component.enabled()) Call(*object, *handler, method, event);
  }
}

bool IsBlocked(const Ref<SceneObject>& object) { return object && TouchBlocker::Blocks(object->scene()); }

bool Reaches(Vec2 point, SceneObject& object) {
  const Ref<SceneObject> target = CanvasInput::TargetAt(point);
  if (!target) return false;
  const Ref<SceneObject> control = NearestWith<IPointerHandler>(object);
  if (control && control == NearestWith<IPointerHandler>(target)) return true;
  // If `object` is itself a control, a hit on another control inside it does not count. If it is
  // not, any target within it will do.
  return control.get() != &object && target->IsWithin(object);
}

// Tries the middle of what shows of `part`, and then points further and further out.
std::optional<Vec2> Probe(const SceneObject& part, SceneObject& object) {
  // Up to 25 points, row by row from the middle. In a visible part from x = 100 to 300, the
  // columns are 200, 150, 250, 106 and 294.
  static constexpr float STOPS[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};
  const Rect visible = Canvas::VisibleRect(part);
  if (visible.empty()) return std::nullopt;
  for (const float y : STOPS) {
    for (const float x : STOPS) {
      if (Reaches(visible.At({x, y}), object)) return visible.At({x, y});
    }
  }
  return std::nullopt;
}

}  // namespace

CanvasInput& CanvasInput::current() { return *instance; }

Ref<SceneObject> CanvasInput::TargetAt(Vec2 point) {
  const Ref<SceneObject> hit = Canvas::HitTest(point);
  // A blocked hit gives nothing, not whatever lies behind it.
  return IsBlocked(hit) ? Ref<SceneObject>() : hit;
}

std::optional<Vec2> CanvasInput::PointReaching(SceneObject& object) {
  if (!object.activeInHierarchy()) return std::nullopt;
  if (const auto point = Probe(object, object)) return point;
  // A control may be all in its children, with no rectangle of its own to speak of.
  for (const Ref<Graphic>& graphic : object.GetAllInChildren<Graphic>()) {
    if (!graphic->touchTarget || &graphic->object() == &object) continue;
    if (const auto point = Probe(graphic->object(), object)) return point;
  }
  return std::nullopt;
}

void CanvasInput::Select(Ref<Selectable> control) {
  if (control == _selected) return;
  if (const Ref<Selectable> previous = std::exchange(_selected, control)) previous->OnDeselect();
  // `OnDeselect` may have selected another control; then this one is no longer selected and must
  // not be told that it is.
  if (control && control == _selected) control->OnSelect();
}

void CanvasInput::Dispatch() {
  for (const InputEvent& input : Input::events()) Faults::Guard("input", [&] { Handle(input); });
}

void CanvasInput::Handle(const InputEvent& input) {
  using Kind = InputEvent::Kind;
  switch (input.kind) {
    case Kind::PointerDown:
      return Press(PointerOf(input));
    case Kind::PointerMove:
      return Move(PointerOf(input));
    case Kind::PointerUp:
      Release(PointerOf(input));
      // The mouse hovers on; a lifted finger is gone.
      if (input.finger == Input::MOUSE) return;
      // Hovering over nothing sends the exit before the record is erased.
      Hover(PointerOf(input), {});
      std::erase_if(_pointers, [&](const Pointer& pointer) { return pointer.event.finger == input.finger; });
      return;
    case Kind::PointerCancel:
      for (Pointer& pointer : _pointers) {
        Cancel(pointer);
        Hover(pointer, {});
      }
      return _pointers.clear();
    case Kind::Wheel:
      return TurnWheel(input);
    case Kind::Text:
    case Kind::Edit:
      return Type(input);
    case Kind::Back:
      return;
  }
}

// Makes a record at a pointer's first event. That can move the others in the vector, so a
// reference from here holds only until the next call.
CanvasInput::Pointer& CanvasInput::PointerOf(const InputEvent& input) {
  const auto found =
      std::ranges::find(_pointers, input.finger, [](const Pointer& p) { return p.event.finger; });
  Pointer& pointer =
      found != _pointers.end() ? *found : _pointers.emplace_back(Pointer{{.finger = input.finger}});
  pointer.event.position = input.position;
  return pointer;
}

void CanvasInput::Press(Pointer& pointer) {
  Cancel(pointer);  // In case the release of its last press never arrived.
  pointer.event.pressPosition = pointer.event.position;
  const Ref<SceneObject> target = TargetAt(pointer.event.position);
  // Hovering comes first, so that a control hears of the enter before the press, and `hovered` is
  // then the control to press.
  Hover(pointer, target);
  pointer.pressed = pointer.hovered;
  // Looked up apart from the pressed control: a button inside something draggable is pressed while
  // its container waits for a drag.
  pointer.dragged = NearestWith<IDragHandler>(target);

  Selectable* control = pointer.pressed ? Running<Selectable>(*pointer.pressed) : nullptr;
  Select(control != nullptr && control->CanBePressed() ? control : nullptr);
  Send(pointer.dragged, &IDragHandler::OnDragPossible, pointer.event);
  Send(pointer.pressed, &IPointerHandler::OnPointerDown, pointer.event);
}

void CanvasInput::Move(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  // If a blocker has appeared since the press, the press ends here and can no longer become a
  // click.
  if (IsBlocked(pointer.pressed) || IsBlocked(pointer.dragged)) Cancel(pointer);
  // A press at (100, 100) that moves to (106, 108) has gone exactly 10 units and becomes a drag.
  if (pointer.dragged && !event.dragging &&
      glm::distance(event.position, event.pressPosition) >= DRAG_THRESHOLD) {
    event.dragging = true;
    // When the drag belongs to another object, the pressed control is let go and will get no
    // click.
    if (pointer.pressed != pointer.dragged) {
      SendEnd(std::exchange(pointer.pressed, {}), &IPointerHandler::OnPointerUp, event);
    }
    Send(pointer.dragged, &IDragHandler::OnBeginDrag, event);
  }
  if (event.dragging) Send(pointer.dragged, &IDragHandler::OnDrag, event);
  // During a drag the hover stays with the pressed control or is empty, so objects passed on the
  // way get no enter.
  Hover(pointer, event.dragging ? pointer.pressed : TargetAt(event.position));
}

void CanvasInput::Release(Pointer& pointer) {
  // The release may lie elsewhere than the last move, so it can still start a drag or change the
  // hover that decides the click.
  Move(pointer);
  if (pointer.event.dragging) return Cancel(pointer);
  const Ref<SceneObject> pressed = std::exchange(pointer.pressed, {});
  pointer.dragged = {};
  SendEnd(pressed, &IPointerHandler::OnPointerUp, pointer.event);
  // A click needs the release over the control that was pressed. It follows `OnPointerUp`, and
  // both may be empty, which `Send` ignores.
  if (pressed == pointer.hovered) Send(pressed, &IPointerHandler::OnPointerClick, pointer.event);
}

void CanvasInput::Cancel(Pointer& pointer) {
  const Ref<SceneObject> dragged = std::exchange(pointer.dragged, {});
  // `dragging` is true while `OnPointerUp` runs, even if no drag had begun, so a handler can tell
  // that no click follows. `OnEndDrag` goes out only for a drag that did begin.
  const bool was_dragging = std::exchange(pointer.event.dragging, true);
  SendEnd(std::exchange(pointer.pressed, {}), &IPointerHandler::OnPointerUp, pointer.event);
  if (was_dragging) Send(dragged, &IDragHandler::OnEndDrag, pointer.event);
  pointer.event.dragging = false;
}

void CanvasInput::Hover(Pointer& pointer, Ref<SceneObject> target) {
  const Ref<SceneObject> control = NearestWith<IPointerHandler>(std::move(target));
  if (control == pointer.hovered) return;
  // The record already names the new control when the old one hears of the exit.
  SendEnd(std::exchange(pointer.hovered, control), &IPointerHandler::OnPointerExit, pointer.event);
  Send(control, &IPointerHandler::OnPointerEnter, pointer.event);
}

void CanvasInput::TurnWheel(const InputEvent& input) {
  const Ref<SceneObject> taker = NearestWith<IWheelHandler>(TargetAt(input.position));
  if (!taker) return;
  // Consumed only when an object takes the wheel; otherwise the notches are left in the input.
  Input::ConsumeWheel(input.notches);
  Send(taker, &IWheelHandler::OnWheel, input.notches);
}

void CanvasInput::Type(const InputEvent& input) {
  // The keyboard must not reach a control that a dialog has covered since it was selected.
  if (!_selected || !_selected->CanBePressed() || !PointReaching(_selected->object())) return;
  // A control that cannot be reached loses the typing but stays selected, so typing works again
  // once it is uncovered.
  if (input.kind == InputEvent::Kind::Text) {
    _selected->OnText(input.text);
  } else if (input.key == EditKey::Enter) {
    _selected->OnSubmit();
  } else {
    _selected->OnEditKey(input.key);
  }
}
