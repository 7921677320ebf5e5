/*
 * Walks a segment template once, in the constructor, and flattens its Ground boxes and ground
 * lines into two lists measured in the root's space. TopAt then answers from those lists alone, so
 * later changes to the template are not seen until a new SegmentFloor is built.
 */
#include "SegmentFloor.hpp"

#include <cmath>

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/physics/LayerTable.hpp"

namespace dw {

SegmentFloor::SegmentFloor(const GameObject& root) {
  const int ground = PhysicsLayers::LayerIndex("Ground");
  Collect(root, root, ground);
}

// The layer test covers only the object itself; children are visited either way, so Ground pieces
// under a parent on another layer are still found.
void SegmentFloor::Collect(const GameObject& object, const GameObject& root, int groundLayer) {
  if (object.layer() == groundLayer) {
    for (const BoxCollider2D* box : object.GetComponents<BoxCollider2D>()) {
      if (!box->enabled() || box->isTrigger()) continue;
      // Segments are laid out unrotated; the box is measured in the root's space.
      const Vector3 scale = object.transform().worldScale();
      const Vector3 center = root.transform().WorldToLocal(
          object.transform().LocalToWorld(Vector3(box->offset().x, box->offset().y, 0.0f)));
      // A mirrored object has a negative scale; without the absolute value x0 would exceed x1 and
      // TopAt could never match the box.
      const float halfWidth = std::fabs(box->size().x * scale.x) / 2.0f;
      const float halfHeight = std::fabs(box->size().y * scale.y) / 2.0f;
      boxes_.push_back({center.x - halfWidth, center.x + halfWidth, center.y + halfHeight});
    }
    for (const EdgeCollider2D* line : object.GetComponents<EdgeCollider2D>()) {
      if (!line->enabled() || line->isTrigger() || !EdgeCollider2D::IsGroundLine(line->points())) continue;
      const std::vector<Vector2>& points = line->points();
      auto place = [&](Vector2 p) {
        const Vector3 at = root.transform().WorldToLocal(
            object.transform().LocalToWorld(Vector3(p.x + line->offset().x, p.y + line->offset().y, 0.0f)));
        return Vector2{at.x, at.y};
      };
      // Starting at 1 pairs each point with the one before it, so a single point yields no piece.
      for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2 a = place(points[i - 1]), b = place(points[i]);
        pieces_.push_back({a, b, std::atan2(b.y - a.y, b.x - a.x) * math::kRad2Deg});
      }
    }
  }
  for (const Transform* child : object.transform().children()) Collect(child->gameObject(), root, groundLayer);
}

// With nearY 0 and tops at 0.4, -0.3 and 1.2, the last is out of reach and -0.3 wins. On a tie the
// first one considered stays.
std::optional<float> SegmentFloor::TopAt(float x, float nearY) const {
  std::optional<float> best;
  auto consider = [&](float top) {
    if (std::fabs(top - nearY) > kSearchHeight) return;
    if (!best || std::fabs(top - nearY) < std::fabs(*best - nearY)) best = top;
  };
  for (const Box& box : boxes_)
    if (x >= box.x0 && x <= box.x1) consider(box.top);
  for (const Piece& piece : pieces_)
    if (x >= piece.from.x && x <= piece.to.x)
      consider(piece.from.y + (piece.to.y - piece.from.y) * (x - piece.from.x) / (piece.to.x - piece.from.x));
  return best;
}

}  // namespace dw
