#include "SlopeRules.hpp"

#include <cmath>

namespace dw::slopes {

namespace {
// From `value` in [from0, from1] to the same place in [to0, to1].
float Remap(float value, float from0, float from1, float to0, float to1) {
  return to0 + (value - from0) / (from1 - from0) * (to1 - to0);
}
}  // namespace

float ClampedSlope(float angle) { return math::Clamp(angle, kSteepestDescent, kSteepestClimb); }

float SpeedFactor(float angle, float descentFactor) {
  return Remap(ClampedSlope(angle), kSteepestDescent, kSteepestClimb, descentFactor, kClimbSpeedFactor);
}

Vector2 ClimbImpulse(float angle) {
  if (!(angle > 0.0f)) return {};
  const float strength = 1.5f * angle * 0.05f;
  const float radians = angle * math::kDeg2Rad;
  return {std::cos(radians) * strength, std::sin(radians) * strength};
}

float ModelSink(float angle) {
  return Remap(ClampedSlope(angle), kSteepestDescent, kSteepestClimb, 30.0f, 10.0f) * 0.05f;
}

float TiltToward(float current, float target, float rate, float deltaTime) {
  if (rate == 0.0f) return target;
  const float t = math::Clamp01(rate * deltaTime);
  // Turns about the depth axis as unit quaternions (sin, cos of the half angle), blended part by part and read
  // back: the shorter way round, slowing as it nears the target.
  const float a = current * math::kDeg2Rad * 0.5f, b = target * math::kDeg2Rad * 0.5f;
  float zb = std::sin(b), wb = std::cos(b);
  const float za = std::sin(a), wa = std::cos(a);
  if (za * zb + wa * wb < 0.0f) {
    zb = -zb;
    wb = -wb;
  }
  const float z = za + (zb - za) * t, w = wa + (wb - wa) * t;
  float degrees = 2.0f * std::atan2(z, w) * math::kRad2Deg;
  if (degrees > 180.0f) degrees -= 360.0f;
  if (degrees <= -180.0f) degrees += 360.0f;
  return degrees;
}

}  // namespace dw::slopes
