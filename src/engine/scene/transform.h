#pragma once

#include "engine/core/geometry.h"

class SceneObject;

// Where an object stands in its parent, and the rectangle it covers there. One class serves the world and the
// canvas: a world object simply has no size, so its anchored position is its local position.
//
// Anchors and pivot are normalised points, (0, 0) bottom left to (1, 1) top right. The size is that of the
// part of the parent's rectangle between the anchors, plus the size-delta. The object's origin is its pivot.
class Transform final {
 public:
  explicit Transform(SceneObject& object) : _object(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // In the world; on a screen canvas, that is the screen point.
  Vec2 position() const { return localToWorld().origin; }
  void set_position(Vec2 position);
  // From the parent's origin.
  Vec2 localPosition() const { return AnchorPoint() + _anchoredPosition; }
  void set_localPosition(Vec2 position) { set_anchoredPosition(position - AnchorPoint()); }
  // From the point that the anchors mark.
  Vec2 anchoredPosition() const { return _anchoredPosition; }
  void set_anchoredPosition(Vec2 position) { Change(_anchoredPosition, position); }

  // Degrees counter-clockwise, relative to the parent.
  float rotation() const { return _rotation; }
  void set_rotation(float degrees) { Change(_rotation, degrees); }
  Vec2 scale() const { return _scale; }
  void set_scale(Vec2 scale) { Change(_scale, scale); }
  void set_scale(float scale) { set_scale(Vec2(scale)); }

  Vec2 anchorMin() const { return _anchorMin; }
  Vec2 anchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return _pivot; }
  void set_pivot(Vec2 pivot) { Change(_pivot, pivot); }
  Vec2 sizeDelta() const { return _sizeDelta; }
  void set_sizeDelta(Vec2 delta) { Change(_sizeDelta, delta); }
  Vec2 size() const { return rect().size(); }
  // Picks the size-delta that gives this size under the present anchors.
  void set_size(Vec2 size);

  // Pins the same point of this rectangle and of the parent's together, `offset` apart.
  void Place(Vec2 anchor, Vec2 offset, Vec2 size);
  // Covers the parent's rectangle, less the margins.
  void Stretch(Insets margins = {});

  // The rectangle around the object's own origin, and the upright one around its image in the world.
  const Rect& rect() const {
    if (_stale) Refresh();
    return _rect;
  }
  Rect worldRect() const { return localToWorld().Bounds(rect()); }
  const Affine& localToWorld() const {
    if (_stale) Refresh();
    return _localToWorld;
  }

 private:
  friend class SceneObject;

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }

  const Transform* parent() const;
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  void Invalidate();
  void Refresh() const;

  SceneObject& _object;
  Vec2 _anchoredPosition{0.0f};
  float _rotation = 0;
  Vec2 _scale{1.0f};
  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{0.0f};

  // Derived on demand. Whenever a transform is stale, so is every one below it.
  mutable bool _stale = true;
  mutable Rect _rect;
  mutable Affine _localToWorld;
};

// The nine usual anchor and pivot points.
namespace anchor {
inline constexpr Vec2 TOP_LEFT{0.0f, 1.0f}, TOP{0.5f, 1.0f}, TOP_RIGHT{1.0f, 1.0f};
inline constexpr Vec2 LEFT{0.0f, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1.0f, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0.0f, 0.0f}, BOTTOM{0.5f, 0.0f}, BOTTOM_RIGHT{1.0f, 0.0f};
}  // namespace anchor
