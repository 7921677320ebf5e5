#pragma once
#include "DWPickableObject.hpp"
#include "core/ObjectTrail.hpp"

namespace dw {

/// A coin: the player's touch sends it flying to the points counter, which counts it on arrival; a
/// computer-driven runner takes it away without points.
class DWCoin : public DWPickableObject {
 public:
  DASHWELL_COMPONENT(DWCoin)
  DASHWELL_FIELD_REFS

  int PointsToAdd = 1;
  /// The flight to the points counter; the level manager's when empty.
  Ref<ObjectTrail> coinTrailTemplate;
  /// Where the last flight started.
  Vector3 trailStartPos;
  /// Added to the coin's position to give the flight's start.
  Vector3 trailOffset;

  /// Collectable again, drawn opaque white.
  void OnEnable() override;
  /// Only "Player" and "NPC" take coins; only the player's flies and pays.
  void TriggerEnter(GameObject& collidingObject) override;
  [[nodiscard]] bool ShouldPickObjectImmediately() const override { return false; }
  /// Adds PointsToAdd points.
  void ObjectPicked() override;

  /// Where every coin flight ends: the points counter's first child (`fallback` without a HUD).
  [[nodiscard]] static Vector3 ScoreTarget(Vector3 fallback);
  /// Sends a flight from `from` to the points counter that adds PointsToAdd on arrival.
  void FlyToScore(Vector3 from);

  template <class V>
  void Fields(V& v) {
    DWPickableObject::Fields(v);
    v("PointsToAdd", PointsToAdd);
    v("coinTrailTemplate", coinTrailTemplate);
    v("trailOffset", trailOffset);
  }
};

}  // namespace dw
