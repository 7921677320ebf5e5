#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObject.hpp"

namespace dw {

class DWSwimmer;

/// What the swimmer can get through, for the level validator: how long it holds its breath, where it floats,
/// how big it is and how high it leaps.
struct SwimReach {
  float breathSeconds = 4.0f;
  /// Breath used per second: an air bubble's bonus over it is the seconds it gives.
  float breathTick = 250.0f;
  float waterLine = 0.0f;
  float tolerance = 0.5f;
  float width = 1.3f;
  float height = 0.62f;
  /// How far above the band a leap out of the water takes it.
  float leap = 2.0f;
  /// Seconds a dive needs beyond its stretch under water: going down and coming back up.
  float diveOverhead = 0.6f;

  static SwimReach Of(const DWSwimmer& swimmer);
};

/// The stretches of a segment template that a swimmer cannot get through at `slowestSpeed`: where what blocks
/// the surface (boats, buoys ...) is longer than one breath lasts (less the air bubbles on the way), and where
/// hazards close the water from the bed to above the swimmer's leap. One line per stretch.
std::vector<std::string> SwimProblems(const GameObject& segment, const SwimReach& swimmer, float slowestSpeed);

}  // namespace dw
