#pragma once
#include <vector>

#include "characters/sports/IndoorSport.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/physics/BoxCollider2D.hpp"

namespace dw {

/// A start panel of the sports hall: the player's runner passing it switches into the panel's sport (once per
/// appearance), the panel shakes and sounds, and a ball thrown into it is gone.
class SportsStartController : public Behaviour {
 public:
  DASHWELL_COMPONENT(SportsStartController)
  DASHWELL_FIELD_REFS

  IndoorSport sport = IndoorSport::Running;
  /// Shown only while running: hidden when a sport starts, shown again by a Running panel.
  std::vector<Ref<GameObject>> playerObjects;
  /// The first box trigger among the panel's objects, found when it wakes.
  Ref<BoxCollider2D> boxCollider;
  /// Played where the panel is when it is passed.
  AudioClipRef clip;

  void Awake() override;
  /// The panel switches again.
  void OnEnable() override;
  void OnTriggerBegin(Collider2D& other) override;

  template <class V>
  void Fields(V& v) {
    v("sport", sport);
    v("playerObjects", playerObjects);
    v("clip", clip);
  }

 private:
  Routine Shake();
};

}  // namespace dw
