/*
 * Scrolls by shifting the content's anchored position; the offset is not stored but read back from
 * the two rectangles. Drag and wheel handlers move the content at once, while LateFrame measures
 * the finger's speed, springs back or coasts. Settle pulls stray content into range, updates the
 * scrollbar and announces changes. Every move made here goes through MoveTo, mostly with bounds
 * from Clamped.
 */
#include "engine/canvas/scroll_view.h"

#include <cmath>
#include <glm/vector_relational.hpp>
#include <utility>

#include "engine/canvas/clip_rect.h"
#include "engine/canvas/scrollbar.h"

namespace {

constexpr float SPEED_KEPT_PER_SECOND = 0.1f;
constexpr float SLOWEST_COAST = 12;       // Units a second.
constexpr float SPEED_SMOOTHING = 20;     // Per second.
constexpr float REST_THAT_STOPS = 0.09f;  // A finger that rests this many seconds throws nothing.
constexpr float SPRING_RATE = 14;         // Per second.
// Stretched nears this limit but does not reach it: a pull of 240 shows as 240 * 120 / (240 + 240)
// = 60.
constexpr float LONGEST_STRETCH = 120;
constexpr float NEGLIGIBLE = 0.01f;

// Offsets go right and down, so they follow a pointer that goes left and up.
constexpr Vec2 AGAINST_POINTER{-1.0f, 1.0f};

// Gives way less and less the further it is pulled.
Vec2 Stretched(Vec2 pull) { return pull * LONGEST_STRETCH / (glm::abs(pull) + 2 * LONGEST_STRETCH); }

}  // namespace

ScrollView& ScrollView::AddTo(SceneObject& object, Direction direction) {
  ScrollView& view = object.Add<ScrollView>();
  view.horizontal = direction != Direction::Vertical;
  view.vertical = direction != Direction::Horizontal;

  view.viewport = object.AddChild("Viewport");
  view.viewport->transform().set_pivot(anchor::TOP_LEFT);
  view.viewport->transform().Stretch();
  view.viewport->Add<ClipRect>();

  view.content = view.viewport->AddChild("Content");
  view.content->transform().set_pivot(anchor::TOP_LEFT);
  // With vertical scrolling alone the anchors are (0, 1) and (1, 1), the top edge at full width.
  // With both axes they meet in the top left corner.
  view.content->transform().SetAnchors({0.0f, view.vertical ? 1.0f : 0.0f},
                                       {view.horizontal ? 0.0f : 1.0f, 1.0f});
  return view;
}

Vec2 ScrollView::normalizedPosition() const {
  const Vec2 gone = offset(), whole = range();
  // Offsets grow downwards but 1 is the top, hence the flip. An axis without range reports its
  // start, 0 or 1, instead of dividing by zero.
  return {whole.x > 0 ? gone.x / whole.x : 0, whole.y > 0 ? 1 - gone.y / whole.y : 1};
}

void ScrollView::set_normalizedPosition(Vec2 position) {
  set_horizontalNormalizedPosition(position.x);
  set_verticalNormalizedPosition(position.y);
}

Vec2 ScrollView::offset() const {
  if (!complete()) return Vec2(0.0f);
  return (ContentRect().At(anchor::TOP_LEFT) - viewport->transform().rect().At(anchor::TOP_LEFT)) *
         AGAINST_POINTER;
}

Vec2 ScrollView::range() const {
  if (!complete()) return Vec2(0.0f);
  const Vec2 excess = ContentRect().size() - viewport->transform().size();
  return {horizontal && excess.x > NEGLIGIBLE ? excess.x : 0,
          vertical && excess.y > NEGLIGIBLE ? excess.y : 0};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (_finger || !complete()) return;
  _finger = event.finger;
  _grabOffset = _lastOffset = offset();
  // Taken from the press, not from where the drag was noticed, so the first OnDrag makes up the
  // distance in between.
  _grabPoint = PointerEvent{.position = event.pressPosition}.PointIn(*viewport);
  _springing = false;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_finger != event.finger || !complete()) return;
  const Vec2 wanted = _grabOffset + (event.PointIn(*viewport) - _grabPoint) * AGAINST_POINTER;
  const Vec2 inside = Clamped(wanted);
  // An axis with nothing to scroll does not stretch. With a range of 500, a wanted -240 is clamped
  // to 0 and the pull beyond it shows as -60.
  const Vec2 gives(elastic && range().x > 0, elastic && range().y > 0);
  MoveTo(inside + Stretched(wanted - inside) * gives);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_finger != event.finger) return;
  _finger.reset();
  _springing = glm::distance(offset(), Clamped(offset())) > NEGLIGIBLE;
  if (_springing || !inertia) StopMovement();
}

void ScrollView::OnWheel(float notches) {
  StopMovement();
  const bool sideways = horizontal && range().y == 0;
  MoveTo(Clamped(offset() - notches * wheelStep * (sideways ? Vec2(1, 0) : Vec2(0, 1))));
}

void ScrollView::LateFrame() {
  const float seconds = Clock::deltaTime(TimeBase::Real);
  if (!moving() || seconds <= 0) return;
  if (_finger) {
    MeasureSpeed(seconds);
  } else if (_springing) {
    SpringBack(seconds);
  } else {
    Coast(seconds);
  }
}

void ScrollView::Disabled() {
  _finger.reset();
  _springing = false;
  StopMovement();
}

bool ScrollView::Settle() {
  if (!complete()) return false;
  // A stretch held by a finger or the spring is left alone, or clamping would undo it at once.
  if (!_finger && !_springing) MoveTo(Clamped(offset()));
  if (scrollbar) scrollbar->Follow(*this);
  const Rect present{offset(), range()};
  if (std::exchange(_announced, present) == present) return false;
  onValueChanged(normalizedPosition());
  return true;
}

Rect ScrollView::ContentRect() const {
  // Not through world points: a pop-up that grows from nothing has none to speak of.
  const Transform& moved = content->transform();
  return Affine::From(moved.localPosition(), 0, moved.scale()).Bounds(moved.rect());
}

Vec2 ScrollView::Clamped(Vec2 wanted) const {
  const Vec2 inside = glm::clamp(wanted, Vec2(0.0f), range()), present = offset();
  // An axis that does not scroll keeps its present offset, so it does not count as out of bounds.
  return {horizontal ? inside.x : present.x, vertical ? inside.y : present.y};
}

void ScrollView::MoveTo(Vec2 wanted) {
  const Vec2 step = (wanted - offset()) * AGAINST_POINTER * Vec2(horizontal, vertical);
  if (!complete() || glm::length(step) < NEGLIGIBLE) return;
  content->transform().set_anchoredPosition(content->transform().anchoredPosition() + step);
}

void ScrollView::JumpTo(int axis, float fraction) {
  UpdateAll();
  StopMovement();
  Vec2 wanted = offset();
  wanted[axis] = range()[axis] * fraction;
  MoveTo(Clamped(wanted));
}

void ScrollView::MeasureSpeed(float seconds) {
  const Vec2 step = offset() - std::exchange(_lastOffset, offset());
  _restSeconds = step == Vec2(0.0f) ? _restSeconds + seconds : 0;
  // At 60 frames a second the weight is 20 / 60, so the speed goes a third of the way to the
  // newest one and a single jerky step counts for less.
  _velocity = Lerp(_velocity, step / seconds, seconds * SPEED_SMOOTHING);
  if (_restSeconds >= REST_THAT_STOPS) StopMovement();
}

void ScrollView::SpringBack(float seconds) {
  const Vec2 rest = Clamped(offset());
  // Exponential decay keeps the pace independent of the frame rate: in 1/60 second 100 units
  // shrink to about 79.
  const Vec2 left = (offset() - rest) * std::exp(-SPRING_RATE * seconds);
  _springing = glm::length(left) > 0.5f;
  MoveTo(_springing ? rest + left : rest);
}

void ScrollView::Coast(float seconds) {
  const Vec2 wanted = offset() + _velocity * seconds, inside = Clamped(wanted);
  MoveTo(inside);
  // An axis stopped by its end loses its speed, while the other keeps its own. From 600 units a
  // second 60 are left after one second, and the coast ends below 12, after about 1.7 seconds.
  _velocity *= Vec2(glm::equal(wanted, inside)) * std::pow(SPEED_KEPT_PER_SECOND, seconds);
  if (glm::length(_velocity) < SLOWEST_COAST) StopMovement();
}
