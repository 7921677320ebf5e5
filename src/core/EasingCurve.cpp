/*
 * Reads a value off the curve by scanning for the first key at or after t.
 */
#include "EasingCurve.hpp"

namespace dw {

float EasingCurve::Evaluate(float t) const {
  if (keys.empty()) return t;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t > b.time) continue;
    const float span = b.time - a.time;
    // Keys (0, 0) and (0.5, 1) at t 0.25 give 0 + 1 * 0.25 / 0.5 = 0.5.
    return span > 0.0f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
  }
  return keys.back().value;
}

}  // namespace dw
