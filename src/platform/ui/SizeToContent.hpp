#pragma once
#include "platform/assets/EnumNames.hpp"
#include "platform/engine/Component.hpp"
#include "platform/ui/LayoutController.hpp"

namespace dw::ui {

/// How a content size fitter sizes its element along one axis.
enum class FitMode : uint8_t { Unconstrained, PreferredSize };
DASHWELL_ENUM_NAMES(FitMode, {FitMode::Unconstrained, "Unconstrained"}, {FitMode::PreferredSize, "PreferredSize"})

/// Sizes its element to what it holds (a layout group's children, a text's lines): a scroll view's content grows
/// with its rows.
class SizeToContent : public Component, public LayoutController {
 public:
  DASHWELL_COMPONENT(SizeToContent)

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::PreferredSize;

  template <class V>
  void Fields(V& v) {
    v("horizontalFit", horizontalFit);
    v("verticalFit", verticalFit);
  }

  void LayoutSelf(RectTransform& self) override;
};

}  // namespace dw::ui
