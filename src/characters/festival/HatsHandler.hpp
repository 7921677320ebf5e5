#pragma once
#include <vector>

#include "platform/assets/AssetRef.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw {

/// The tower of hats on the festival runner's head. The hats are free bodies: the bottom one sits where the
/// handler is (moved by the tower, never by gravity), the handler eases after its base (the runner's head), and each
/// hat above follows the one under it ever more loosely, so the tower sways, leans into a jump and stretches when it is
/// pulled up.
class HatsHandler : public Behaviour {
 public:
  DASHWELL_COMPONENT(HatsHandler)
  DASHWELL_FIELD_REFS

  /// The tower, bottom hat first.
  std::vector<Ref<Rigidbody2D>> hats;
  /// What the handler follows (the runner's head).
  Ref<GameObject> baseHat;
  /// Spacing of the hats.
  float minDitanceBetweenHats = 0.3f;
  /// How far below its place a hat may hang.
  float stretchDistance = 0.1f;
  /// Follow rate towards baseHat.
  float stretchSpeed = 0.1f;
  /// Scale of a fully stretched hat.
  Vector2 stretchScale{0.9f, 1.2f};
  /// Sway amplitude, degrees.
  float maxAngle = 8.0f;
  /// Current sway angle, degrees.
  float angle = 0.0f;
  /// Rate of the hats' tilt easing.
  float angleLerpSpeed = 0.1f;
  /// Advance of the sway phase, degrees per second.
  float angleCosSpeed = 1.0f;
  bool followBaseHat = true;
  /// Sway phase, degrees.
  float currentCosAngle = 0.0f;
  /// What a collected hat adds to the top of the tower.
  AssetRef<Prefab> hatTemplate;
  /// The tallest tower: further hats are collected but not stacked.
  int maxHats = 8;

  /// Sets every hat free of its parent.
  void OnEnable() override;
  /// The tower's step, taken after each physics step: the runner has moved, the hats follow it.
  void Step(float dt);
  /// The hats leave with their runner.
  void OnDestroy() override;
  /// Puts a new hat from hatTemplate on top of the tower; false when none was added.
  bool AddHat();
  [[nodiscard]] std::size_t count() const { return hats.size(); }

  template <class V>
  void Fields(V& v) {
    v("hats", hats);
    v("baseHat", baseHat);
    v("minDitanceBetweenHats", minDitanceBetweenHats);
    v("stretchDistance", stretchDistance);
    v("stretchSpeed", stretchSpeed);
    v("stretchScale", stretchScale);
    v("maxAngle", maxAngle);
    v("angleLerpSpeed", angleLerpSpeed);
    v("angleCosSpeed", angleCosSpeed);
    v("followBaseHat", followBaseHat);
    v("hatTemplate", hatTemplate);
    v("maxHats", maxHats);
  }

 private:
  Routine AfterEachStep();
  static void MakeFooting(Rigidbody2D& bottom);
  void StepHat(std::size_t k, Rigidbody2D& below, Rigidbody2D& hat, Vector2 bottom, float dt);
};

}  // namespace dw
