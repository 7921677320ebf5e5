/*
 * Resizes an element to its preferred size on each axis set to fit.
 */
#include "platform/ui/SizeToContent.hpp"

#include "platform/ui/LayoutGroup.hpp"

namespace dw::ui {

void SizeToContent::LayoutSelf(RectTransform& self) {
  if (horizontalFit == FitMode::PreferredSize) {
    const float size = PreferredSize(self, Axis::Horizontal);
    if (self.rect().width != size) self.SetSizeAlong(Axis::Horizontal, size);
  }
  // Fitted after the width, since a wrapping text's preferred height depends on it.
  if (verticalFit == FitMode::PreferredSize) {
    const float size = PreferredSize(self, Axis::Vertical);
    if (self.rect().height != size) self.SetSizeAlong(Axis::Vertical, size);
  }
}

}  // namespace dw::ui
