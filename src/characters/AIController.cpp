/*
 * Moves a runner by writing its transform, at a base speed built from the level's figures times
 * the runner's own factors. The level is looked up at each use; without one those figures are 0,
 * so Start leaves the runner at rest, though still clamped to its boundaries.
 */
#include "AIController.hpp"

#include <algorithm>

#include "DWJumper.hpp"
#include "core/DWLevelManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw {

namespace {
// The level's values; a scene without a level manager of the game gives a runner that stands still.
const DWLevelManager* Level() { return DWLevelManager::FindInstance(); }
}  // namespace

void AIController::Awake() {
  controller = Ref<DWJumper>(GetComponent<DWJumper>());
  body_ = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
}

void AIController::Start() {
  speedFactor = 1.0f;
  SetBaseSpeed(InitialSpeed());
}

void AIController::FixedUpdate() { UpdateSpeedAndPosition(); }
void AIController::LateUpdate() { UpdateSpeedAndPosition(); }

// The inner max keeps the upper bound at 0 or more, as std::clamp is undefined with crossed
// bounds.
void AIController::SetBaseSpeed(float value) { speed = std::clamp(value, 0.0f, std::max(0.0f, MaximumSpeed())); }

float AIController::MaximumSpeed() const {
  const DWLevelManager* level = Level();
  return level ? level->MaximumSpeed * maxSpeedFactor : 0.0f;
}

float AIController::SpeedAcceleration() const {
  const DWLevelManager* level = Level();
  return level ? level->SpeedAcceleration * speedAccelerationFactor : 0.0f;
}

float AIController::InitialSpeed() const {
  const DWLevelManager* level = Level();
  return level ? level->InitialSpeed * initialSpeedFactor : 0.0f;
}

void AIController::UpdateSpeedAndPosition() {
  const float dt = Time::DeltaTime();
  // An overshoot is cut back to the top speed by SetBaseSpeed.
  if (speed < MaximumSpeed()) SetBaseSpeed(speed + SpeedAcceleration() * dt);
  const DWLevelManager* level = Level();
  const float worldSpeed = level ? level->Speed : 0.0f;
  Vector3 p = transform().position();
  // Only the difference in speed shows: 12 against 10 over 0.02 s adds 0.04 to x.
  p.x += (Speed() - worldSpeed) * dt;
  // A negative width counts as 0, pinning x to the left edge.
  p.x = std::clamp(p.x, boundaries.x, boundaries.x + std::max(0.0f, boundaries.width));
  p.y = std::clamp(p.y, boundaries.y, boundaries.y + std::max(0.0f, boundaries.height));
  transform().SetPosition(p);
}

}  // namespace dw
