#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Ref.hpp"
#include "platform/physics/Physics2D.hpp"

namespace dw {

class Collider2D;
class DWJumper;
class DWPickableObject;

namespace autopilot {

/// A box the runner must not touch: a hazard's trigger, or a solid that is not ground.
struct Obstacle {
  float left, right, bottom, top;
};

/// A trampoline not used yet: its trigger box, and the upward speed its bounce gives the runner.
struct Spring {
  float left, right, bottom, top;
  float bounceSpeed;
};

/// Something worth collecting on the way: where it is and what it is worth to the autopilot.
struct Pickup {
  float x, y, radius;
  float value;
  Ref<DWPickableObject> object;
};

/// What the runner sees ahead of it at one moment: the height of the ground in narrow columns found with ray
/// casts, the hazards and the pickups found with an overlap query. The level scrolls to the left while the
/// runner keeps its column, so the picture stays right for a while: Scroll moves it along with the world
/// until the next look.
class LookAhead {
 public:
  /// Width of one ground column.
  static constexpr float kColumn = 0.25f;
  static constexpr float kNoGround = -std::numeric_limits<float>::infinity();

  /// Looks `distance` units ahead of `runner` (and a little behind it).
  void Sense(const DWJumper& runner, float distance);
  /// How far above and below the runner's middle the look reaches along its whole length (0: a circle over the
  /// look, which narrows towards its ends). The swimmer sets it, whose rocks stand on a bed far below it.
  float verticalReach = 0.0f;
  /// The world moved `dx` units to the left since the last call (or the look).
  void Scroll(float dx) { scrolled_ += dx; }
  [[nodiscard]] float scrolled() const { return scrolled_; }

  /// The highest ground top under [left, right] (world x now), or kNoGround where no column there has ground.
  /// Inline: the planner asks it twice for every frame of every plan it weighs.
  [[nodiscard]] float GroundTop(float left, float right) const {
    if (tops_.empty()) return kNoGround;
    const float origin = firstColumnLeft_ - scrolled_;
    const int last = static_cast<int>(tops_.size()) - 1;
    const int from = ColumnAt(left, origin, last), to = ColumnAt(right, origin, last);
    // The same as std::max, written out: the compiler then keeps the running top in a register.
    float top = tops_[static_cast<std::size_t>(from)];
    for (int i = from + 1; i <= to; ++i) {
      const float column = tops_[static_cast<std::size_t>(i)];
      top = top < column ? column : top;
    }
    return top;
  }
  /// The lowest ground top seen: a runner below it has fallen.
  [[nodiscard]] float lowestGround() const { return lowestGround_; }
  /// How far ahead of where it looked the picture reaches, in world x now.
  [[nodiscard]] float reach() const { return farEdge_ - scrolled_; }

  /// Hazards and pickups, in world coordinates at the look (subtract scrolled() from x for now), each sorted by
  /// its left edge.
  [[nodiscard]] const std::vector<Obstacle>& obstacles() const { return obstacles_; }
  [[nodiscard]] const std::vector<Pickup>& pickups() const { return pickups_; }
  /// Trampolines ahead that have not been used yet, sorted by their left edge (world coordinates at the look).
  [[nodiscard]] const std::vector<Spring>& springs() const { return springs_; }

  /// For tests and the planner's own checks: a picture made by hand.
  void SetGround(float firstColumnLeft, std::vector<float> tops);
  void AddObstacle(const Obstacle& box) {
    obstacles_.push_back(box);
    SortByLeftEdge();
  }
  void AddPickup(const Pickup& pickup) {
    pickups_.push_back(pickup);
    SortByLeftEdge();
  }
  void ForgetPickups() { pickups_.clear(); }
  void AddSpring(const Spring& spring) {
    springs_.push_back(spring);
    SortByLeftEdge();
  }

 private:
  void SenseGround(float fromX, float toX, float rayTop);
  void SenseObjects(const DWJumper& runner, float fromX, float toX);
  void Classify(const DWJumper& runner, Collider2D& collider);
  void FinishGround();
  void SortByLeftEdge();
  // The column holding world x (now), kept within the picture; truncation is floor for the kept range.
  static int ColumnAt(float x, float origin, int last) {
    const float at = (x - origin) * (1.0f / kColumn);
    return at <= 0.0f ? 0 : std::min(static_cast<int>(at), last);
  }

  float firstColumnLeft_ = 0.0f;
  std::vector<float> tops_;
  float lowestGround_ = kNoGround;
  float farEdge_ = 0.0f;
  float scrolled_ = 0.0f;
  std::vector<Obstacle> obstacles_;
  std::vector<Pickup> pickups_;
  // Hazards whose left edge is before this x (world x at the look) are thrown off by the bull: the ride protects
  // its rider up to the ring's gate. -infinity when the runner is not protected.
  float protectedUntil_ = -std::numeric_limits<float>::infinity();
  std::vector<Spring> springs_;
  std::vector<Collider2D*> found_;
  // Scratch for the ground's rays, kept between looks.
  std::vector<int> rayColumns_;
  std::vector<Vector2> rayOrigins_;
  std::vector<RayHit> rayHits_;
};

}  // namespace autopilot
}  // namespace dw
