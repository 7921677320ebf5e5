#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// Puts its object back when the spawner gives out the pooled object that holds it again: a pickup switched
/// off when it was taken, a letter, a power-up, a hazard are all there once more on the segment's next
/// appearance (each resets its own state when it is enabled). Subclasses decide otherwise (at random, or for
/// others).
class ReactivateOnSpawn : public Behaviour {
 public:
  DASHWELL_COMPONENT(ReactivateOnSpawn)

  /// The object is put back at each re-use; when clear, Reactivate does nothing.
  bool ShouldReactivate = true;

  template <class V>
  void Fields(V& v) {
    v("ShouldReactivate", ShouldReactivate);
  }

  /// The base activates the object when ShouldReactivate is set.
  virtual void Reactivate();

  /// Calls Reactivate on every such component of `root` and below it, inactive ones included, in depth-first
  /// order; the spawner does this each time it gives `root` out. Allocates nothing.
  static void ReactivateAll(GameObject& root);
};

}  // namespace dw
