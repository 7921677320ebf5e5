#pragma once
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// The visual a pickup leaves behind (and the magnet's visual): its animation removes it when it ends.
class PickEffect : public Behaviour {
 public:
  DASHWELL_COMPONENT(PickEffect)

  /// Removes the effect's object; animation events call it by name.
  void Destroy();

  template <class V>
  void Fields(V& /*v*/) {}

 protected:
  void DeclareMessages() override;
};

}  // namespace dw
