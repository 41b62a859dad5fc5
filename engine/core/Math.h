/*
 * Provides value types for vectors and colours, plus scalar helpers, with operators that return
 * new values and compound assignments that change the left side. Vector2 and Vector3 convert into
 * each other implicitly, so 2D and 3D code can mix. Interpolation limits t to 0..1 except in
 * LerpUnclamped.
 */
#pragma once
// Small value types of the world: 2D/3D vectors (units, y up) and colours (0..1 floats).
#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // A zero divisor isn't caught here; Normalized checks the length before it divides.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares floats exactly, so two results that differ only by rounding are unequal.
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root; compare it with a squared distance. (3, 4) gives 25, which matches a
  // length of 5.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // The unit vector, or zero when the length is too small to divide by.
  Vector2 Normalized() const {
    float m = Magnitude();
    // (3, 4) has length 5 and becomes (0.6, 0.8). A NaN length fails the comparison too and yields
    // zero.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
  static constexpr Vector2 one() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit, as 2D code expects
  // Drops z. The left operand picks the operator: Vector2{1, 2} + Vector3{3, 4, 5} is the Vector2
  // (4, 6), while the reverse order gives the Vector3 (4, 6, 5).
  constexpr operator Vector2() const { return {x, y}; }   // NOLINT
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Counts z as well, so points with equal x and y at different depths are apart; convert both to
  // Vector2 first for a flat distance.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
  static constexpr Vector3 one() { return {1, 1, 1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// A default colour is opaque white. The constructor stores channels as given, without limiting
// them to 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color x, Color y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  // Transparent black, so fading white towards it also darkens: halfway, all four channels are
  // 0.5.
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Limits are tested low first, so `lo` should not exceed `hi`. NaN fails both tests and is
// returned unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0, 1); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Extrapolates outside 0..1: from 10 to 20 at t = 1.5 this gives 25, where Lerp stops at 20.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace Mathf

}  // namespace engine
