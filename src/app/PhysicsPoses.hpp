#pragma once
#include "platform/render/PoseInterpolator.hpp"

namespace dw {

/// Draws whatever a dynamic body carries at the body's pose between its last two physics steps, so motion looks
/// smooth at any display rate. The app joins the two layers here, since neither may know the other.
class PhysicsPoses final : public PoseInterpolator {
 public:
  bool DrawnPose(const Transform& transform, Vector3& position, float& rotation) override;
};

}  // namespace dw
