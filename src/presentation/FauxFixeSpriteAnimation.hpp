#pragma once
#include <vector>

#include "core/AssetNames.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

/// Plays a looped frame animation on a scene sprite in real time, so it keeps moving while the game is paused
/// or sped up.
class FauxFixeSpriteAnimation : public Behaviour {
 public:
  DASHWELL_COMPONENT(FauxFixeSpriteAnimation)
  DASHWELL_FIELD_REFS

  /// Real seconds each frame shows.
  float timeSinceChange = 0.1f;
  std::vector<SpriteRef> sprites;
  Ref<SpriteRenderer> spriteRender;
  /// The next frame's counter (shown modulo the number of frames).
  int index = 0;

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("timeSinceChange", timeSinceChange);
    v("sprites", sprites);
    v("spriteRender", spriteRender);
    v("index", index);
  }

 private:
  /// Stopped by name, not by handle: a copied component must never stop the original's animation.
  Routine Animation();
};

}  // namespace dw
