#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/framework/ReactivateOnSpawn.hpp"

namespace dw {

/// Shows its object on a segment's re-use only by chance: a rock, a tree or a snowman is there `chance`
/// percent of the times its segment comes round, so repeated segments differ. The chances below it are drawn
/// again after its own draw.
class ActivationProbability : public ReactivateOnSpawn {
 public:
  DASHWELL_COMPONENT(ActivationProbability)

  /// Percent of the re-uses the object is shown at: 100 always, 0 (practically) never.
  float chance = 50.0f;

  template <class V>
  void Fields(V& v) {
    ReactivateOnSpawn::Fields(v);
    v("chance", chance);
  }

  /// Draws r in [0, 100]: shown when r <= chance, hidden otherwise; then every other ActivationProbability on
  /// the object and below it (inactive ones included) draws again.
  void Reactivate() override;
};

/// Re-activates a group for its object: every reactivate-on-spawn component on the object and below it, found
/// once when it is created, gets its Reactivate in that order. It does not show its own object.
class ReactivateChildren : public ReactivateOnSpawn {
 public:
  DASHWELL_COMPONENT(ReactivateChildren)

  /// The components it re-activates (itself included in the list, but never called).
  std::vector<Ref<ReactivateOnSpawn>> reactivations;

  void Awake() override;
  void Reactivate() override;
};

}  // namespace dw
