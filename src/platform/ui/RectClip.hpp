#pragma once
#include "platform/engine/Component.hpp"

namespace dw::ui {

/// Clips everything below this element to its rectangle, for drawing and for the pointer (scroll views' viewports).
class RectClip : public Component {
 public:
  DASHWELL_COMPONENT(RectClip)
};

}  // namespace dw::ui
