/*
 * Turns anchors, pivot and size-delta into a rectangle and a world matrix. Setters only mark the
 * tree below as stale, and the next read recomputes through `Refresh`, parents first.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

void Transform::set_position(Vec2 position) {
  set_localPosition(parent() != nullptr ? parent()->localToWorld().Inverse()(position) : position);
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  Change(_anchorMin, min);
  Change(_anchorMax, max);
}

void Transform::set_size(Vec2 size) { set_sizeDelta(size - ParentRect().size() * (_anchorMax - _anchorMin)); }

void Transform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
  SetAnchors(anchor, anchor);
  set_pivot(anchor);
  set_anchoredPosition(offset);
  set_sizeDelta(size);
}

void Transform::Stretch(Insets margins) {
  const Vec2 low(margins.left, margins.bottom), high(margins.right, margins.top);
  SetAnchors(anchor::BOTTOM_LEFT, anchor::TOP_RIGHT);
  set_sizeDelta(-(low + high));
  // With margins of 10 left and 30 right and a pivot of 0.5, x is 10 - 40 * 0.5 = -10: the centre
  // moves 10 to the left.
  set_anchoredPosition(low - (low + high) * _pivot);
}

const Transform* Transform::parent() const {
  return _object._parent != nullptr ? &_object._parent->_transform : nullptr;
}

Rect Transform::ParentRect() const { return parent() != nullptr ? parent()->rect() : Rect{}; }

Vec2 Transform::AnchorPoint() const {
  return ParentRect().At(_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void Transform::Invalidate() {
  // Everything below a stale transform is stale already, so the descent can stop.
  if (_stale) return;
  _stale = true;
  for (const auto& child : _object._children) child->_transform.Invalidate();
}

void Transform::Refresh() const {
  const Vec2 size = ParentRect().size() * (_anchorMax - _anchorMin) + _sizeDelta;
  // The pivot is the origin: a width of 100 with pivot 0.25 spans -25 to 75.
  _rect = {-size * _pivot, size - size * _pivot};
  const Affine local = Affine::From(localPosition(), _rotation, _scale);
  _localToWorld = parent() != nullptr ? parent()->localToWorld() * local : local;
  _stale = false;
}
