#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/PlayableCharacter.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

/// A one-way platform: solid only while the level's character is wholly above it, so a swimmer rising out of
/// the water passes through it and lands on it from above. While anyone rides a bubble, every platform is
/// solid from both sides.
class Platform : public Behaviour {
 public:
  DASHWELL_COMPONENT(Platform)

  /// The level's first current character, its collider, and the platform's own collider, found by Init.
  Ref<PlayableCharacter> character;
  Ref<Collider2D> characterCollider;
  Ref<Collider2D> selfCollider;
  /// While set, every platform is solid from both sides.
  static bool doubleSided;

  /// Looks for the character a little later, once the level has placed it.
  void OnEnable() override;
  /// Switches the platform's collider for where the character is.
  void Update() override;
  void Init();

  template <class V>
  void Fields(V& /*v*/) {}

 protected:
  void DeclareMessages() override;
};

}  // namespace dw
