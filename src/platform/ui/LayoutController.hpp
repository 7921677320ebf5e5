#pragma once

namespace dw::ui {

class RectTransform;

/// A component that sizes its own rectangle or places its children's, called by the layout pass: LayoutSelf before
/// the element's rectangle is worked out, LayoutChildren after it and before the children's.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  /// Adjusts the element's own rectangle (content size fitters).
  virtual void LayoutSelf(RectTransform& /*self*/) {}
  /// Places and sizes the children within the element's rectangle (layout groups).
  virtual void LayoutChildren(RectTransform& /*self*/) {}
};

}  // namespace dw::ui
