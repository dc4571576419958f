#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

using Vec2 = glm::vec2;

// Screen points are canvas units from the bottom left, whatever the window's size.
inline constexpr Vec2 SCREEN_SIZE{1136.0f, 640.0f};

constexpr float Radians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180.0f); }
constexpr float Degrees(float radians) { return radians * (180.0f / std::numbers::pi_v<float>); }

// From `a` at t = 0 to `b` at t = 1, and no further either way.
template <class T>
constexpr T Lerp(T a, T b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// An upright rectangle, y up.
struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  Vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  // The point at (0, 0) bottom left to (1, 1) top right.
  Vec2 At(Vec2 normalised) const { return min + size() * normalised; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
  bool operator==(const Insets&) const = default;
};

// A 2D affine map: where the two unit axes and the origin go.
struct Affine {
  Vec2 x{1.0f, 0.0f};
  Vec2 y{0.0f, 1.0f};
  Vec2 origin{0.0f};

  // Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0.0f}, {0.0f, scale.y}, position};
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }
  float determinant() const { return x.x * y.y - y.x * x.y; }

  // A map that flattens the plane has no inverse; it gives the map onto the origin.
  Affine Inverse() const {
    const float d = determinant();
    if (d == 0) return {Vec2(0.0f), Vec2(0.0f), Vec2(0.0f)};
    Affine inverse{Vec2(y.y, -x.y) / d, Vec2(-y.x, x.x) / d};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }

  // The upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 center = (*this)(rect.center());
    const Vec2 reach = (glm::abs(x) * rect.width() + glm::abs(y) * rect.height()) * 0.5f;
    return {center - reach, center + reach};
  }

  bool operator==(const Affine&) const = default;
};
