#pragma once
#include <algorithm>
#include <cmath>

#include "platform/engine/Math.hpp"
#include "platform/render/Renderer.hpp"

namespace dw::ui {

/// A rectangle in UI units (or screen pixels): its lower-left corner and its size, y upwards.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr bool operator==(const Rect&) const = default;
  [[nodiscard]] constexpr float xMin() const { return x; }
  [[nodiscard]] constexpr float yMin() const { return y; }
  [[nodiscard]] constexpr float xMax() const { return x + width; }
  [[nodiscard]] constexpr float yMax() const { return y + height; }
  [[nodiscard]] constexpr Vector2 min() const { return {x, y}; }
  [[nodiscard]] constexpr Vector2 max() const { return {x + width, y + height}; }
  [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
  [[nodiscard]] constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Whether the point lies inside (lower and left edges included, upper and right edges not).
  [[nodiscard]] constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  [[nodiscard]] static Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  /// The overlap of two rectangles (empty when they do not meet).
  [[nodiscard]] static Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
};

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. Maps an element's local UI units to screen pixels.
struct Affine2 {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  /// Translation, then rotation (degrees, counter-clockwise), then scale, as a transform applies them.
  static Affine2 FromTrs(Vector2 position, float degrees, Vector2 scale) {
    float cs = 1.0f, sn = 0.0f;
    if (degrees != 0.0f) {
      cs = std::cos(degrees * math::kDeg2Rad);
      sn = std::sin(degrees * math::kDeg2Rad);
    }
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }
  [[nodiscard]] Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  [[nodiscard]] Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The inverse map; a degenerate map (zero scale) inverts to one that sends everything far away.
  [[nodiscard]] Affine2 Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 1e30f, 1e30f};
    const float k = 1.0f / det;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  }
  [[nodiscard]] float ScaleX() const { return std::sqrt(a * a + b * b); }
  [[nodiscard]] float ScaleY() const { return std::sqrt(c * c + d * d); }
  /// The rotation in degrees, counter-clockwise.
  [[nodiscard]] float Angle() const { return std::atan2(b, a) * math::kRad2Deg; }
  [[nodiscard]] bool AxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
  /// The screen box that holds the mapped rectangle.
  [[nodiscard]] Rect Bounds(const Rect& r) const {
    const Vector2 p[4] = {Apply(r.min()), Apply({r.xMax(), r.y}), Apply(r.max()), Apply({r.x, r.yMax()})};
    Vector2 lo = p[0], hi = p[0];
    for (const Vector2& q : p) {
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return Rect::MinMax(lo, hi);
  }
};

/// Screen pixels (origin bottom-left, y up) to the renderer's output pixels (origin top-left, y down).
inline RectFloat ToOutput(const Rect& screen, float outputHeight) {
  return {screen.x, outputHeight - screen.yMax(), screen.width, screen.height};
}
/// The whole-pixel rectangle covering a screen rectangle, in output pixels.
inline RectInt ToOutputPixels(const Rect& screen, float outputHeight) {
  const int x0 = static_cast<int>(std::floor(screen.x + 0.5f));
  const int x1 = static_cast<int>(std::floor(screen.xMax() + 0.5f));
  const int y0 = static_cast<int>(std::floor(outputHeight - screen.yMax() + 0.5f));
  const int y1 = static_cast<int>(std::floor(outputHeight - screen.y + 0.5f));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

/// Multiplies two colours channel by channel.
constexpr Color Multiply(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }

}  // namespace dw::ui
