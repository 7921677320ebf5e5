#include "SegmentFloor.hpp"

#include <cmath>

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/LayerTable.hpp"

namespace dw {

SegmentFloor::SegmentFloor(const GameObject& root) {
  const int ground = PhysicsLayers::LayerIndex("Ground");
  Collect(root, root, ground);
}

void SegmentFloor::Collect(const GameObject& object, const GameObject& root, int groundLayer) {
  if (object.layer() == groundLayer) {
    for (const BoxCollider2D* box : object.GetComponents<BoxCollider2D>()) {
      if (!box->enabled() || box->isTrigger()) continue;
      // Segments are laid out unrotated; the box is measured in the root's space.
      const Vector3 scale = object.transform().worldScale();
      const Vector3 center = root.transform().WorldToLocal(
          object.transform().LocalToWorld(Vector3(box->offset().x, box->offset().y, 0.0f)));
      const float halfWidth = std::fabs(box->size().x * scale.x) / 2.0f;
      const float halfHeight = std::fabs(box->size().y * scale.y) / 2.0f;
      boxes_.push_back({center.x - halfWidth, center.x + halfWidth, center.y + halfHeight});
    }
  }
  for (const Transform* child : object.transform().children()) Collect(child->gameObject(), root, groundLayer);
}

std::optional<float> SegmentFloor::TopAt(float x, float nearY) const {
  std::optional<float> best;
  for (const Box& box : boxes_) {
    if (x < box.x0 || x > box.x1) continue;
    if (std::fabs(box.top - nearY) > kSearchHeight) continue;
    if (!best || std::fabs(box.top - nearY) < std::fabs(*best - nearY)) best = box.top;
  }
  return best;
}

}  // namespace dw
