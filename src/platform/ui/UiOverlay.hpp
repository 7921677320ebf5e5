#pragma once
#include "platform/ui/UiDrawContext.hpp"

namespace dw::ui {

/// A control that paints around its children (an input field's selection under its text, its caret over it).
class UiOverlay {
 public:
  virtual ~UiOverlay() = default;
  /// Whether there is anything to paint this frame.
  [[nodiscard]] virtual bool WantsOverlay() const = 0;
  /// Painted after the element's own graphics, before its children.
  virtual void DrawUnderChildren(UiDrawContext& /*context*/, const UiDrawItem& /*item*/) {}
  /// Painted after its children.
  virtual void DrawOverChildren(UiDrawContext& /*context*/, const UiDrawItem& /*item*/) {}
};

}  // namespace dw::ui
