#include "EdgeCollider2D.hpp"

#include <box2d/b2_chain_shape.h>

#include <algorithm>
#include <limits>

#include "platform/engine/Log.hpp"

namespace dw {

namespace {
// Box2D welds chain vertices closer than its linear slop; such a line would not build.
constexpr float kShortestPiece = 0.01f;

b2Vec2 Scaled(const Pose2D& frame, Vector2 offset, Vector2 point) {
  return frame.Apply({offset.x + point.x, offset.y + point.y});
}
}  // namespace

bool EdgeCollider2D::IsGroundLine(const std::vector<Vector2>& points) {
  if (points.size() < 2) return false;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (!(points[i].x - points[i - 1].x >= kShortestPiece)) return false;
  return true;
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::CreateShapes(const Pose2D& frame, ShapeSink& sink) const {
  if (!IsGroundLine(points_)) {
    Log::Error("physics: the ground line of '", owner() ? name() : std::string("?"),
               "' needs two or more points going right; it is left out");
    return;
  }
  // A chain is solid on the right of its direction of travel: walked right to left, that is its top. The ghost
  // points beyond the ends carry the end pieces on, so a body rolling off an end meets no corner.
  std::vector<b2Vec2> vertices;
  vertices.reserve(points_.size());
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) vertices.push_back(Scaled(frame, offset(), *it));
  const b2Vec2 beforeFirst = vertices.front() + (vertices.front() - vertices[1]);
  const b2Vec2 afterLast = vertices.back() + (vertices.back() - vertices[vertices.size() - 2]);
  b2ChainShape chain;
  chain.CreateChain(vertices.data(), static_cast<int32>(vertices.size()), beforeFirst, afterLast);
  sink.Add(chain);
}

ColliderBounds EdgeCollider2D::ShapeBounds(const Pose2D& world) const {
  if (points_.empty()) return ColliderBounds(Vector3(world.position.x, world.position.y, 0.0f), Vector3{});
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const Vector2& p : points_) {
    const b2Vec2 at = Scaled(world, offset(), p);
    x0 = std::min(x0, at.x);
    x1 = std::max(x1, at.x);
    y0 = std::min(y0, at.y);
    y1 = std::max(y1, at.y);
  }
  return ColliderBounds({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0.0f}, {x1 - x0, y1 - y0, 0.0f});
}

}  // namespace dw
