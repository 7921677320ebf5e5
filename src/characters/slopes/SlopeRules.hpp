#pragma once
#include "platform/engine/Math.hpp"

namespace dw {

/// The rules every slope rider shares (the hill rider, the sliding character and its sledge): how the slope
/// under the character sets the run's speed, pushes it up climbs and tilts its model.
namespace slopes {

/// The slope range the speed follows; steeper slopes count as these.
inline constexpr float kSteepestDescent = -45.0f;
inline constexpr float kSteepestClimb = 20.0f;
/// The run's speed factor on the steepest climb, for every rider.
inline constexpr float kClimbSpeedFactor = 1.0f;
/// The speed factor on the steepest descent: a hill rider's and a sliding character's.
inline constexpr float kHillRiderDescentFactor = 2.0f;
inline constexpr float kSlidingDescentFactor = 1.5f;

/// The steepest climb and descent a rider takes (degrees): steeper ground looks like a wall, throws the model past
/// its tilt or is left behind by the ground keeper. The level validator holds every ground line to them.
inline constexpr float kSteepestRideableClimb = 35.0f;
inline constexpr float kSteepestRideableDescent = -50.0f;

/// `angle` clamped to the range the speed follows.
[[nodiscard]] float ClampedSlope(float angle);
/// The run's speed factor on a slope of `angle` degrees: `descentFactor` on the steepest descent, 1 on the
/// steepest climb, a straight line between them (the hill rider runs flat ground at about 1.31).
[[nodiscard]] float SpeedFactor(float angle, float descentFactor);
/// The push a grounded rider gets each frame on a climb of `angle` degrees (none on flat ground or downhill):
/// along the slope, growing with its steepness.
[[nodiscard]] Vector2 ClimbImpulse(float angle);
/// How deep, in radii of the rider's body, the hill rider's model sits below its body on a slope: deeper going
/// down, higher going up.
[[nodiscard]] float ModelSink(float angle);
/// The tilt (degrees) after one frame of turning from `current` toward `target` at `rate` per second: the
/// blend of the two turns, as a rotation blends; a rate of 0 turns at once.
[[nodiscard]] float TiltToward(float current, float target, float rate, float deltaTime);

}  // namespace slopes
}  // namespace dw
