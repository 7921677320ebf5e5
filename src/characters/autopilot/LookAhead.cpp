#include "LookAhead.hpp"

#include <algorithm>
#include <cmath>

#include "JumpNumbers.hpp"
#include "characters/DWJumper.hpp"
#include "characters/festival/Umbrella.hpp"
#include "characters/wrestling/LutteController.hpp"
#include "core/DWLevelManager.hpp"
#include "core/PowerUp.hpp"
#include "objects/CollectableObjectBehavior.hpp"
#include "objects/DWCoin.hpp"
#include "objects/DWKillsPlayerOnTouch.hpp"
#include "objects/Hat.hpp"
#include "objects/Letter.hpp"
#include "objects/PowerUpObject.hpp"
#include "objects/Purchase.hpp"
#include "objects/wrestling/PantsController.hpp"
#include "objects/wrestling/TaurusEndController.hpp"
#include "objects/props/TrampolineJump.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/TypeCast.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw::autopilot {

namespace {
// What a pickup is worth to the autopilot: a letter moves the word on, the hidden collectible is rare, a
// power-up helps, a coin is a point, and a purchase is a point at the check-out that the shopper must carry
// there: a little more than a coin, so a jump for it is worth a press.
constexpr float kLetterValue = 6.0f;
constexpr float kCollectibleValue = 8.0f;
constexpr float kPowerUpValue = 3.0f;
constexpr float kCoinValue = 1.0f;
constexpr float kPurchaseValue = 1.5f;
// A hat for the festival runner's tower, and an umbrella that lifts it to the coins and letters above the crowd:
// each worth a little more than a coin, so the autopilot jumps for them when that is safe.
constexpr float kHatValue = 1.5f;
constexpr float kUmbrellaValue = 2.0f;
// A jump boost whose force is below the runner's own would leave it unable to clear what follows: kept away from.
constexpr float kHarmfulValue = -12.0f;
// How far behind its front the runner looks, so the column it stands on is in the picture.
constexpr float kBehind = 1.0f;
constexpr float kGroundRayLength = 60.0f;
// Two coarse columns whose tops differ by more than this have an edge between them worth a finer ray.
constexpr float kEdgeStep = 0.02f;

int GroundMask() {
  static const int mask = PhysicsLayers::Mask({"Ground"});
  return mask;
}

// Queries see triggers or not as the sensing needs, and the world's setting is given back afterwards.
class TriggerQueries {
 public:
  explicit TriggerQueries(bool hit) : before_(Physics2D::queriesSeeTriggers()) {
    Physics2D::SetQueriesSeeTriggers(hit);
  }
  ~TriggerQueries() { Physics2D::SetQueriesSeeTriggers(before_); }
  TriggerQueries(const TriggerQueries&) = delete;
  TriggerQueries& operator=(const TriggerQueries&) = delete;

 private:
  bool before_;
};

// What the power-up on offer would do to this runner, as its icon tells the player.
float PowerUpWorth(const DWJumper& runner) {
  const DWLevelManager* level = FindInstance<DWLevelManager>();
  const AssetRef<PowerUp> offered = level ? level->GetCurrentPowerUp() : AssetRef<PowerUp>{};
  if (!offered || offered->powerUpEffect != "JumpBoostEffect") return kPowerUpValue;
  const auto* boost = TypeCast<const PowerUpValue>(offered.Get());
  return boost && boost->value < runner.JumpForce ? kHarmfulValue : kPowerUpValue;
}

// Up to where the bull ride protects the runner: the nearest ring gate in sight (the dismount starts there), or
// everywhere ahead when none is in sight; nowhere when the runner is not on the bull.
float ProtectedUntil(const DWJumper& runner, const std::vector<Collider2D*>& found) {
  const auto* wrestler = TypeCast<const LutteController>(&runner);
  // Once the dismount has started the protection may end any moment: the autopilot counts on it no longer.
  if (!wrestler || !wrestler->ProtectedByTheRide() || wrestler->dismountRoutine)
    return -std::numeric_limits<float>::infinity();
  float gate = std::numeric_limits<float>::infinity();
  const float rider = runner.GetPlayableCharacterBounds().min().x;
  for (const Collider2D* collider : found) {
    if (!collider || !collider->enabledInTree() || !collider->gameObject().GetComponent<TaurusEndController>())
      continue;
    const float x = collider->bounds().min().x;
    if (x > rider) gate = std::min(gate, x);
  }
  return gate;
}

// The trampoline's bounce: a fresh ground jump, then its push, a force over one physics step.
float BounceSpeed(const DWJumper& runner, const TrampolineJump& trampoline) {
  const Rigidbody2D* body = runner.rigidBody();
  const float mass = body && body->mass() > 0.0f ? body->mass() : 1.0f;
  return runner.JumpForce + trampoline.JumpForce / mass * Time::StepDeltaTime();
}

float PickupValue(const DWJumper& runner, const DWPickableObject& pickup) {
  if (TypeCast<const DWCoin>(&pickup)) return kCoinValue;
  if (TypeCast<const PantsController>(&pickup)) return kCoinValue;
  if (TypeCast<const Letter>(&pickup)) return kLetterValue;
  if (TypeCast<const CollectableObjectBehavior>(&pickup)) return kCollectibleValue;
  if (TypeCast<const PowerUpObject>(&pickup)) return PowerUpWorth(runner);
  if (TypeCast<const Purchase>(&pickup)) return kPurchaseValue;
  if (TypeCast<const Hat>(&pickup)) return kHatValue;
  return 0.0f;
}
}  // namespace

void LookAhead::Sense(const DWJumper& runner, float distance) {
  const ColliderBounds body = runner.GetPlayableCharacterBounds();
  const float fromX = body.min().x - kBehind;
  const float toX = body.max().x + std::max(distance, 1.0f);
  // From above the highest a double jump can take the runner, so that what it could land on is seen.
  const JumpNumbers numbers = ReadJumpNumbers(runner);
  const float rayTop = body.min().y + 2.0f * numbers.FullJumpHeight() + body.size().y + 0.5f;
  scrolled_ = 0.0f;
  SenseGround(fromX, toX, rayTop);
  SenseObjects(runner, fromX, toX);
}

void LookAhead::SenseGround(float fromX, float toX, float rayTop) {
  TriggerQueries solidOnly(false);
  const int columns = static_cast<int>(std::ceil((toX - fromX) / kColumn)) + 1;
  firstColumnLeft_ = fromX;
  tops_.assign(static_cast<std::size_t>(columns), kNoGround);
  // The columns' rays go out in rows, one search of the world for each row.
  const auto castRow = [&](const std::vector<int>& row) {
    rayOrigins_.clear();
    for (int i : row) rayOrigins_.push_back({fromX + (static_cast<float>(i) + 0.5f) * kColumn, rayTop});
    Physics2D::RaycastEach(rayOrigins_, {0.0f, -1.0f}, kGroundRayLength, GroundMask(), rayHits_);
    for (std::size_t k = 0; k < row.size(); ++k)
      tops_[static_cast<std::size_t>(row[k])] = rayHits_[k] ? rayHits_[k].point.y : kNoGround;
  };
  // Every other column first; the one between two that differ gets its own ray, the others take the left one.
  rayColumns_.clear();
  for (int i = 0; i < columns; i += 2) rayColumns_.push_back(i);
  castRow(rayColumns_);
  rayColumns_.clear();
  for (int i = 1; i < columns; i += 2) {
    const float left = tops_[static_cast<std::size_t>(i - 1)];
    const float right = i + 1 < columns ? tops_[static_cast<std::size_t>(i + 1)] : left;
    const bool same =
        left == right || (std::isfinite(left) && std::isfinite(right) && std::fabs(left - right) < kEdgeStep);
    if (same)
      tops_[static_cast<std::size_t>(i)] = left;
    else
      rayColumns_.push_back(i);
  }
  if (!rayColumns_.empty()) castRow(rayColumns_);
  FinishGround();
}

void LookAhead::SetGround(float firstColumnLeft, std::vector<float> tops) {
  firstColumnLeft_ = firstColumnLeft;
  tops_ = std::move(tops);
  scrolled_ = 0.0f;
  FinishGround();
}

void LookAhead::FinishGround() {
  lowestGround_ = kNoGround;
  for (float top : tops_)
    if (std::isfinite(top)) lowestGround_ = std::isfinite(lowestGround_) ? std::min(lowestGround_, top) : top;
  farEdge_ = firstColumnLeft_ + static_cast<float>(tops_.size()) * kColumn;
}

void LookAhead::SenseObjects(const DWJumper& runner, float fromX, float toX) {
  obstacles_.clear();
  pickups_.clear();
  springs_.clear();
  TriggerQueries withTriggers(true);
  const ColliderBounds body = runner.GetPlayableCharacterBounds();
  const float halfWidth = (toX - fromX) * 0.5f;
  const Vector2 center{fromX + halfWidth, verticalReach > 0.0f ? body.center.y : body.center.y + 2.0f};
  const float radius =
      verticalReach > 0.0f ? std::sqrt(halfWidth * halfWidth + verticalReach * verticalReach) : halfWidth;
  Physics2D::OverlapCircleAll(center, radius, ~GroundMask(), found_);
  protectedUntil_ = ProtectedUntil(runner, found_);
  for (Collider2D* collider : found_)
    if (collider) Classify(runner, *collider);
  SortByLeftEdge();
}

void LookAhead::SortByLeftEdge() {
  std::sort(obstacles_.begin(), obstacles_.end(), [](const Obstacle& a, const Obstacle& b) { return a.left < b.left; });
  std::sort(pickups_.begin(), pickups_.end(),
            [](const Pickup& a, const Pickup& b) { return a.x - a.radius < b.x - b.radius; });
  std::sort(springs_.begin(), springs_.end(), [](const Spring& a, const Spring& b) { return a.left < b.left; });
}

void LookAhead::Classify(const DWJumper& runner, Collider2D& collider) {
  GameObject& object = collider.gameObject();
  if (&object == &runner.gameObject() || object.transform().IsChildOf(runner.transform())) return;
  const ColliderBounds b = collider.bounds();
  if (const DWKillsPlayerOnTouch* hazard = object.GetComponentInParent<DWKillsPlayerOnTouch>()) {
    const bool thrownByTheBull = !hazard->killEvenIfInvulnerable && b.min().x < protectedUntil_;
    if (hazard->enabledInTree() && !thrownByTheBull) obstacles_.push_back({b.min().x, b.max().x, b.min().y, b.max().y});
    return;
  }
  if (const TrampolineJump* trampoline = object.GetComponent<TrampolineJump>()) {
    // A used one does nothing until its segment comes round again.
    if (trampoline->notYetUsed && trampoline->enabledInTree())
      springs_.push_back({b.min().x, b.max().x, b.min().y, b.max().y, BounceSpeed(runner, *trampoline)});
    return;
  }
  if (DWPickableObject* pickup = object.GetComponent<DWPickableObject>()) {
    const float value = PickupValue(runner, *pickup);
    if (value != 0.0f && !pickup->wasCollected)
      pickups_.push_back(
          {b.center.x, b.center.y, std::max(b.extents.x, b.extents.y), value, Ref<DWPickableObject>(pickup)});
    return;
  }
  if (const Umbrella* umbrella = object.GetComponent<Umbrella>()) {
    // An umbrella that can still take the runner is a ride worth touching.
    if (!umbrella->playerAttach && collider.enabledInTree())
      pickups_.push_back({b.center.x, b.center.y, std::max(b.extents.x, b.extents.y), kUmbrellaValue, {}});
    return;
  }
  if (collider.isTrigger() || object.GetComponentInParent<PlayableCharacter>()) return;
  // A solid the runner's layer meets that is not ground: it stops the runner like a wall.
  if (!Physics2D::LayerPairIgnored(object.layer(), runner.gameObject().layer()))
    obstacles_.push_back({b.min().x, b.max().x, b.min().y, b.max().y});
}

}  // namespace dw::autopilot
