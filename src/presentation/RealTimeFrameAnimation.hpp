#pragma once
#include <vector>

#include "core/AssetNames.hpp"
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// A looped frame animation played in real time, so it keeps moving while the game is paused or sped up: every
/// `timeSinceChange` real seconds it shows the next of `sprites` on its target, which each kind of animation
/// names for itself (a UI image, a scene sprite).
class RealTimeFrameAnimation : public Behaviour {
 public:
  /// Real seconds each frame shows.
  float timeSinceChange = 0.1f;
  std::vector<SpriteRef> sprites;
  /// The next frame's counter (shown modulo the number of frames). It is never reset, so an animation that is
  /// switched off and on again goes on with its next frame.
  int index = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Puts `frame` on the animation's target; a missing target shows nothing.
  virtual void ShowFrame(const SpriteRef& frame) = 0;

 private:
  /// Stopped by name, not by handle: a copied component must never stop the original's animation.
  Routine Animation();
};

}  // namespace dw
