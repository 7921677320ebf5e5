#pragma once
#include <vector>

namespace dw {

/// A value over 0..1 drawn by keys joined with straight lines and held flat outside them; the easing of a
/// flight. Without keys it is the straight ramp from 0 to 1.
struct EasingCurve {
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    template <class V>
    void Fields(V& v) {
      v("time", time);
      v("value", value);
    }
  };
  /// In increasing time.
  std::vector<Key> keys;

  [[nodiscard]] float Evaluate(float t) const;

  template <class V>
  void Fields(V& v) {
    v("keys", keys);
  }
};

}  // namespace dw
