#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace ovlet {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::hypot(x, y); }
};

/// A place in the world. A smaller z is nearer the viewer; `{x, y}` leaves z at 0.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float px, float py, float pz = 0) : x(px), y(py), z(pz) {}
  constexpr explicit Vec3(Vec2 xy, float pz = 0) : x(xy.x), y(xy.y), z(pz) {}

  constexpr Vec2 XY() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
};

struct Vec4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr bool operator==(const Vec4&) const = default;
};

constexpr float Radians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }

/// The unit vector `degrees` counter-clockwise from the x axis.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

/// A rectangle by its lower left corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; its edges belong to it.
struct Bounds {
  Vec2 min;
  Vec2 max;

  static constexpr Bounds Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr Vec2 Clamp(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }
  constexpr Bounds Intersection(const Bounds& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  constexpr Bounds Union(const Bounds& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)}, {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
};

/// Maps one plane onto another: where the origin lands, and where one unit along each axis leads.
struct Affine {
  Vec2 origin;
  Vec2 axisX{1, 0};
  Vec2 axisY{0, 1};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 along = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {position, along * scale.x, Vec2{-along.y, along.x} * scale.y};
  }

  /// Takes the unit square onto `box`.
  static constexpr Affine Onto(const Bounds& box) { return {box.min, {box.Size().x, 0}, {0, box.Size().y}}; }

  constexpr Vec2 Vector(Vec2 v) const { return axisX * v.x + axisY * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Vector(p); }

  constexpr Bounds Box(const Bounds& box) const {
    const Vec2 size = box.Size();
    const Vec2 x = axisX * size.x;
    const Vec2 y = axisY * size.y;
    const auto span = [](float a, float b) { return (a < 0 ? -a : a) + (b < 0 ? -b : b); };
    return Bounds::Around(Point(box.Center()), {span(x.x, y.x), span(x.y, y.y)});
  }

  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {Point(inner.origin), Vector(inner.axisX), Vector(inner.axisY)};
  }

  /// A mapping that squashes the plane flat has no inverse; everything then maps to the origin.
  constexpr Affine Inverse() const {
    const float det = axisX.x * axisY.y - axisX.y * axisY.x;
    if (det == 0) return {{}, {}, {}};
    Affine inverse{{}, Vec2{axisY.y, -axisX.y} / det, Vec2{-axisY.x, axisX.x} / det};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
};

/// Eight bits a channel, alpha not premultiplied. White leaves a picture as it was drawn.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static constexpr Color Hex(std::uint32_t rgb) {
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
  }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return Hex(0); }

  constexpr float Alpha() const { return a / 255.0f; }
  constexpr Color WithAlpha(float alpha) const {
    return {r, g, b, std::uint8_t(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f)};
  }
  constexpr Color operator*(Color o) const {
    const auto mix = [](int p, int q) { return std::uint8_t((p * q + 127) / 255); };
    return {mix(r, o.r), mix(g, o.g), mix(b, o.b), mix(a, o.a)};
  }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace ovlet
