#pragma once
#include "platform/engine/Component.hpp"

namespace dw::ui {

/// Overrides the sizes a layout group reads from an element; a negative size leaves the element's own.
class LayoutElement : public Component {
 public:
  DASHWELL_COMPONENT(LayoutElement)

  /// Layout groups leave this element where it is.
  bool ignoreLayout = false;
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;

  template <class V>
  void Fields(V& v) {
    v("ignoreLayout", ignoreLayout);
    v("minWidth", minWidth);
    v("minHeight", minHeight);
    v("preferredWidth", preferredWidth);
    v("preferredHeight", preferredHeight);
  }
};

}  // namespace dw::ui
