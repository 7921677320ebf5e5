#pragma once
#include <optional>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"

namespace dw {

/// Where a segment template's floor is, as the runner's ground rays see it: the solid boxes and ground lines on
/// the "Ground" layer, measured from the template's root. The level validator uses it to check that segments
/// meet and that their slopes can be ridden.
class SegmentFloor {
 public:
  /// How far above or below a point the floor may be and still count as the floor at that point.
  static constexpr float kSearchHeight = 1.0f;
  /// How far inside the segment the floor is looked for at an entry or exit point.
  static constexpr float kInset = 0.05f;

  explicit SegmentFloor(const GameObject& root);

  /// The height of the floor top at `x` (root space) nearest to `nearY`, within kSearchHeight; nullopt over a
  /// gap.
  [[nodiscard]] std::optional<float> TopAt(float x, float nearY) const;

  /// One straight piece of a ground line, in root space, with its slope in degrees (positive rising to the
  /// right).
  struct Piece {
    Vector2 from, to;
    float degrees;
  };
  /// Every piece of the segment's ground lines, left to right within each line.
  [[nodiscard]] const std::vector<Piece>& pieces() const { return pieces_; }

 private:
  struct Box {
    float x0, x1, top;
  };
  void Collect(const GameObject& object, const GameObject& root, int groundLayer);

  std::vector<Box> boxes_;
  std::vector<Piece> pieces_;
};

}  // namespace dw
