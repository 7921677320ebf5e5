#pragma once
#include "platform/engine/Math.hpp"
#include "platform/engine/Transform.hpp"

namespace dw {

/// Supplies the pose at which an object moved by the physics simulation is drawn: between the body's last two
/// steps, so motion looks smooth at any display rate while game logic sees the simulated pose. The physics
/// layer implements it; the render module asks it for every sprite it draws.
class PoseInterpolator {
 public:
  virtual ~PoseInterpolator() = default;
  /// If `transform` is carried by an interpolated body (its own or an ancestor's), writes the world position and
  /// rotation (degrees) to draw it at and returns true; returns false to draw the transform's own pose.
  virtual bool DrawnPose(const Transform& transform, Vector3& position, float& rotation) = 0;
};

}  // namespace dw
