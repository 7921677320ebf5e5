#pragma once
#include "RealTimeFrameAnimation.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

/// Plays a looped frame animation on a scene sprite in real time.
class FauxFixeSpriteAnimation : public RealTimeFrameAnimation {
 public:
  DASHWELL_COMPONENT(FauxFixeSpriteAnimation)
  DASHWELL_FIELD_REFS

  Ref<SpriteRenderer> spriteRender;

  template <class V>
  void Fields(V& v) {
    v("timeSinceChange", timeSinceChange);
    v("sprites", sprites);
    v("spriteRender", spriteRender);
    v("index", index);
  }

 protected:
  void ShowFrame(const SpriteRef& frame) override;
};

}  // namespace dw
