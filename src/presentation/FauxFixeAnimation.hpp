#pragma once
#include "RealTimeFrameAnimation.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Image.hpp"

namespace dw {

/// Plays a looped frame animation on a UI image in real time.
class FauxFixeAnimation : public RealTimeFrameAnimation {
 public:
  DASHWELL_COMPONENT(FauxFixeAnimation)
  DASHWELL_FIELD_REFS

  Ref<ui::Image> image;

  template <class V>
  void Fields(V& v) {
    v("timeSinceChange", timeSinceChange);
    v("sprites", sprites);
    v("image", image);
    v("index", index);
  }

 protected:
  void ShowFrame(const SpriteRef& frame) override;
};

}  // namespace dw
