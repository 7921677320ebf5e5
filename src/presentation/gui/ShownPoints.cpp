/*
 * Rounds float points to the whole number the screens show; the text form goes through the same
 * rounding, so number and text cannot differ.
 */
#include "ShownPoints.hpp"

#include <cmath>
#include <limits>

namespace dw {

std::int64_t ShownPoints(float points) {
  if (std::isnan(points)) return 0;
  const double value = points;
  constexpr double kLimit = 9.2e18;  // a little inside the 64-bit range, so the conversion is defined
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  const double below = std::floor(value);
  const double fraction = value - below;
  double rounded = fraction < 0.5 ? below : below + 1.0;
  // Holds for negative halves too: -2.5 has floor -3 and fraction 0.5; -3 is odd, so the result
  // stays at -2, the even neighbour.
  if (fraction == 0.5 && std::fmod(below, 2.0) == 0.0) rounded = below;
  return static_cast<std::int64_t>(rounded);
}

std::string ShownPointsText(float points) { return std::to_string(ShownPoints(points)); }

}  // namespace dw
