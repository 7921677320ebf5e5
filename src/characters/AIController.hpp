#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class DWJumper;
class Rigidbody2D;

/// A rectangle of the world: its lower-left corner and its size.
struct WorldRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
    v("width", width);
    v("height", height);
  }
};

/// Turns the jumper on its object into a computer-driven runner with a speed of its own: it accelerates
/// towards its own top speed and moves against the scrolling world, so it gains on the player when faster
/// than the level and falls back when slower, within its boundaries.
class AIController : public Behaviour {
 public:
  DASHWELL_COMPONENT(AIController)

  /// Start speed = the level's InitialSpeed x this.
  float initialSpeedFactor = 1.0f;
  /// Acceleration = the level's SpeedAcceleration x this.
  float speedAccelerationFactor = 1.0f;
  /// Top speed = the level's MaximumSpeed x this.
  float maxSpeedFactor = 1.0f;
  /// The area the runner may occupy; set it in the scene (the default holds any level).
  WorldRect boundaries{-10000.0f, -10000.0f, 20000.0f, 20000.0f};
  /// Multiplier of the runner's speed (the jumper's SpeedFactor writes it).
  float speedFactor = 1.0f;
  /// The runner's base speed.
  float speed = 0.0f;
  /// The jumper on the same object.
  Ref<DWJumper> controller;

  /// Finds the jumper and the body on the object.
  void Awake() override;
  /// The first frame: factor 1 and the start speed.
  void Start() override;
  /// Moves at every physics step...
  void FixedUpdate() override;
  /// ...and again after every frame's updates.
  void LateUpdate() override;

  [[nodiscard]] float Speed() const { return speed * speedFactor; }
  [[nodiscard]] float BaseSpeed() const { return speed; }
  /// The base speed, clamped to 0..MaximumSpeed.
  void SetBaseSpeed(float value);
  [[nodiscard]] float MaximumSpeed() const;
  [[nodiscard]] float SpeedAcceleration() const;
  [[nodiscard]] float InitialSpeed() const;

  /// Accelerates, moves against the world's scrolling for this step or frame, and keeps inside the boundaries.
  void UpdateSpeedAndPosition();

  template <class V>
  void Fields(V& v) {
    v("initialSpeedFactor", initialSpeedFactor);
    v("speedAccelerationFactor", speedAccelerationFactor);
    v("maxSpeedFactor", maxSpeedFactor);
    v("boundaries", boundaries);
  }

 private:
  Ref<Rigidbody2D> body_;
};

}  // namespace dw
