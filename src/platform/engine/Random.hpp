#pragma once
#include <cstdint>

#include "Math.hpp"

namespace dw {

/// The one source of randomness; seeded (--seed) so runs can be replayed exactly on every platform.
/// Our own generator and ranges, because the standard distributions differ between libraries.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  /// [min, max) for integers; returns min when the range is empty.
  int Range(int min, int max);
  /// [min, max] for floats.
  float Range(float min, float max);
  /// [0, 1].
  float Value();
  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();
  uint32_t NextU32();

 private:
  uint64_t state_[2] = {};
};

}  // namespace dw
